/*
 * These tests check CreateLink and CreateLinkWithIcon, which write a shell link file and return an
 * HRESULT. Each link is read back with ReadLink, and its target, description, icon location and
 * show command are compared. The fixture writes small target and icon files before each test. A
 * second call on the same path replaces the link. A missing parent folder or an over-long link
 * path writes nothing and returns a failure code.
 */
#include "plan/shortcut_win32.h"

#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>

#include "support/shell_link_reader.h"
#include "support/temp_folder.h"
#include "win/text_win32.h"
#include "win/unique_resource_win32.h"

namespace plan {
namespace {

using testing_support::Exists;
using testing_support::LinkContents;
using testing_support::ReadLink;
using testing_support::FilesBelow;
using testing_support::TempFolder;
using testing_support::WriteBytes;

class ShortcutTest : public ::testing::Test {
protected:
    // The target and icon files are created first so that the links point at existing files.
    // folder must be declared before the paths that its initializers build.
    void SetUp() override {
        WriteBytes(target, "MZ");
        WriteBytes(icon, "icon");
    }
    TempFolder folder;
    std::string target = folder / "BeamDraft.exe";
    std::string icon = folder / "BeamDraft.ico";
    std::string linkFile = folder / "BeamDraft.lnk";
};

TEST_F(ShortcutTest, LinkWithIconHoldsTargetDescriptionIconAndShowCommand) {
    // The target path doubles as the description. The icon index is expected to be 0.
    EXPECT_EQ(CreateLinkWithIcon(target, linkFile, target, icon), S_OK);
    LinkContents link = ReadLink(linkFile);
    EXPECT_EQ(link.target, target);
    EXPECT_EQ(link.description, target);
    EXPECT_EQ(link.iconFile, icon);
    EXPECT_EQ(link.iconIndex, 0);
    EXPECT_EQ(link.showCommand, SW_SHOW);
}

// A link made by CreateLink stores an empty icon location.
TEST_F(ShortcutTest, PlainLinkHasNoIconLocation) {
    EXPECT_EQ(CreateLink(target, linkFile, "Uninstall"), S_OK);
    LinkContents link = ReadLink(linkFile);
    EXPECT_EQ(link.target, target);
    EXPECT_EQ(link.description, "Uninstall");
    EXPECT_EQ(link.iconFile, "");
    EXPECT_EQ(link.showCommand, SW_SHOW);
}

TEST_F(ShortcutTest, AMissingIconStillWritesAndASecondCallReplacesTheLink) {
    const std::string missingIcon = folder / "missing.ico";
    // A nonexistent icon is stored as given and does not make the call fail.
    EXPECT_EQ(CreateLinkWithIcon(target, linkFile, "first", missingIcon), S_OK);
    EXPECT_EQ(ReadLink(linkFile).iconFile, missingIcon);

    const std::string otherTarget = folder / "Uninst.exe";
    WriteBytes(otherTarget, "MZ");
    // The second link replaces the first: its icon location is cleared, and FilesBelow, which
    // lists names in upper case, shows a single .lnk.
    EXPECT_EQ(CreateLink(otherTarget, linkFile, "second"), S_OK);
    LinkContents link = ReadLink(linkFile);
    EXPECT_EQ(link.target, otherTarget);
    EXPECT_EQ(link.description, "second");
    EXPECT_EQ(link.iconFile, "");
    EXPECT_EQ(FilesBelow(folder.Path()),
              (std::vector<std::string>{"BEAMDRAFT.EXE", "BEAMDRAFT.ICO", "BEAMDRAFT.LNK", "UNINST.EXE"}));
}

TEST_F(ShortcutTest, ALinkInAMissingFolderWritesNothingAndSaysSo) {
    const std::string missing = folder / "Missing\\BeamDraft.lnk";
    EXPECT_TRUE(FAILED(CreateLinkWithIcon(target, missing, target, icon)));
    EXPECT_TRUE(FAILED(CreateLink(target, missing, target)));
    // Both calls fail, and neither of them creates the missing parent folder.
    EXPECT_FALSE(Exists(folder / "Missing"));
}

TEST_F(ShortcutTest, ALinkPathLongerThanTheSaveBufferWritesNothing) {
    const std::string longFolder = folder.MakeFolder("long");
    // 259 characters fit the buffer with the terminator; 260 do not.
    const std::string fits = longFolder + std::string(MAX_PATH - 1 - longFolder.size() - 4, 'a') + ".lnk";
    const std::string tooLong = longFolder + std::string(MAX_PATH - longFolder.size() - 4, 'b') + ".lnk";
    ASSERT_EQ(fits.size(), 259u);
    ASSERT_EQ(tooLong.size(), 260u);

    EXPECT_EQ(CreateLink(target, fits, "fits"), S_OK);
    EXPECT_EQ(ReadLink(fits).description, "fits");
    // Both functions return the same code for a path that is too long, without writing anything.
    EXPECT_EQ(CreateLinkWithIcon(target, tooLong, "too long", icon), HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_EQ(CreateLink(target, tooLong, "too long"), HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE));
    // Only the link that fits was written.
    EXPECT_EQ(FilesBelow(longFolder).size(), 1u);
}

}  // namespace
}  // namespace plan
