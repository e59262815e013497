// Reading inputs in place through mapped windows: the same bytes as copying
// them, whatever the window, and an error, never a crash, when a file shrinks
// under its mapping.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "build.h"
#include "errors.h"
#include "examine.h"
#include "file_system.h"
#include "packer_fixture.h"
#include "parallel_crc.h"
#include "payload/integrity.h"
#include "platform.h"

namespace {

using namespace packer_test;

constexpr size_t kSmallWindow = 64 * 1024;  // the smallest a window may be

class Mapped : public PackerTest {
protected:
    // Entries across window boundaries of both sizes, data at unaligned offsets.
    void AddPayloadAcrossWindows() {
        WriteAll(Stub(), StubWithBlock());
        AddFile("VRXDriver/b.inf", "inf");
        AddFile("VRXPrograms/a.dll", RandomBytes(70001, 42));
        AddFile("VRXPrograms/large.bin", RandomBytes(17 * 1024 * 1024 + 123, 41));
    }
    Bytes BuildWith(size_t mapWindowSize, const std::string& name) {
        const fs::path out = Root() / name;
        std::ostringstream progress;
        setuppack::BuildInstaller({Stub().string(), Payload().string(), out.string(), std::nullopt, mapWindowSize},
                                  progress);
        return ReadAll(out);
    }
    void ExpectExtractedPayload(const fs::path& folder) {
        for (const auto& item : fs::recursive_directory_iterator(Payload())) {
            if (item.is_regular_file()) {
                EXPECT_EQ(ReadAll(folder / fs::relative(item.path(), Payload())), ReadAll(item.path())) << item.path();
            }
        }
    }
};

TEST_F(Mapped, BuildWritesTheBytesTheCopyingPackerWrote) {
    AddPayloadAcrossWindows();
    const RunResult build = Build();
    ASSERT_EQ(build.code, 0) << build.err;
    const Bytes installer = ReadAll(Installer());
    // Length and CRC-32 of the installer that the packer built from these
    // inputs before it mapped them (kernel copy, sum from a second read).
    EXPECT_EQ(installer.size(), 17898176u);
    EXPECT_EQ(payload::Crc32(0, installer.data(), installer.size()), 0x8FC40518u);

    EXPECT_EQ(BuildWith(0, "copied.exe"), installer) << "through buffers only";
    EXPECT_EQ(BuildWith(kSmallWindow, "small-windows.exe"), installer);
}

TEST_F(Mapped, ExtractAndVerifyReadTheSameBytesThroughAnyWindow) {
    AddPayloadAcrossWindows();
    ASSERT_EQ(Build().code, 0);
    for (const size_t window : {size_t{0}, kSmallWindow, setuppack::kMapWindowSize}) {
        const fs::path out = Root() / ("out-" + std::to_string(window));
        std::ostringstream progress;
        setuppack::ExtractInstaller(Installer().string(), out.string(), std::nullopt, progress, window);
        ExpectExtractedPayload(out);
    }
    const RunResult verify = RunPacker({"verify", Installer().string()});
    EXPECT_EQ(verify.code, 0) << verify.err;
    EXPECT_NE(verify.out.find("matches"), std::string::npos) << verify.out;
}

TEST_F(Mapped, OneWindowAtATimeReachesNoFurtherThanItsEnd) {
    const Bytes contents = RandomBytes(3 * kSmallWindow + 5, 44);
    WriteAll(Root() / "in.bin", contents);
    setuppack::InputFile in((Root() / "in.bin").string(), kSmallWindow);
    for (const uint64_t position : {uint64_t{0}, uint64_t{70000}, uint64_t{3 * kSmallWindow}}) {
        const setuppack::MappedBytes bytes = in.Mapped(position, contents.size());
        const uint64_t windowEnd = std::min<uint64_t>((position / kSmallWindow + 1) * kSmallWindow, contents.size());
        ASSERT_EQ(bytes.size, windowEnd - position) << position;
        EXPECT_EQ(Bytes(bytes.data, bytes.data + bytes.size), Bytes(contents.begin() + static_cast<long>(position),
                                                                    contents.begin() + static_cast<long>(windowEnd)));
    }
    EXPECT_EQ(in.Mapped(contents.size(), 1).size, 0u) << "nothing past the end";
    std::vector<char> buffer(1000);
    EXPECT_EQ(in.Sum(0, 3, contents.size() - 3, buffer), payload::Crc32(0, contents.data() + 3, contents.size() - 3));
}

// Windows maps a file from multiples of 64 KiB only, and the windows step by
// their size: a size Linux maps would still fail the Windows packer.
TEST(InputFile, ItsWindowIsAMultipleOfWhatWindowsMapsFrom) {
    EXPECT_EQ(setuppack::kMapWindowSize % (size_t{64} * 1024), 0u);
}

TEST(ParallelCrc, JoinsPiecesSummedOnEitherThreadInOrder) {
    const Bytes bytes = RandomBytes(300000, 46);
    setuppack::ParallelCrc crc;
    crc.Add(bytes.data(), 7);
    size_t at = 7;
    for (size_t piece = 1; at < bytes.size(); piece = piece * 3 + 1) {
        const size_t size = std::min(piece, bytes.size() - at);
        const unsigned char* data = bytes.data() + at;
        // Work that takes a while lets the second thread start; work that takes none leaves the piece here.
        const bool slow = piece % 2 == 0;
        crc.Add([&] { return payload::Crc32(0, data, size); }, size,
                [&] {
                    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                });
        at += size;
    }
    EXPECT_EQ(crc.Value(), payload::Crc32(0, bytes.data(), bytes.size()));
}

// A piece the second thread has taken is waited for, however long it takes
// after the work is done.
TEST(ParallelCrc, WaitsForAPieceTheSecondThreadTook) {
    const Bytes bytes = RandomBytes(1000, 47);
    setuppack::ParallelCrc crc;
    std::atomic<bool> taken{false};
    crc.Add(
        [&] {
            taken = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return payload::Crc32(0, bytes.data(), bytes.size());
        },
        bytes.size(),
        [&] {
            while (!taken) std::this_thread::yield();
        });
    EXPECT_EQ(crc.Value(), payload::Crc32(0, bytes.data(), bytes.size()));
}

// The work beside a sum writes the bytes: its failure must not be lost,
// whichever thread summed them.
TEST(ParallelCrc, PassesOnWhatTheWorkThrows) {
    const Bytes bytes = RandomBytes(1000, 48);
    setuppack::ParallelCrc crc;
    for (const bool slow : {false, true}) {
        EXPECT_THROW(crc.Add([&] { return payload::Crc32(0, bytes.data(), bytes.size()); }, bytes.size(),
                             [&] {
                                 if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                 throw std::runtime_error("write failed");
                             }),
                     std::runtime_error)
            << slow;
    }
}

// A page of a mapping whose file was cut off: a write from it fails (EFAULT), a read raises SIGBUS.
class Shrunk : public PackerTest {
protected:
    void SetUp() override {
        PackerTest::SetUp();
        WriteAll(Source(), RandomBytes(4 * kSmallWindow, 45));
    }
    fs::path Source() const { return Root() / "in.bin"; }
    static void ExpectReadFailure(const std::function<void()>& action, const fs::path& source) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const setuppack::FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      source.string() + ": read failed or the file is shorter than expected");
        }
    }
};

