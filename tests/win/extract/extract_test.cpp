// ExtractProductPayload and ExtractDriverPayload against archive files written
// byte for byte, with real folders and files under the temp folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/archive_builder.h"
#include "payload/extract_win32.h"
#include "support/answer_probe.h"
#include "support/temp_folder.h"
#include "win/file_win32.h"
#include "win/unique_resource_win32.h"

namespace {

using testing_support::FilesBelow;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using Files = std::vector<std::string>;

struct Item {
    std::string name;  // or a whole 400-byte header
    std::string data;
};

// Stands for the executable image in front of the archive; offsets are absolute.
const test_archive::Bytes kImage(1536, 'I');

std::string Data(size_t size, unsigned seed) { return test_archive::RandomBytes<std::string>(size, seed); }

class ExtractTest : public ::testing::Test {
protected:
    testing_support::TempFolder scratch;
    // MakeFolder evidently returns the path with a trailing backslash, since names are appended to
    // it directly, e.g. root + "a.txt".
    const std::string root = scratch.MakeFolder("root");
    const std::string windows = scratch.MakeFolder("windows");
    // The archive sits at the top of scratch, so Written lists it as "SETUP.BIN" and drops it.
    const std::string archive = scratch.Path() + "setup.bin";

    payload::ExtractSource Source() const { return {archive, windows}; }

    // Each call overwrites the same archive file, so a test can extract several archives in turn.
    // The image bytes come first, as in a real installer.
    void WriteArchive(const std::vector<Item>& items) {
        auto builder = test_archive::ArchiveBuilder::AfterStub(kImage);
        for (const Item& item : items) builder.Add(item.name, item.data);
        WriteBytes(archive, builder.BuildText());
    }
    bool Product(const std::vector<Item>& items) {
        WriteArchive(items);
        return payload::ExtractProductPayload(root, Source());
    }
    bool Driver(const std::vector<Item>& items) {
        WriteArchive(items);
        return payload::ExtractDriverPayload(root, Source());
    }

