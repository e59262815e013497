// The folder operations against real files under Wine: what is copied,
// rewritten or deleted, and what the platform refuses.
#include "plan/folder_ops_win32.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/answer_probe.h"
#include "support/temp_folder.h"
#include "win/unique_resource_win32.h"

namespace {

using testing_support::AddAttributes;
using testing_support::Attributes;
using testing_support::Exists;
using testing_support::LastWriteTime;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::SetLastWriteTime;
using testing_support::WriteBytes;

// Builds a 256-byte string holding each byte value from 0 to 255 once, in order. A copy that stops
// at a zero byte or changes line ends would then give a different file.
std::string EveryByteValue() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes;
}

// Above the 512000-byte copy buffer of the extraction, with a varying pattern.
std::string LargeContents() {
    // 700001 bytes is more than one 512000-byte buffer, so the copy must loop, and the odd length
    // leaves a short last block. The i >> 9 term changes the pattern every 512 bytes. For example,
    // byte 1 is 131, while byte 512 is (67072 ^ 1), whose low byte is 0x01. A block written at the
    // wrong offset therefore shows up as different content.
    std::string bytes(700001, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) ^ (i >> 9));
    return bytes;
}

// Expects a folder that ends in exactly one backslash, as MakeFolder returns, and drops that last
// character to give the same folder in its other form.
std::string WithoutBackslash(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

// A fixed time long before any test run, built with the remaining SYSTEMTIME fields zeroed. A
// preserved write time can then be checked by equality and a fresh one by being later. The result
// of SystemTimeToFileTime is not checked, so a failure would leave the time zero.
FILETIME YearTwoThousandOne() {
    SYSTEMTIME when{};
    when.wYear = 2001;
    when.wMonth = 5;
    when.wDay = 17;
    when.wHour = 10;
    FILETIME time{};
    ::SystemTimeToFileTime(&when, &time);
    return time;
}

// Joins the two 32-bit halves into one 64-bit count of 100-nanosecond intervals, so that write
// times can be compared with == and >.
ULONGLONG Ticks(const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

using CopyOperation = std::function<void(const std::string&, const std::string&)>;

// Pairs a label for SCOPED_TRACE with the operation, so that one loop can run the same checks on
// both copy functions and a failure names the one that failed.
struct NamedCopy {
    const char* name;
    CopyOperation run;
};

// Both entries take (source folder, destination folder).
const NamedCopy kCopyOperations[] = {
    {"CopyFolderFiles", plan::CopyFolderFiles},
    {"RewriteFolderFiles", plan::RewriteFolderFiles},
};

// scratch must be declared before source, because source's initializer calls scratch.MakeFolder.
// Each test gets a fresh temporary tree with a "source" folder inside it.
class FolderOps : public ::testing::Test {
protected:
    TempFolder scratch;
    std::string source = scratch.MakeFolder("source");
};

// The files cover mixed line ends, every byte value, a multi-buffer file, an empty file, a name
// without an extension and a hidden file. The copy is flat: the sub-folder and its file must stay
// behind.
TEST_F(FolderOps, BothCopiesGiveIdenticalFilesAndLeaveSubFoldersBehind) {
    const std::string large = LargeContents();
    WriteBytes(source + "notes.txt", "line one\r\nline two\n");
    WriteBytes(source + "table.bin", EveryByteValue());
    WriteBytes(source + "large.dat", large);
    WriteBytes(source + "empty.cfg", "");
    WriteBytes(source + "NoExtension", "x");
    WriteBytes(source + "hidden.ini", "[Hidden]\r\n");
    AddAttributes(source + "hidden.ini", FILE_ATTRIBUTE_HIDDEN);
    const std::string inner = scratch.MakeFolder("source\\inner");
    WriteBytes(inner + "deep.txt", "not copied");

    for (const NamedCopy& copy : kCopyOperations) {
        SCOPED_TRACE(copy.name);
        // Each operation writes to its own folder, so files left by one cannot satisfy the checks
        // of the other.
        const std::string destination = scratch.MakeFolder(std::string("to-") + copy.name);
        copy.run(source, destination);

        EXPECT_EQ(ReadBytes(destination + "notes.txt"), "line one\r\nline two\n");
        EXPECT_EQ(ReadBytes(destination + "table.bin"), EveryByteValue());
        EXPECT_EQ(ReadBytes(destination + "large.dat"), large);
        EXPECT_EQ(ReadBytes(destination + "empty.cfg"), "");
        EXPECT_EQ(ReadBytes(destination + "NoExtension"), "x");
        EXPECT_EQ(ReadBytes(destination + "hidden.ini"), "[Hidden]\r\n");
        EXPECT_FALSE(Exists(destination + "inner")) << "a sub-folder must not be copied";
        // Checks that deep.txt was neither carried up into the destination nor copied under its
        // sub-folder.
        EXPECT_FALSE(Exists(destination + "deep.txt"));
    }
    // Both copies only read the source, so the sub-folder's file is unchanged after both have run.
    EXPECT_EQ(ReadBytes(inner + "deep.txt"), "not copied");
}

TEST_F(FolderOps, CopyKeepsAttributesAndTimeWhileRewriteMakesANewFile) {
    WriteBytes(source + "hidden.ini", "h");
    AddAttributes(source + "hidden.ini", FILE_ATTRIBUTE_HIDDEN);
    WriteBytes(source + "locked.cfg", "read only");
    // The old time is set before the read-only attribute is added.
    SetLastWriteTime(source + "locked.cfg", YearTwoThousandOne());
    AddAttributes(source + "locked.cfg", FILE_ATTRIBUTE_READONLY);
    const std::string copied = scratch.MakeFolder("copied");
    const std::string rewritten = scratch.MakeFolder("rewritten");

    // Both operations copy the same source, so the only differences checked come from how each one
    // creates its files.
    plan::CopyFolderFiles(source, copied);
    plan::RewriteFolderFiles(source, rewritten);

    EXPECT_TRUE(Attributes(copied + "hidden.ini") & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(Attributes(copied + "locked.cfg") & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Ticks(LastWriteTime(copied + "locked.cfg")), Ticks(YearTwoThousandOne()));

    // The rewritten files come out without the hidden and read-only attributes, and with a write
    // time later than the source's.
    EXPECT_FALSE(Attributes(rewritten + "hidden.ini") & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(Attributes(rewritten + "locked.cfg") & FILE_ATTRIBUTE_READONLY);
    EXPECT_GT(Ticks(LastWriteTime(rewritten + "locked.cfg")), Ticks(YearTwoThousandOne()));
    EXPECT_EQ(ReadBytes(rewritten + "locked.cfg"), "read only");
    // A writable copy can be replaced again by the next installation.
    WriteBytes(rewritten + "locked.cfg", "changed");
}

// Existing destination files are overwritten, but a read-only one keeps its old content while the
// other files are still replaced.
TEST_F(FolderOps, BothCopiesReplaceExistingFilesButNotReadOnlyOnes) {
    WriteBytes(source + "SoftCfg.ini", "new");
    WriteBytes(source + "Keep.ini", "new");
    for (const NamedCopy& copy : kCopyOperations) {
        SCOPED_TRACE(copy.name);
        const std::string destination = scratch.MakeFolder(std::string("to-") + copy.name);
        // The old content is longer than the new, so a file that is written over but not truncated
        // would keep a tail and fail the check.
        WriteBytes(destination + "SoftCfg.ini", "an older and much longer file");
        WriteBytes(destination + "Keep.ini", "old");
        AddAttributes(destination + "Keep.ini", FILE_ATTRIBUTE_READONLY);

        copy.run(source, destination);

        EXPECT_EQ(ReadBytes(destination + "SoftCfg.ini"), "new");
        EXPECT_EQ(ReadBytes(destination + "Keep.ini"), "old");
    }
}

// Every pairing of with and without a trailing backslash is run through both copies and through
// EmptyFolder.
TEST_F(FolderOps, TrailingBackslashIsOptional) {
    WriteBytes(source + "a.txt", "a");
    WriteBytes(source + "b.txt", "b");
    for (bool withBackslash : {true, false}) {
        SCOPED_TRACE(withBackslash ? "with backslash" : "without backslash");
        // Passes each folder either as MakeFolder returned it or with its backslash removed.
        auto form = [&](const std::string& folder) { return withBackslash ? folder : WithoutBackslash(folder); };
        for (const NamedCopy& copy : kCopyOperations) {
            SCOPED_TRACE(copy.name);
            // A separate destination for each form and operation, so a file from an earlier pass
            // cannot make a later one look right.
            const std::string destination =
                scratch.MakeFolder(std::string(copy.name) + (withBackslash ? "-with" : "-without"));
            copy.run(form(source), form(destination));
            EXPECT_EQ(ReadBytes(destination + "a.txt"), "a");
            EXPECT_EQ(ReadBytes(destination + "b.txt"), "b");

            plan::EmptyFolder(form(destination));
            EXPECT_FALSE(Exists(destination + "a.txt"));
            EXPECT_FALSE(Exists(destination + "b.txt"));
            // RemoveDirectoryA succeeds only on an empty directory, so success proves that
            // EmptyFolder deleted every file and that nothing else is left.
            EXPECT_TRUE(::RemoveDirectoryA(destination.c_str())) << "the emptied folder holds nothing";
        }
    }
}

// EmptyFolder deletes plain, empty, hidden and system files, but leaves sub-folders, their
// contents and read-only files.
TEST_F(FolderOps, EmptyFolderDeletesFilesOnlyAndLeavesReadOnlyOnes) {
    WriteBytes(source + "plain.dll", "p");
    WriteBytes(source + "empty.bmp", "");
    WriteBytes(source + "hidden.sys", "h");
    AddAttributes(source + "hidden.sys", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    const std::string inner = scratch.MakeFolder("source\\inner");
    WriteBytes(inner + "deep.txt", "d");

    plan::EmptyFolder(source);

    EXPECT_FALSE(Exists(source + "plain.dll"));
    EXPECT_FALSE(Exists(source + "empty.bmp"));
    EXPECT_FALSE(Exists(source + "hidden.sys"));
    EXPECT_EQ(ReadBytes(inner + "deep.txt"), "d");
    // The untouched sub-folder keeps the directory non-empty, so removing it must fail.
    EXPECT_FALSE(::RemoveDirectoryA(source.c_str())) << "the sub-folder keeps the folder";

    // The sub-folder is removed so that the second pass tests the read-only file on its own.
    testing_support::RemoveTree(inner);
    WriteBytes(source + "readonly.gms", "r");
    AddAttributes(source + "readonly.gms", FILE_ATTRIBUTE_READONLY);
    WriteBytes(source + "other.gms", "o");
    plan::EmptyFolder(source);
    EXPECT_EQ(ReadBytes(source + "readonly.gms"), "r");
    EXPECT_FALSE(Exists(source + "other.gms"));
}

TEST_F(FolderOps, MissingOrEmptyPathsDoNothing) {
    // An empty path must reach neither the current folder nor the root of the
    // current drive (what "" plus a backslash would name).
    const std::string current = scratch.MakeFolder("current");
    WriteBytes(current + "here.txt", "h");
    const std::string destination = scratch.MakeFolder("destination");
    WriteBytes(source + "Unique-FolderOps-Name.txt", "u");
    // Saves the current directory so it can be restored before any expectation is evaluated.
    char previous[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    // Makes "current" the working directory, so an empty path resolved as a relative path would
    // hit here.txt.
    ASSERT_TRUE(::SetCurrentDirectoryA(current.c_str()));
    const std::string rootFile = "\\Unique-FolderOps-Root.txt";
    // A path with a leading backslash names the root of the current drive. If EmptyFolder("")
    // emptied "\" it would delete this marker, and a copy to "" resolved as "\" would place the
    // unique file beside it.
    WriteBytes(rootFile, "root");

    plan::EmptyFolder("");
    plan::CopyFolderFiles("", destination);
    plan::RewriteFolderFiles("", destination);
    plan::CopyFolderFiles(source, "");
    plan::RewriteFolderFiles(source, "");

    // The results are read before the cleanup, and the expectations come after it. A failure
    // therefore still leaves the root clean and the working directory restored.
    const auto rootAfter = ReadBytes(rootFile);
    const bool copiedToRoot = Exists("\\Unique-FolderOps-Name.txt");
    ::DeleteFileA(rootFile.c_str());
    ::DeleteFileA("\\Unique-FolderOps-Name.txt");
    ::SetCurrentDirectoryA(previous);

    EXPECT_EQ(rootAfter, "root");
    EXPECT_FALSE(copiedToRoot);
    EXPECT_EQ(ReadBytes(current + "here.txt"), "h");
    // A copy from "" must bring in neither the working directory's file nor the root marker.
    EXPECT_FALSE(Exists(destination + "here.txt"));
    EXPECT_FALSE(Exists(destination + "Unique-FolderOps-Root.txt"));

    // A folder under the temporary tree that was never made.
    const std::string missing = scratch.Path() + "missing\\";
    plan::EmptyFolder(missing);
    plan::CopyFolderFiles(missing, destination);
    plan::RewriteFolderFiles(missing, destination);
    plan::CopyFolderFiles(source, missing);
    plan::RewriteFolderFiles(source, missing);
    // None of the five calls may create the missing folder, and the source file must survive the
    // calls that read from it.
    EXPECT_FALSE(Exists(missing));
    EXPECT_EQ(ReadBytes(source + "Unique-FolderOps-Name.txt"), "u");
}

// A file opened with no sharing cannot be read, copied or deleted by others. Everything else in
// the folder is still handled.
TEST_F(FolderOps, FileHeldOpenByAnotherProgram) {
    WriteBytes(source + "BeamDraft.exe", "running");
    WriteBytes(source + "other.dll", "free");
    // Hold the file the way a running program does: no sharing at all.
    win::UniqueFile held(::CreateFileA((source + "BeamDraft.exe").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    // A program that lets others read its file still keeps an exclusive open out.
    WriteBytes(source + "Shared.dll", "shared");
    // This handle allows other readers, yet RewriteFolderFiles still skips the file, which shows
    // that it opens its source without sharing.
    win::UniqueFile heldShared(::CreateFileA((source + "Shared.dll").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(heldShared);

    const std::string rewritten = scratch.MakeFolder("rewritten");
    plan::RewriteFolderFiles(source, rewritten);
    EXPECT_FALSE(Exists(rewritten + "BeamDraft.exe")) << "a held source is passed over";
    EXPECT_FALSE(Exists(rewritten + "Shared.dll")) << "the source is opened exclusively";
    EXPECT_EQ(ReadBytes(rewritten + "other.dll"), "free");

    // The platform copy decides about the held files; the walk goes on either way.
    const std::string copied = scratch.MakeFolder("copied");
    // The outcome for the held files depends on the platform copy, so only the free file is
    // checked.
    plan::CopyFolderFiles(source, copied);
    EXPECT_EQ(ReadBytes(copied + "other.dll"), "free");

    plan::EmptyFolder(source);
    EXPECT_FALSE(Exists(source + "other.dll"));
    // The handle is closed first, because with no sharing ReadBytes could not open the file while
    // it is held.
    held.reset();
    EXPECT_EQ(ReadBytes(source + "BeamDraft.exe"), "running") << "a held file cannot be deleted";
}

// A destination held open without sharing cannot be rewritten. Its old content stays, and the next
// file is still written.
TEST_F(FolderOps, RewriteSkipsADestinationHeldOpen) {
    WriteBytes(source + "a.ini", "new a");
    WriteBytes(source + "b.ini", "new b");
    const std::string destination = scratch.MakeFolder("destination");
    WriteBytes(destination + "a.ini", "old a");
    win::UniqueFile held(::CreateFileA((destination + "a.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);

    plan::RewriteFolderFiles(source, destination);
    // Released before reading, because the share mode of 0 would block ReadBytes as well.
    held.reset();

    EXPECT_EQ(ReadBytes(destination + "a.ini"), "old a");
    EXPECT_EQ(ReadBytes(destination + "b.ini"), "new b");
    // The source was closed again although its destination was refused.
    EXPECT_TRUE(::DeleteFileA((source + "a.ini").c_str()));
}

TEST_F(FolderOps, EveryOperationAnswersMessagesSentWhileItGoesThroughAFolderOfManyFiles) {
    // 600 files make each operation long enough for several window messages to arrive while it
    // runs.
    for (int i = 0; i < 600; ++i) WriteBytes(source + "lib" + std::to_string(i) + ".dll", "library");
    // A plain STATIC window on this thread gives the probe something to send messages to.
    win::UniqueWindow window(
        ::CreateWindowExW(0, L"STATIC", L"BeamDraft", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(window);
    // Adapts EmptyFolder to the two-argument form by ignoring the destination.
    const NamedCopy emptying = {"EmptyFolder",
                                [](const std::string& folder, const std::string&) { plan::EmptyFolder(folder); }};
    // Emptying runs last because it deletes the source files that the two copies read.
    for (const NamedCopy& operation : {kCopyOperations[0], kCopyOperations[1], emptying}) {
        const std::string target = scratch.MakeFolder(std::string("to-") + operation.name);
        const testing_support::Answers answers = testing_support::AnswersWhile(
            window.get(), [&] { operation.run(source, target); }, 0);
        // At least two messages must be answered during the operation. The elapsed time is printed
        // to help judge a failure.
        EXPECT_GE(answers.duringTask, 2) << operation.name << " in " << answers.taskMs << " ms";
    }
    EXPECT_FALSE(Exists(source + "lib0.dll")) << "emptied last";
}

}  // namespace