TEST_F(Shrunk, AFileCutUnderItsMappingIsAReadErrorOfThatFile) {
    setuppack::InputFile in(Source().string(), kSmallWindow);
    const setuppack::MappedBytes bytes = in.Mapped(kSmallWindow, kSmallWindow);
    ASSERT_EQ(bytes.size, kSmallWindow);
    fs::resize_file(Source(), 1000);

    setuppack::OutputFile out((Root() / "out.bin").string());
    ExpectReadFailure([&] { out.WriteMapped(in, bytes); }, Source());
    ExpectReadFailure([&] { in.SumMapped(0, bytes); }, Source());
    ExpectReadFailure(
        [&] {
            setuppack::ParallelCrc crc;
            crc.Add([&] { return in.SumMapped(0, bytes); }, bytes.size, [] {});
        },
        Source());
    std::vector<char> buffer(4096);
    ExpectReadFailure([&] { out.Append(in, 0, in.Length(), buffer, nullptr); }, Source());
}

TEST_F(Shrunk, AFaultOutsideAGuardedReadStillEndsTheProcess) {
    setuppack::InputFile in(Source().string(), kSmallWindow);
    const setuppack::MappedBytes bytes = in.Mapped(kSmallWindow, kSmallWindow);
    ASSERT_EQ(in.SumMapped(0, bytes), payload::Crc32(0, bytes.data, bytes.size));  // the handler is in place
    fs::resize_file(Source(), 1000);
    EXPECT_DEATH(
        {
            volatile char byte = bytes.data[10];
            (void)byte;
        },
        "");
}

}  // namespace
