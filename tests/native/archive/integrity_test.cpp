// The archive's checksum: the sum itself, and the check that Setup.exe makes
// before it writes anything, on archives held in memory.
#include "payload/integrity.h"

#include <gtest/gtest.h>

#include "walk_fixture.h"

namespace {

using namespace archive_test;

// Crc32 takes a running sum as its first argument, starting from 0, so calls can be chained over
// consecutive pieces; the check value for "123456789" and 0 for no bytes tie it to the standard
// CRC-32.
TEST(Crc32, IsTheSumOfZipAndPngInAnyPieces) {
    const std::string check = "123456789";
    EXPECT_EQ(payload::Crc32(0, check.data(), check.size()), 0xCBF43926u);
    EXPECT_EQ(payload::Crc32(0, "", 0), 0u);
    // Long enough for the carry-less path; the sums are zlib's, unaligned start included.
    Bytes pattern(100003);
    // Adding i / 256 shifts each 256-byte run by one, so the pattern does not repeat every 256
    // bytes.
    for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<unsigned char>(i * 7 + i / 256);
    // 100003 is odd, so whatever block width the fast path uses, a tail of single bytes is left
    // over.
    EXPECT_EQ(payload::Crc32(0, pattern.data(), pattern.size()), 0x0B697026u);
    EXPECT_EQ(payload::Crc32(0, pattern.data() + 5, pattern.size() - 5), 0x7AFAC0B6u);
    // Every byte value through the byte tables alone: pieces too short to fold.
    Bytes everyByte(256);
    for (size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = static_cast<unsigned char>(i);
    uint32_t byPieces = 0;
    // Steps of 63 give pieces of 63, 63, 63, 63 and a last one of 256 - 252 = 4 bytes.
    for (size_t at = 0; at < everyByte.size(); at += 63)
        byPieces = payload::Crc32(byPieces, everyByte.data() + at, std::min<size_t>(63, everyByte.size() - at));
    EXPECT_EQ(byPieces, 0x29058C73u);
    const Bytes bytes = RandomBytes(1000, 3);
    const uint32_t whole = payload::Crc32(0, bytes.data(), bytes.size());
    // Splits of 7, 8 and 9 end the first piece just before, on and just after an 8-byte boundary.
    for (size_t split : {1, 7, 8, 9, 500, 999})
        EXPECT_EQ(payload::Crc32(payload::Crc32(0, bytes.data(), split), bytes.data() + split, bytes.size() - split),
                  whole)
            << split;
}

// Crc32Combine needs only the two sums and the second piece's length, not its bytes.
TEST(Crc32, PiecesSummedApartCombineIntoTheSumOfTheWhole) {
    const Bytes bytes = RandomBytes(5000, 11);
    const uint32_t whole = payload::Crc32(0, bytes.data(), bytes.size());
    // Splits 0 and 5000 leave one piece empty: at 5000 the second sum is 0 with length 0, so the
    // combined value must be the first sum unchanged.
    for (size_t split : {0, 1, 63, 64, 2500, 4999, 5000}) {
        const uint32_t first = payload::Crc32(0, bytes.data(), split);
        const uint32_t second = payload::Crc32(0, bytes.data() + split, bytes.size() - split);
        EXPECT_EQ(payload::Crc32Combine(first, second, bytes.size() - split), whole) << split;
    }
    // A second piece of zeros beyond 4 GiB: the length's high bits count too.
    EXPECT_NE(payload::Crc32Combine(whole, 0, uint64_t{1} << 32), payload::Crc32Combine(whole, 0, 0));
}

// The fixture builds an installer of a PE stub followed by an archive of two files, and a block
// whose length and sum cover only the archive bytes after the stub.
class ArchiveIntegrity : public ::testing::Test {
protected:
    void SetUp() override {
        stub_ = PeHead();
        installer_ =
            ArchiveBuilder::AfterStub(stub_).AddAll({{"VRXPrograms\\a.dll", "abcdef"}, {"readme.txt", "r"}}).Build();
        block_.archiveLength = installer_.size() - stub_.size();
        block_.crc = payload::Crc32(0, installer_.data() + stub_.size(), block_.archiveLength);
    }
    // The check reads through a MemoryReader, so each test works on bytes in memory and touches no
    // file.
    payload::IntegrityResult Check(const Bytes& file, const payload::IntegrityBlock& block) {
        MemoryReader reader(file);
        return payload::CheckIntegrity(reader, block);
    }

    Bytes stub_, installer_;
    payload::IntegrityBlock block_;
};

TEST_F(ArchiveIntegrity, FindsEveryFlippedByteOfTheArchive) {
    EXPECT_EQ(Check(installer_, block_).status, payload::IntegrityStatus::Intact);
    // Starting at the stub's end, flip the lowest bit of each archive byte in turn; a one-bit
    // change always alters a CRC-32, so each must read Damaged.
    for (size_t i = stub_.size(); i < installer_.size(); ++i) {
        Bytes damaged = installer_;
        damaged[i] ^= 0x01;
        EXPECT_EQ(Check(damaged, block_).status, payload::IntegrityStatus::Damaged) << "byte " << i;
    }
}

TEST_F(ArchiveIntegrity, FindsAFileCutOffAnywhere) {
    // A cut equal to the archive's length leaves only the stub, and size - 1 leaves a single byte;
    // each must be Damaged with a reason.
    for (size_t cut : {size_t{1}, size_t{8}, size_t{403}, installer_.size() - stub_.size(), installer_.size() - 1}) {
        const Bytes cutOff(installer_.begin(), installer_.end() - static_cast<long>(cut));
        const payload::IntegrityResult result = Check(cutOff, block_);
        EXPECT_EQ(result.status, payload::IntegrityStatus::Damaged) << cut;
        EXPECT_FALSE(result.reason.empty());
    }
}

TEST_F(ArchiveIntegrity, StepsOverASignatureAndChecksNothingWithoutAStoredSum) {
    // A 1560-byte certificate appended by Signed must be stepped over, and the sum still matches.
    EXPECT_EQ(Check(Signed(installer_, 1560), block_).status, payload::IntegrityStatus::Intact);
    // A default block stores no sum, so the result is NotStored even when the last byte is
    // flipped: a missing sum is never taken for damage.
    EXPECT_EQ(Check(installer_, payload::IntegrityBlock{}).status, payload::IntegrityStatus::NotStored);
    Bytes damaged = installer_;
    damaged.back() ^= 0xFF;
    EXPECT_EQ(Check(damaged, payload::IntegrityBlock{}).status, payload::IntegrityStatus::NotStored);
}

TEST(IntegrityBlock, FieldsRoundTripAndTheOwnBlockIsEmpty) {
    payload::IntegrityBlock block;
    block.archiveLength = 0x1'2345'6789ull;
    block.crc = 0xCBF43926u;
    // The buffer holds the fields alone, which follow the marker in the block.
    unsigned char fields[payload::kIntegrityBlockSize - payload::kIntegrityMarkerSize];
    payload::WriteIntegrityFields(block, fields);
    // The fields are little-endian: 0x1'2345'6789 is written as 89 67 45 23 01 00 00 00, so byte 4
    // holds its top byte 0x01 and the sum starts at byte 8 with its low byte 0x26.
    EXPECT_EQ(fields[0], 0x89);
    EXPECT_EQ(fields[4], 0x01);
    EXPECT_EQ(fields[8], 0x26);
    const payload::IntegrityBlock read = payload::ReadIntegrityFields(fields);
    EXPECT_EQ(read.archiveLength, block.archiveLength);
    EXPECT_EQ(read.crc, block.crc);
    // A program that no packer has filled in stores nothing.
    EXPECT_FALSE(payload::OwnIntegrityBlock().Stored());
    // The marker's length must equal the size constant, or the fields would be read from the wrong
    // offset.
    EXPECT_EQ(payload::IntegrityMarker().size(), payload::kIntegrityMarkerSize);
}

}  // namespace
