// Payload folders `setuppack build` refuses, each with a reason naming the file.
#include <gtest/gtest.h>

#include "packer_fixture.h"

namespace {

using namespace packer_test;

// Fixture whose helper checks the four signs of a refused build in one place, so each test only
// sets up a payload and names the reason it expects.
class BuildRefuses : public PackerTest {
protected:
    // Builds, expects exit 1, no installer, and a reason that mentions `needle`.
    void ExpectRefusal(const std::string& needle, const std::vector<std::string>& extra = {}) {
        // `extra` goes to Build as added arguments, which is how a test passes options such as
        // `--codepage 1252` to a refused build.
        const RunResult result = Build(extra);
        // Exit code 1 marks a payload the packer refuses; stderr is streamed on failure so the
        // reason is visible.
        EXPECT_EQ(result.code, 1) << result.err;
        EXPECT_NE(result.err.find(needle), std::string::npos) << result.err;
        // Neither the installer nor a leftover `.partial` file may remain, so a refused build
        // leaves nothing behind at the output path.
        EXPECT_FALSE(fs::exists(Installer()));
        EXPECT_FALSE(fs::exists(Installer().string() + ".partial"));
    }
};

TEST_F(BuildRefuses, EmptyFiles) {
    // The non-empty neighbour makes sure the refusal names the one empty file rather than failing
    // on the folder as a whole.
    AddFile("VRXPrograms/ok.dll", "x");
    AddFile("VRXPrograms/empty.dll", "");
    ExpectRefusal("VRXPrograms/empty.dll: the file is empty");
}

TEST_F(BuildRefuses, NamesOf400BytesOrMore) {
    const std::string folder(200, 'f');
    // 200 + 1 + 198 = 399 bytes, the longest stored name that is still accepted.
    AddFile(folder + "/" + std::string(198, 'n'), "399 bytes fit");  // 200 + 1 + 198
    ASSERT_EQ(Build().code, 0);
    // Removing the first installer lets the refusal helper's absence check speak for the second
    // build only.
    fs::remove(Installer());
    AddFile(folder + "/" + std::string(199, 'm'), "400 bytes do not");
    // One more letter gives 200 + 1 + 199 = 400 bytes, the first length refused.
    ExpectRefusal(std::string(199, 'm') + ": the stored name is 400 bytes long");
}

TEST_F(BuildRefuses, MoreThan599Files) {
    // 599 files still build, so the limit sits exactly between 599 and 600.
    for (int i = 0; i < 599; ++i) AddFile("VRXPrograms/f" + std::to_string(i), "x");
    ASSERT_EQ(Build().code, 0);
    fs::remove(Installer());
    AddFile("VRXPrograms/f599", "x");
    ExpectRefusal("600 files");
}

TEST_F(BuildRefuses, FoldersWithoutFilesOfTheirOwn) {
    // VRXDriver holds only the subfolder amd64, so the top folder has no file of its own and is
    // named in the reason.
    AddFile("VRXDriver/amd64/a.sys", "x");
    ExpectRefusal("VRXDriver/: the folder holds no files of its own");
}

TEST_F(BuildRefuses, SubFoldersThatAnExtractionModeWouldWriteWithoutTheirParent) {
    // The product extraction skips LXDriver, so it never creates the folder LXDriver\sub needs.
    AddFile("LXDriver/a.sys", "x");
    AddFile("LXDriver/sub/b.sys", "y");
    // The reason quotes the stored name with backslash separators, which is why the needle ends in
    // a backslash-escaped path and a quote.
    ExpectRefusal("LXDriver\\sub\\b.sys\": the product extraction writes it before its folder's parent");
}

TEST_F(BuildRefuses, NonAsciiNamesWithoutACodePage) {
    // The name's bytes are not ASCII, so without `--codepage` the build has no way to store it.
    AddFile("VRXLanguage/\xE4\xB8\xAD\xE6\x96\x87.ini", "zh");
    ExpectRefusal("VRXLanguage/\xE4\xB8\xAD\xE6\x96\x87.ini: the name is not ASCII; give --codepage");
    // With code page 1252 given, the same name is refused for a different reason: those characters
    // cannot be written in that code page.
    ExpectRefusal("cannot be written exactly in code page 1252", {"--codepage", "1252"});
}

TEST_F(BuildRefuses, UnsupportedCodePagesAsWrongUsage) {
    AddFile("a", "x");
    // An unknown code page is a usage error (exit 2), and the message names 936, a code page the
    // build accepts.
    const RunResult result = Build({"--codepage", "437"});
    EXPECT_EQ(result.code, 2);
    EXPECT_NE(result.err.find("936"), std::string::npos) << result.err;
}

TEST_F(BuildRefuses, NamesThatLeaveTheRootOrThatWindowsForbids) {
    AddFile("VRXPrograms/a.dll", "x");
    // A name of dots alone, a backslash and a question mark each break a different rule, and all
    // three must be reported by the same run.
    AddFile("VRXPrograms/...", "dots");
    AddFile("VRXPrograms/back\\slash", "x");
    AddFile("VRXPrograms/what?.txt", "x");
    const RunResult result = Build();
    EXPECT_EQ(result.code, 1);
    for (const char* needle : {"VRXPrograms/...: the name would lead out", "VRXPrograms/back\\slash: the name holds",
                               "VRXPrograms/what?.txt: the name holds"})
        EXPECT_NE(result.err.find(needle), std::string::npos) << needle << "\n" << result.err;
}

TEST_F(BuildRefuses, NamesDifferingOnlyInLetterCase) {
    AddFile("VRXPrograms/Readme.txt", "1");
    // These two names differ only in letter case, so they would name one file on a
    // case-insensitive file system.
    AddFile("VRXPrograms/README.txt", "2");
    ExpectRefusal("only in letter case");
}

TEST_F(BuildRefuses, Links) {
    AddFile("VRXPrograms/a.dll", "x");
    // A symbolic link is neither a regular file nor a folder, so it is refused even though its
    // target is a valid payload file.
    fs::create_symlink(Payload() / "VRXPrograms/a.dll", Payload() / "VRXPrograms/link.dll");
    ExpectRefusal("VRXPrograms/link.dll: neither a regular file nor a folder");
}

TEST_F(BuildRefuses, InstallersBeyond32BitOffsets) {
    AddFile("VRXPrograms/a.dll", "x");
    { std::ofstream sparse(Payload() / "VRXPrograms/huge.bin", std::ios::binary); }
    // 0xFFFFFF00 is 256 bytes below 2^32; with the stub, a.dll and the table added, the installer
    // would pass 32-bit offsets.
    fs::resize_file(Payload() / "VRXPrograms/huge.bin", 0xFFFFFF00ull);  // sparse: takes no disk space
    ExpectRefusal("4 GiB");
}

TEST_F(BuildRefuses, AnOutputInsideThePayloadOrOverTheStub) {
    AddFile("a", "x");
    // An output path inside the payload folder is refused with exit 1.
    RunResult inside = RunPacker(
        {"build", "--stub", Stub().string(), "--payload", Payload().string(), "--out", (Payload() / "x.exe").string()});
    EXPECT_EQ(inside.code, 1);
    EXPECT_NE(inside.err.find("inside the payload folder"), std::string::npos) << inside.err;
    // The stub's bytes are kept to show that a build refused for writing over the stub leaves the
    // stub unchanged.
    const Bytes stub = ReadAll(Stub());
    RunResult overStub =
        RunPacker({"build", "--stub", Stub().string(), "--payload", Payload().string(), "--out", Stub().string()});
    EXPECT_EQ(overStub.code, 1);
    EXPECT_EQ(ReadAll(Stub()), stub);
}

TEST_F(BuildRefuses, ListingEveryProblemAtOnce) {
    // Two empty files are used so the test can check that both names appear, showing build reports
    // every problem in one run rather than stopping at the first.
    AddFile("VRXPrograms/a.dll", "");
    AddFile("VRXPrograms/b.dll", "");
    const RunResult result = Build();
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("a.dll"), std::string::npos);
    EXPECT_NE(result.err.find("b.dll"), std::string::npos);
}

}  // namespace