    // Files the extraction wrote anywhere in the scratch folder.
    Files Written() const {
        // FilesBelow reports paths relative to scratch and in upper case, e.g. "ROOT\\A.TXT", so
        // expected lists are written that way and compared in sorted order.
        Files files = FilesBelow(scratch.Path());
        files.erase(std::remove(files.begin(), files.end(), "SETUP.BIN"), files.end());
        return files;
    }
    void ExpectContents(const std::string& path, const std::string& data) const {
        auto bytes = ReadBytes(path);
        ASSERT_TRUE(bytes.has_value()) << path;
        // On a mismatch only the sizes are printed, because payloads run to megabytes.
        EXPECT_TRUE(*bytes == data) << path << ": " << bytes->size() << " bytes, expected " << data.size();
    }
};

// Seeds with the length of the name, so "a.txt" and "b.txt" get the same seed; the tests only
// check each entry's own bytes.
Item Small(const std::string& name) { return {name, Data(37, static_cast<unsigned>(name.size()))}; }

// The walk's checks of count and table are the native tests'; here only what
// the extraction makes of their verdict.
TEST_F(ExtractTest, EmptyArchiveSucceedsAndAFileWithoutACountFails) {
    EXPECT_TRUE(Product({})) << "one offset is an empty archive";
    EXPECT_TRUE(Driver({}));
    // Three bytes and no image in front of them. The extraction must report failure and write
    // nothing.
    WriteBytes(archive, std::string("\x01\0\0", 3));
    EXPECT_FALSE(payload::ExtractProductPayload(root, Source()));
    // This also shows that the two empty archives above created no files.
    EXPECT_EQ(Written(), Files{});
}

TEST_F(ExtractTest, WritesTheLargestTable) {
    std::vector<Item> items;
    // Entry sizes cycle from 1 to 50 bytes (1 + i % 50): entry 49 is 50 bytes and entry 50 is 1
    // byte again. The test name treats 599 as the largest table.
    for (uint32_t i = 0; i < 599; ++i) items.push_back({"f" + std::to_string(i) + ".dat", Data(1 + i % 50, i)});
    ASSERT_TRUE(Product(items));
    EXPECT_EQ(Written().size(), 599u);
    for (uint32_t i = 0; i < 599; ++i) ExpectContents(root + "f" + std::to_string(i) + ".dat", items[i].data);
}

TEST_F(ExtractTest, FailsWithoutAReadableArchive) {
    // A missing archive is reported by returning false in both modes, not by throwing. Contrast
    // CheckPayloadIntegrity, which throws for a missing file.
    EXPECT_FALSE(payload::ExtractProductPayload(root, {scratch.Path() + "missing.exe", windows}));
    EXPECT_FALSE(payload::ExtractDriverPayload(root, {scratch.Path() + "missing.exe", windows}));
    EXPECT_FALSE(payload::ExtractProductPayload(root, {root, windows})) << "a folder";
}

TEST_F(ExtractTest, CopiesExactlyAcrossTheCopyBufferPieces) {
    // The sizes are placed around a 512000-byte copy piece: a single byte, exactly one piece, one
    // byte over, a short entry right after a full piece, exactly two pieces, and 3145733 bytes,
    // which is six full pieces plus 73733.
    const std::vector<Item> items = {
        {"one.bin", "\x7F"},
        {"buffer.bin", Data(512000, 1)},
        {"over.bin", Data(512001, 2)},
        {"after.bin", Data(3, 3)},  // the buffer still holds the last piece
        {"two.bin", Data(2 * 512000, 5)},
        {"big.bin", Data(3 * 1024 * 1024 + 5, 4)},
    };
    ASSERT_TRUE(Product(items));
    for (const Item& item : items) ExpectContents(root + item.name, item.data);
    // The count shows that no piece produced a stray file.
    EXPECT_EQ(Written().size(), items.size());
}

TEST_F(ExtractTest, EmptyEntryStopsAfterTheEarlierEntries) {
    // The zero-length entry ends the extraction. Files before it stay, no file is left for the
    // empty entry itself, and c.txt is never reached.
    EXPECT_FALSE(Product({Small("a.txt"), Small("b.txt"), {"empty.txt", ""}, Small("c.txt")}));
    EXPECT_EQ(Written(), (Files{"ROOT\\A.TXT", "ROOT\\B.TXT"}));
}

TEST_F(ExtractTest, HeaderWithoutNul) {
    // 399 name bytes and a 400th that is not NUL. Too long for any Windows
    // path, so only a skipping mode gets past it.
    const Item noNul{"VrxAi\\" + std::string(394, 'a'), "data"};
    // "VrxAi\\" is 6 bytes, and 394 more fill the header exactly, leaving no room for a
    // terminator.
    ASSERT_EQ(noNul.name.size(), 400u);
    // Driver mode skips VrxAi entries, so it gets past the unterminated header and still writes
    // usb.inf.
    EXPECT_TRUE(Driver({noNul, Small("VRXDriver\\usb.inf")}));
    EXPECT_EQ(Written(), Files{"ROOT\\VRXDRIVER\\USB.INF"});
    // Product mode does not skip that entry, so it fails. after.txt is never written and the
    // earlier file is all that is there.
    EXPECT_FALSE(Product({noNul, Small("after.txt")}));
    EXPECT_EQ(Written(), Files{"ROOT\\VRXDRIVER\\USB.INF"});
}

// Every folder the two modes tell apart, with the letter case as stored.
std::vector<Item> MixedArchive() {
    std::vector<Item> items;
    uint32_t seed = 0;
    for (const char* name : {"readme.txt", "LXDriver\\ser.sys", "LXDriver\\sub\\deeper.sys", "lxdriver\\lower.sys",
                             "VRXDriver\\usb.inf", "VRXDriver\\amd64\\k.dll", "VRXDriver\\x86\\k.dll",
                             "vrxdriver\\lower.inf", "VrxAi\\ai.aip", "VRXPrograms\\BeamDraft.exe", "Contour\\x.dat"}) {
        // Sizes are 100 + index, so all eleven entries differ, e.g. "Contour\\x.dat", the
        // eleventh, has 110 bytes.
        items.push_back({name, Data(100 + seed, seed)});
        ++seed;
    }
    return items;
}

const Item& Named(const std::vector<Item>& items, const std::string& name) {
    // The result is dereferenced unchecked, so the name must be in items.
    return *std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.name == name; });
}

