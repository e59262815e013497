// Backslashes of ANSI paths, where a double-byte character may end in 0x5C.
#include "common/path_text.h"

#include <gtest/gtest.h>

namespace {

using common::Big5LeadByte;
using common::GbkLeadByte;
using common::NoLeadBytes;

TEST(PathText, FindsTheLastBackslashCharacterByCharacter) {
    EXPECT_EQ(common::LastBackslash("plain", NoLeadBytes), std::string::npos);
    EXPECT_EQ(common::LastBackslash("a\\b\\c", NoLeadBytes), 3u);
    EXPECT_EQ(common::LastBackslash("a\\\x81\x5C"
                                    "c",
                                    GbkLeadByte),
              1u);
    EXPECT_EQ(common::LastBackslash("a\\\x81\x5C"
                                    "c",
                                    NoLeadBytes),
              3u);
    EXPECT_EQ(common::LastBackslash("a\\\x81\x81\\c", GbkLeadByte), 4u);
    EXPECT_EQ(common::LastBackslash("a\\\x81", GbkLeadByte), 1u);   // lead byte at the very end
    EXPECT_EQ(common::LastBackslash("a\x80\\c", GbkLeadByte), 2u);  // 0x80 leads nothing in GBK
}

TEST(PathText, AppendsABackslashOnlyWhenTheLastCharacterIsNone) {
    EXPECT_EQ(common::WithBackslash("C:\\BeamDraft\\VRXCfg", NoLeadBytes), "C:\\BeamDraft\\VRXCfg\\");
    EXPECT_EQ(common::WithBackslash("C:\\BeamDraft\\VRXCfg\\", NoLeadBytes), "C:\\BeamDraft\\VRXCfg\\");
    EXPECT_EQ(common::WithBackslash("", NoLeadBytes), "\\");
    // "\x95\x5C" is one character in code page 936; its second byte is 0x5C.
    const std::string folder = "C:\\\xC5\xE4\xD6\xC3\x95\x5C";
    EXPECT_FALSE(common::EndsWithBackslash(folder, GbkLeadByte));
    EXPECT_EQ(common::WithBackslash(folder, GbkLeadByte), folder + "\\");
    EXPECT_EQ(common::WithBackslash(folder + "\\", GbkLeadByte), folder + "\\");
    EXPECT_FALSE(common::EndsWithBackslash("C:\\a\x95", GbkLeadByte));
}

TEST(PathText, FolderOfCutsAfterTheLastBackslashCharacter) {
    EXPECT_EQ(common::FolderOf("C:\\Dist\\setup.exe", NoLeadBytes), "C:\\Dist\\");
    EXPECT_EQ(common::FolderOf("C:\\setup.exe", NoLeadBytes), "C:\\");
    EXPECT_EQ(common::FolderOf("setup.exe", NoLeadBytes), "");
    // A GBK file name whose second byte is 0x5C: the cut stays before the name.
    EXPECT_EQ(common::FolderOf("C:\\Dist\\\x95\x5C.exe", GbkLeadByte), "C:\\Dist\\");
    EXPECT_EQ(common::FolderOf("C:\\Dist\\\x95\x5C.exe", NoLeadBytes), "C:\\Dist\\\x95\\");
}

// The setup and install folders of Traditional Chinese and UTF-8 systems: 功 and
// 許 end in 0x5C in Big5; no byte of a UTF-8 character after its first is 0x5C.
TEST(PathText, Big5AndUtf8PathsAreCutAtTheirBackslashCharacters) {
    EXPECT_EQ(common::FolderOf("C:\\\xA5\x5C\xB3\x5C\\Setup.exe", Big5LeadByte), "C:\\\xA5\x5C\xB3\x5C\\");
    EXPECT_EQ(common::WithBackslash("D:\\\xB3\x5C", Big5LeadByte), "D:\\\xB3\x5C\\");
    EXPECT_EQ(common::FileTitleOf("C:\\Dist\\\xA5\x5C.exe", Big5LeadByte), "\xA5\x5C");
    const std::string utf8 = "C:\\\xEC\x84\xA4\xEC\xB9\x98 \xE0\xA4\xB8\\";  // 설치 स
    EXPECT_EQ(common::FolderOf(utf8 + "Setup.exe", NoLeadBytes), utf8);
    EXPECT_EQ(common::WithBackslash(utf8.substr(0, utf8.size() - 1), NoLeadBytes), utf8);
}

TEST(PathText, FolderLevelsStartBelowTheRoot) {
    using Levels = std::vector<std::string>;
    EXPECT_EQ(common::FolderLevels("D:\\Laser\\Software", NoLeadBytes),
              (Levels{"D:\\Laser\\", "D:\\Laser\\Software\\"}));
    EXPECT_EQ(common::FolderLevels("D:\\Laser\\", NoLeadBytes), Levels{"D:\\Laser\\"});
    EXPECT_EQ(common::FolderLevels("D:\\", NoLeadBytes), Levels{});
    EXPECT_EQ(common::FolderLevels("D:", NoLeadBytes), Levels{});
    EXPECT_EQ(common::FolderLevels("\\\\nas\\tools\\Laser", NoLeadBytes), Levels{"\\\\nas\\tools\\Laser\\"});
    EXPECT_EQ(common::FolderLevels("\\\\nas\\tools", NoLeadBytes), Levels{});
    EXPECT_EQ(common::FolderLevels("\\Laser", NoLeadBytes), Levels{"\\Laser\\"});
    EXPECT_EQ(common::FolderLevels("Laser\\Software", NoLeadBytes), (Levels{"Laser\\", "Laser\\Software\\"}));
    // "\x95\x5C" is one GBK character: no level ends inside it.
    EXPECT_EQ(common::FolderLevels("D:\\\x95\x5C\\a", GbkLeadByte), (Levels{"D:\\\x95\x5C\\", "D:\\\x95\x5C\\a\\"}));
}

TEST(PathText, FileTitleDropsFolderAndExtension) {
    EXPECT_EQ(common::FileTitleOf("C:\\Dist\\Setup.exe", NoLeadBytes), "Setup");
    EXPECT_EQ(common::FileTitleOf("C:\\Dist.v2\\Setup", NoLeadBytes), "Setup");
    EXPECT_EQ(common::FileTitleOf("C:\\Dist\\my.setup.exe", NoLeadBytes), "my.setup");
    EXPECT_EQ(common::FileTitleOf("C:\\Dist\\\x95\x5C.exe", GbkLeadByte), "\x95\x5C");
}

}  // namespace
