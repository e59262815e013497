// Copying entries: from a mapping, inside the kernel, or through the buffer,
// each way from the first piece the one before refuses, on one file system and across two.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "copy_range.h"
#include "packer_fixture.h"
#include "platform.h"
#include "progress.h"

namespace {

using namespace packer_test;

struct CopyCase {
    const char* what;
    size_t mappedPieces;  // how many pieces come from a mapping before it fails
    size_t kernelPieces;  // how many pieces the kernel copies before it refuses
    size_t shortBy;       // bytes each such piece falls short of what was asked (a window's end)
    bool throughBuffer;   // whether the buffer copies any of it
};

TEST(CopyRange, GoesOnTheNextWayAtTheFirstPieceAWayRefuses) {
    const Bytes source = RandomBytes(100000, 11);
    const uint64_t start = 1234, size = 90001;
    for (const CopyCase& c : {CopyCase{"neither maps nor copies in the kernel", 0, 0, 0, true},
                              CopyCase{"maps everything", 1000, 0, 0, false},
                              CopyCase{"maps short pieces, then the kernel copies everything", 3, 1000, 777, false},
                              CopyCase{"the kernel copies short pieces, then refuses", 0, 3, 777, true},
                              CopyCase{"maps, the kernel copies, the buffer does the rest", 2, 2, 1000, true}}) {
        // The packer copies the stub without progress.
        for (const bool withProgress : {true, false}) {
            Bytes target;
            size_t mappedCalls = 0, kernelCalls = 0, bufferReads = 0;
            const auto piece = [&](size_t& calls, size_t pieces, uint64_t position, uint64_t asked) -> size_t {
                if (calls++ >= pieces) return 0;
                const auto copied = static_cast<size_t>(asked > c.shortBy ? asked - c.shortBy : asked);
                target.insert(target.end(), source.begin() + position, source.begin() + position + copied);
                return copied;
            };
            const setuppack::CopySteps steps = {
                [&](uint64_t position, uint64_t asked) { return piece(mappedCalls, c.mappedPieces, position, asked); },
                [&](uint64_t position, size_t asked) { return piece(kernelCalls, c.kernelPieces, position, asked); },
                [&](uint64_t position, char* buffer, size_t length) {
                    ++bufferReads;
                    std::memcpy(buffer, source.data() + position, length);
                },
                [&](const char* buffer, size_t length) { target.insert(target.end(), buffer, buffer + length); },
            };
            std::vector<char> buffer(4096);
            std::ostringstream progressOut;
            setuppack::Progress progress(progressOut, "copied", size);
            setuppack::CopyRange(steps, start, size, buffer, withProgress ? &progress : nullptr);
            EXPECT_EQ(target, Bytes(source.begin() + start, source.begin() + start + size)) << c.what;
            // A way that refused once is never asked again; the buffer only takes what the others leave.
            EXPECT_LE(mappedCalls, c.mappedPieces + 1) << c.what;
            EXPECT_LE(kernelCalls, c.kernelPieces + 1) << c.what;
            EXPECT_EQ(bufferReads > 0, c.throughBuffer) << c.what;
        }
    }
}

// A scratch folder on a file system other than the temporary folder's.
class AcrossFileSystems : public PackerTest {
protected:
    void SetUp() override {
        PackerTest::SetUp();
        other_ = fs::path("/dev/shm") / ("setuppack-" + Root().filename().string());
        fs::create_directories(other_);
        struct stat here {
        }, there{};
        ASSERT_EQ(stat(Root().c_str(), &here), 0);
        ASSERT_EQ(stat(other_.c_str(), &there), 0);
        ASSERT_NE(here.st_dev, there.st_dev)
            << "the test needs " << other_ << " on another file system than " << Root();
    }
    void TearDown() override {
        fs::remove_all(other_);
        PackerTest::TearDown();
    }
    fs::path Other() const { return other_; }

private:
    fs::path other_;
};

size_t KernelCopy(const fs::path& from, const fs::path& to, size_t size) {
    auto source = setuppack::SystemFile::OpenToRead(from.string());
    auto target = setuppack::SystemFile::CreateToWrite(to.string());
    return target.CopyInKernel(source, 0, size);
}

TEST_F(AcrossFileSystems, TheKernelCopiesWithinOneAndRefusesAcrossThem) {
    WriteAll(Root() / "a.bin", RandomBytes(5000, 12));
    EXPECT_EQ(KernelCopy(Root() / "a.bin", Root() / "b.bin", 5000), 5000u);
    EXPECT_EQ(ReadAll(Root() / "b.bin"), ReadAll(Root() / "a.bin"));
    EXPECT_EQ(KernelCopy(Root() / "a.bin", Other() / "b.bin", 5000), 0u);
}

TEST_F(AcrossFileSystems, BuildAndExtractCopyThroughTheBuffer) {
    AddFile("VRXPrograms/BeamDraft.exe", RandomBytes(3 * 1024 * 1024 + 17, 13));
    AddFile("VRXDriver/libusbK.inf", "inf");
    const fs::path installer = Other() / "installer.exe";
    ASSERT_EQ(
        RunPacker({"build", "--stub", Stub().string(), "--payload", Payload().string(), "--out", installer.string()})
            .code,
        0);
    ASSERT_EQ(Build().code, 0);
    EXPECT_EQ(ReadAll(installer), ReadAll(Installer()));

    const RunResult extract = RunPacker({"extract", installer.string(), "--out", (Root() / "out").string()});
    ASSERT_EQ(extract.code, 0) << extract.err;
    EXPECT_EQ(ReadAll(Root() / "out/VRXPrograms/BeamDraft.exe"), ReadAll(Payload() / "VRXPrograms/BeamDraft.exe"));
    EXPECT_EQ(ReadAll(Root() / "out/VRXDriver/libusbK.inf"), Text("inf"));
}

}  // namespace

// errno keeps the code of whatever call failed last: a read that went through,
// or came to the end of the file, is never taken for an interrupted one.
TEST_F(PackerTest, AStaleInterruptedCodeNeitherRepeatsNorProlongsARead) {
    const fs::path path = Root() / "f.bin";
    const Bytes bytes = RandomBytes(1000, 12);
    WriteAll(path, bytes);
    auto in = setuppack::SystemFile::OpenToRead(path.string());
    Bytes back(bytes.size());
    errno = EINTR;
    ASSERT_TRUE(in.ReadAt(0, back.data(), back.size()));
    EXPECT_EQ(back, bytes);
    errno = EINTR;
    EXPECT_FALSE(in.ReadAt(990, back.data(), 20));  // the end of the file ends it
}