TEST_F(ExtractTest, DriverModeWritesOnlyTheDriverFolders) {
    const auto items = MixedArchive();
    ::CreateDirectoryA((root + "LXDriver").c_str(), nullptr);
    ASSERT_TRUE(Driver(items));
    // Only exact-case LXDriver and VRXDriver entries are written, and of LXDriver only files
    // directly inside it: sub\\deeper.sys, the lower-case folders and Contour are all skipped.
    EXPECT_EQ(Written(), (Files{"ROOT\\LXDRIVER\\SER.SYS", "ROOT\\VRXDRIVER\\AMD64\\K.DLL", "ROOT\\VRXDRIVER\\USB.INF",
                                "ROOT\\VRXDRIVER\\X86\\K.DLL"}));
    for (const char* name :
         {"LXDriver\\ser.sys", "VRXDriver\\usb.inf", "VRXDriver\\amd64\\k.dll", "VRXDriver\\x86\\k.dll"})
        ExpectContents(root + name, Named(items, name).data);
}

TEST_F(ExtractTest, ProductModeSkipsOnlyTheSerialDriverFolder) {
    const auto items = MixedArchive();
    ::CreateDirectoryA((root + "LXDriver").c_str(), nullptr);  // left by an earlier run
    ASSERT_TRUE(Product(items));
    // The lower-case lxdriver and vrxdriver entries land in the existing folders because Windows
    // names ignore case. Contour\\x.dat loses its folder and lands in the Windows folder.
    EXPECT_EQ(Written(), (Files{"ROOT\\LXDRIVER\\LOWER.SYS", "ROOT\\LXDRIVER\\SUB\\DEEPER.SYS", "ROOT\\README.TXT",
                                "ROOT\\VRXAI\\AI.AIP", "ROOT\\VRXDRIVER\\AMD64\\K.DLL", "ROOT\\VRXDRIVER\\LOWER.INF",
                                "ROOT\\VRXDRIVER\\USB.INF", "ROOT\\VRXDRIVER\\X86\\K.DLL",
                                "ROOT\\VRXPROGRAMS\\BEAMDRAFT.EXE", "WINDOWS\\X.DAT"}));
    for (const char* name : {"readme.txt", "LXDriver\\sub\\deeper.sys", "lxdriver\\lower.sys", "vrxdriver\\lower.inf",
                             "VRXPrograms\\BeamDraft.exe"})
        ExpectContents(root + name, Named(items, name).data);
    ExpectContents(windows + "x.dat", Named(items, "Contour\\x.dat").data);
}

TEST_F(ExtractTest, WindowsFolderWithoutTrailingBackslash) {
    const Item item = Small("Contour\\x.dat");
    WriteArchive({item});
    // The Windows folder is passed without its trailing separator, and the file still lands at
    // windows + "x.dat".
    ASSERT_TRUE(payload::ExtractProductPayload(root, {archive, windows.substr(0, windows.size() - 1)}));
    ExpectContents(windows + "x.dat", item.data);
}

