// build and extract onto a full disk: a tmpfs of 1 MiB mounted for each test,
// so the test needs root (the native tests run as root).
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include "packer/packer_fixture.h"

namespace {

using namespace packer_test;

class FullDisk : public PackerTest {
protected:
    void SetUp() override {
        PackerTest::SetUp();
        fs::create_directories(Small());
        ASSERT_EQ(mount("tmpfs", Small().c_str(), "tmpfs", 0, "size=1m"), 0)
            << "mounting a tmpfs needs root: " << std::strerror(errno);
        mounted_ = true;
        WriteAll(Stub(), StubWithBlock());
        AddFile("VRXPrograms/BeamDraft.exe", RandomBytes(3 * 1024 * 1024 + 17, 51));
        AddFile("VRXDriver/libusbK.inf", "inf");
    }
    void TearDown() override {
        if (mounted_) umount2(Small().c_str(), MNT_DETACH);
        PackerTest::TearDown();
    }
    fs::path Small() const { return Root() / "small"; }

private:
    bool mounted_ = false;
};

TEST_F(FullDisk, BuildFailsNamingItsOutputAndLeavesNothing) {
    const fs::path out = Small() / "installer.exe";
    const RunResult build =
        RunPacker({"build", "--stub", Stub().string(), "--payload", Payload().string(), "--out", out.string()});
    EXPECT_EQ(build.code, 1);
    EXPECT_EQ(build.err, "setuppack build: " + out.string() + ".partial: write failed\n");
    EXPECT_TRUE(fs::is_empty(Small()));
}

TEST_F(FullDisk, ExtractFailsNamingTheFileItWrote) {
    ASSERT_EQ(Build().code, 0);
    const RunResult extract = RunPacker({"extract", Installer().string(), "--out", (Small() / "out").string()});
    EXPECT_EQ(extract.code, 1);
    // The small file fits; the large one does not.
    EXPECT_EQ(extract.err,
              "setuppack extract: " + (Small() / "out/VRXPrograms/BeamDraft.exe").string() + ": write failed\n");
}

}  // namespace
