// The run's log file on a real disk: a new UTF-8 file per run, named for
// people to find, and silence where it cannot be written.
#include "plan/run_log_win32.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "win/text_win32.h"

namespace {

using testing_support::ReadBytes;

// Two logs open at once in one folder get different paths. Only the first receives text, and both
// names carry the same prefix and a .log ending.
TEST(RunLogFile, EachRunWritesANewUtf8FileNamedForPeopleToFind) {
    testing_support::TempFolder scratch;
    const std::wstring folder = win::FromAnsi(scratch.Path());
    std::wstring paths[2];
    {
        plan::RunLogFile first(folder);
        plan::RunLogFile second(folder);
        ASSERT_TRUE(first.IsOpen());
        ASSERT_TRUE(second.IsOpen());
        // The callable from Sink() writes a line in the same form as Write. The non-ASCII text
        // checks that it is stored as UTF-8.
        first.Sink()("install Product, path \"D:\\激光\"");
        first.Write("outcome: succeeded, says \"安装成功!\"");
        paths[0] = first.Path();
        paths[1] = second.Path();
    }
    EXPECT_NE(paths[0], paths[1]);
    for (const std::wstring& path : paths) {
        const std::wstring name = path.substr(folder.size());
        EXPECT_EQ(name.rfind(L"BeamDraft Setup ", 0), 0u) << win::ToUtf8(name);
        EXPECT_EQ(name.substr(name.size() - 4), L".log") << win::ToUtf8(name);
    }
    const std::string text = ReadBytes(win::ToUtf8(paths[0])).value_or("<missing>");  // an ASCII scratch path
    // Each entry ends in CRLF and follows a space. What comes before that space is not checked.
    EXPECT_NE(text.find(" install Product, path \"D:\\激光\"\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" outcome: succeeded, says \"安装成功!\"\r\n"), std::string::npos) << text;
    // The second log exists as an empty file.
    EXPECT_EQ(ReadBytes(win::ToUtf8(paths[1])), std::string());
}

// A missing folder gives a closed log with an empty path, and writing to it has no effect.
TEST(RunLogFile, AFolderThatCannotTakeALogLeavesItOutInSilence) {
    testing_support::TempFolder scratch;
    plan::RunLogFile log(win::FromAnsi(scratch / "missing"));
    EXPECT_FALSE(log.IsOpen());
    EXPECT_TRUE(log.Path().empty());
    log.Write("nothing happens");
}

TEST(RunLogFile, StartLinesNameTheVersionTheWindowsAndTheSetupFolder) {
    const std::vector<std::string> lines = plan::RunStartLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "BeamDraft Setup 1.0.0.1");
    EXPECT_EQ(lines[1].rfind("Windows ", 0), 0u) << lines[1];
    // The bitness text expected depends on the pointer size of the build running the test.
    EXPECT_NE(lines[1].find(sizeof(void*) == 8 ? "a 64-bit program" : "32-bit"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("setup folder: ", 0), 0u) << lines[2];
}

}  // namespace