TEST_F(ExtractTest, ContourEntryGoesIntoTheRealWindowsFolderByDefault) {
    // The process id keeps concurrent runs from sharing a file in the real Windows folder, which
    // the test must be able to write to.
    const std::string fileName = "extract_test_" + std::to_string(::GetCurrentProcessId()) + ".dat";
    const Item item = Small("Contour\\" + fileName);
    WriteArchive({item});
    // An empty Windows folder in the source makes the extraction use the system's own.
    ASSERT_TRUE(payload::ExtractProductPayload(root, {archive, ""}));
    char folder[MAX_PATH] = {};
    ASSERT_NE(::GetWindowsDirectoryA(folder, MAX_PATH), 0u);
    // GetWindowsDirectoryA returns no trailing backslash except for a drive root, so one is added.
    const std::string target = std::string(folder) + "\\" + fileName;
    ExpectContents(target, item.data);
    ::DeleteFileA(target.c_str());
    EXPECT_EQ(Written(), Files{});
}

TEST_F(ExtractTest, UnwritableTargetStopsAtThatEntry) {
    const std::vector<Item> items = {Small("a.txt"), Small("b.txt"), Small("c.txt")};
    WriteBytes(root + "b.txt", "old");

    ::SetFileAttributesA((root + "b.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(Product(items)) << "read-only";
    // a.txt is written, the read-only b.txt stops the run with its old bytes kept, and c.txt is
    // never reached.
    EXPECT_EQ(Written(), (Files{"ROOT\\A.TXT", "ROOT\\B.TXT"}));
    ExpectContents(root + "b.txt", "old");

    ::SetFileAttributesA((root + "b.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA((root + "a.txt").c_str());
    {
        // Opening with no sharing makes any later open for writing fail, as with a program's
        // running executable. The block closes the handle before the file is read back.
        win::File running = win::File::OpenRead(root + "b.txt", win::File::Share::None);
        ASSERT_TRUE(running.IsOpen());
        EXPECT_FALSE(Product(items)) << "held open by a running program";
    }
    EXPECT_EQ(Written(), (Files{"ROOT\\A.TXT", "ROOT\\B.TXT"}));
    ExpectContents(root + "b.txt", "old");
}

TEST_F(ExtractTest, OnlyTheEntrysOwnFolderIsCreated) {
    // VRXDriver does not exist yet, so amd64 cannot be made. The run fails at the first entry, and
    // usb.inf after it is never written.
    EXPECT_FALSE(Product({Small("VRXDriver\\amd64\\k.dll"), Small("VRXDriver\\usb.inf")}));
    EXPECT_EQ(Written(), Files{});
    EXPECT_FALSE(Driver({Small("VRXDriver\\x86\\k.dll"), Small("VRXDriver\\usb.inf")}));
    EXPECT_EQ(Written(), Files{});
}

// Which names leave the root is the native tests' (names, walk); here a refused
// name stops the extraction at that entry in both modes.
TEST_F(ExtractTest, RefusesNamesThatLeaveTheRoot) {
    // The ".. " segment carries a trailing space, which Win32 path handling strips, so it must be
    // refused like "..".
    const char* name = "VRXDriver\\.. \\..\\evil.txt";
    EXPECT_FALSE(Product({Small("good.txt"), Small(name), Small("later.txt")}));
    // good.txt before the refused name stays; later.txt is never reached.
    EXPECT_EQ(Written(), Files{"ROOT\\GOOD.TXT"});
    // Checked even where the mode would skip the entry.
    EXPECT_FALSE(Driver({Small(name), Small("VRXDriver\\usb.inf")}));
    EXPECT_EQ(Written(), Files{"ROOT\\GOOD.TXT"});
}

bool OpensExclusively(const std::string& path, DWORD access) {
    // Share mode 0 fails while any other handle is open on the file, so success shows that nothing
    // else holds it. The handle closes on return.
    win::UniqueFile file(::CreateFileA(path.c_str(), access, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return static_cast<bool>(file);
}

// Wine maps Z: to the Unix root; a write to /dev/full fails as on a full disk.
TEST_F(ExtractTest, WriteFaultIsThrownAfterBothFilesAreClosed) {
    const std::string deviceFolder = "Z:\\dev\\";
    // Skipped where Z:\\dev\\full does not exist, such as outside Wine.
    if (!OpensExclusively(deviceFolder + "full", GENERIC_WRITE)) GTEST_SKIP() << "no Z:\\dev\\full here";
    // 100 bytes fit in one copy piece; 600000 spans two pieces of 512000.
    for (size_t size : {size_t{100}, size_t{600000}}) {
        SCOPED_TRACE(size);
        WriteArchive({{"full", Data(size, 9)}});
        try {
            // Unlike a missing archive, a write fault is expected to propagate as win::FileError,
            // so the return value is not looked at.
            payload::ExtractProductPayload(deviceFolder, Source());
            ADD_FAILURE() << "no FileError";
        } catch (const win::FileError& error) {
            EXPECT_EQ(error.code(), static_cast<DWORD>(ERROR_DISK_FULL));
        }
        // These exclusive opens succeed only if the extraction closed both handles before the
        // exception left it.
        EXPECT_TRUE(OpensExclusively(archive, GENERIC_READ)) << "archive left open";
        EXPECT_TRUE(OpensExclusively(deviceFolder + "full", GENERIC_WRITE)) << "target left open";
    }
}

// A window of this thread that another thread asks for its text meanwhile.
class Answering : public ExtractTest {
protected:
    // Writes 48 entries of 1 MiB, 48 MiB in all, so each extraction lasts long enough for messages
    // to arrive while it reads.
    void SetUp() override {
        std::vector<Item> items;
        for (int i = 0; i < 48; ++i)
            items.push_back({"VRXPrograms\\big" + std::to_string(i) + ".bin", Data(1 << 20, i)});
        WriteArchive(items);
    }
    // A member window, created in the constructor before SetUp on the test thread, so only this
    // thread can answer the messages sent to it.
    win::UniqueWindow window{
        ::CreateWindowExW(0, L"STATIC", L"BeamDraft", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)};
};

// Each task runs again and again for 300 ms, so that the asking thread gets
// its turns on a busy machine too; a task that answers nothing gets none.
void Repeatedly(const std::function<void()>& task) {
    // DWORD subtraction is modulo 2^32, so the elapsed time stays right even if the tick count
    // wraps during the loop.
    for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 300;) task();
}

TEST_F(Answering, TheExtractionAndTheCheckAnswerMessagesSentWhileTheyRead) {
    ASSERT_TRUE(window);
    const testing_support::Answers extracting = testing_support::AnswersWhile(
        window.get(), [&] { Repeatedly([&] { EXPECT_TRUE(payload::ExtractProductPayload(root, Source())); }); }, 5);
    // At least two answers during the task mean the extraction kept taking messages while it read.
    EXPECT_GE(extracting.duringTask, 2) << "in " << extracting.taskMs << " ms";

    payload::IntegrityBlock block;
    // Only the length is filled in; the check is expected to report Damaged each time, and the
    // point here is that messages are still answered during its read.
    block.archiveLength = ReadBytes(archive)->size() - kImage.size();
    const testing_support::Answers checking = testing_support::AnswersWhile(
        window.get(),
        [&] {
            Repeatedly([&] {
                EXPECT_EQ(payload::CheckPayloadIntegrity(Source(), block).status, payload::IntegrityStatus::Damaged);
            });
        },
        5);
    EXPECT_GE(checking.duringTask, 2) << "in " << checking.taskMs << " ms";
}

TEST_F(ExtractTest, AnInstallerThatCannotBeOpenedIsAFileErrorAndNotDamage) {
    payload::IntegrityBlock block;
    block.archiveLength = 100;
    try {
        // Unlike the extraction's false for a missing archive, the check throws a FileError naming
        // the path and the system's code instead of reporting damage.
        payload::CheckPayloadIntegrity({scratch / "missing.exe", windows}, block);
        ADD_FAILURE() << "no file error";
    } catch (const win::FileError& error) {
        EXPECT_EQ(error.path(), scratch / "missing.exe");
        EXPECT_EQ(error.code(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    }
}

}  // namespace
