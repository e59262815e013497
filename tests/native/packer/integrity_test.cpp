// The integrity block: build fills in the one the stub reserves, list and
// verify report it, and verify fails when the archive no longer matches it.
#include <gtest/gtest.h>

#include <algorithm>

#include "integrity_block.h"
#include "packer_fixture.h"

namespace {

using namespace packer_test;

// Each test starts from a stub that reserves an empty integrity block after 600 bytes, and a
// payload of one 70000-byte file and one small text file.
class Integrity : public PackerTest {
protected:
    void SetUp() override {
        PackerTest::SetUp();
        WriteAll(Stub(), StubWithBlock());
        AddFile("VRXPrograms/BeamDraft.exe", RandomBytes(70000, 31));
        AddFile("VRXDriver/libusbK.inf", "inf");
    }
    RunResult Verify(const fs::path& installer) { return RunPacker({"verify", installer.string()}); }
    // Both captured streams are searched, so a test holds whichever stream the packer reports on.
    static bool Says(const RunResult& result, const std::string& text) {
        return result.out.find(text) != std::string::npos || result.err.find(text) != std::string::npos;
    }
};

TEST_F(Integrity, BuildStoresTheArchivesSumInTheStubsBlockOnly) {
    const RunResult build = Build();
    ASSERT_EQ(build.code, 0) << build.err;
    EXPECT_EQ(build.err, "");
    const Bytes stub = ReadAll(Stub()), installer = ReadAll(Installer());
    // This is the offset just past the marker: StubWithBlock's default head is 600 bytes and the
    // marker follows it, so the block's fields begin here.
    const size_t fields = 600 + payload::kIntegrityMarkerSize;
    EXPECT_TRUE(std::equal(stub.begin(), stub.begin() + fields, installer.begin()));
    // Together with the check above, only the bytes between the marker's end and offset 632 may
    // differ; the stub's tail is copied unchanged.
    EXPECT_TRUE(std::equal(stub.begin() + 632, stub.end(), installer.begin() + 632));
    const payload::IntegrityBlock block = payload::ReadIntegrityFields(installer.data() + fields);
    // The stub keeps its length, so the archive is exactly the installer's bytes past the stub's
    // size, and the stored length must equal that count.
    EXPECT_EQ(block.archiveLength, installer.size() - stub.size());
    EXPECT_EQ(block.crc, payload::Crc32(0, installer.data() + stub.size(), installer.size() - stub.size()));

    const RunResult verify = Verify(Installer());
    EXPECT_EQ(verify.code, 0) << verify.err;
    EXPECT_TRUE(Says(verify, "matches")) << verify.out;
    const RunResult list = RunPacker({"list", Installer().string()});
    EXPECT_EQ(list.code, 0);
    EXPECT_TRUE(Says(list, "matches")) << list.err;
}

TEST_F(Integrity, VerifyFailsOnAFlippedByteInTheEntriesAndOnACutOffFile) {
    ASSERT_EQ(Build().code, 0);
    const Bytes installer = ReadAll(Installer());
    const size_t stubSize = ReadAll(Stub()).size();
    // A byte in a name header's padding and one in the data: the walk alone finds neither.
    for (size_t at : {stubSize + 8 + 300, installer.size() / 2}) {
        // Each pass damages a fresh copy of the built installer, so only one byte differs at a
        // time.
        Bytes damaged = installer;
        damaged[at] ^= 0x20;
        WriteAll(Installer(), damaged);
        const RunResult result = Verify(Installer());
        EXPECT_EQ(result.code, 1) << at;
        EXPECT_TRUE(Says(result, "does not match")) << result.err;
        const RunResult list = RunPacker({"list", Installer().string()});
        EXPECT_EQ(list.code, 0) << "list lists a damaged installer and says so";
        EXPECT_TRUE(Says(list, "does not match")) << list.err;
    }
    // Dropping the last 1000 bytes leaves fewer archive bytes than the length stored in the block.
    WriteAll(Installer(), Bytes(installer.begin(), installer.end() - 1000));
    EXPECT_EQ(Verify(Installer()).code, 1);
}

TEST_F(Integrity, ASignedInstallerStillMatches) {
    // The stub gets test_archive::PeHead as its head, so the built installer can go through
    // test_archive::Signed; verify must still report a match afterwards.
    WriteAll(Stub(), StubWithBlock(test_archive::PeHead()));
    ASSERT_EQ(Build().code, 0);
    WriteAll(Installer(), test_archive::Signed(ReadAll(Installer()), 1560));
    const RunResult verify = Verify(Installer());
    EXPECT_EQ(verify.code, 0) << verify.err;
    EXPECT_TRUE(Says(verify, "matches")) << verify.out;
}

TEST_F(Integrity, AnEmptyBlockOrNoneIsReportedAndNotChecked) {
    // The archive is built by ArchiveBuilder after the unchanged stub, so the block keeps its
    // zeroed fields; verify reports this and still exits 0.
    const Bytes emptyBlock = test_archive::ArchiveBuilder::AfterStub(ReadAll(Stub())).AddAll({{"a.txt", "a"}}).Build();
    WriteAll(Installer(), emptyBlock);
    RunResult verify = Verify(Installer());
    EXPECT_EQ(verify.code, 0) << verify.err;
    EXPECT_TRUE(Says(verify, "the integrity block is empty")) << verify.out;

    // These are random bytes with no block, like PackerTest's default stub: build warns rather
    // than fails, and verify says the same and exits 0.
    WriteAll(Stub(), RandomBytes(1001, 7));
    const RunResult build = Build();
    ASSERT_EQ(build.code, 0);
    EXPECT_TRUE(Says(build, "reserves no integrity block")) << build.err;
    verify = Verify(Installer());
    EXPECT_EQ(verify.code, 0) << verify.err;
    EXPECT_TRUE(Says(verify, "reserves no integrity block")) << verify.out;
}

TEST_F(Integrity, BuildRefusesAStubWithTheMarkerTwice) {
    // Both halves carry the marker, so it appears twice; build must exit 1 and leave no installer
    // at all.
    Bytes twice = StubWithBlock();
    const Bytes again = StubWithBlock();
    twice.insert(twice.end(), again.begin(), again.end());
    WriteAll(Stub(), twice);
    const RunResult build = Build();
    EXPECT_EQ(build.code, 1);
    EXPECT_TRUE(Says(build, "marker 2 times")) << build.err;
    EXPECT_FALSE(fs::exists(Installer()));
}

}  // namespace

// The stub is searched through a buffer far smaller than it: a marker is found
// in every window, and where it straddles two.
TEST(FindMarker, FindsTheMarkerInEveryWindowAndAcrossTwo) {
    const std::string marker = "MARK";
    std::string stub(100, '.');
    // The markers at 0 and 96 touch the string's first and last bytes; the one at 96 ends exactly
    // at 100.
    for (size_t at : {0u, 6u, 13u, 40u, 96u}) stub.replace(at, marker.size(), marker);
    const auto read = [&](uint64_t position, char* bytes, size_t size) { stub.copy(bytes, size, position); };
    std::vector<char> buffer(8);  // windows of 8 bytes, each 3 past the last one's start
    EXPECT_EQ(setuppack::FindMarker(marker, stub.size(), read, buffer), (std::vector<uint64_t>{0, 6, 13, 40, 96}));
    // With a length of 99 the marker at 96 would need bytes up to 100, so it is not reported and
    // only four offsets come back.
    EXPECT_EQ(setuppack::FindMarker(marker, 99, read, buffer), (std::vector<uint64_t>{0, 6, 13, 40}));
}
