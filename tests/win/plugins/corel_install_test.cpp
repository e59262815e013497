// The CorelDRAW plug-in on real folders, found through real registry keys.
#include "plugin_fixture.h"

namespace plugin_tests {
namespace {

class CorelInstall : public PluginInstall {
protected:
    // Both views start without Corel keys.
    RegistryTree view32{"Corel", KEY_WOW64_32KEY};
    RegistryTree view64{"Corel", KEY_WOW64_64KEY};
};

// Opens an HKLM path in the given registry view, and closes it through UniqueHkey. It returns true
// only on ERROR_SUCCESS.
bool KeyOpensIn(REGSAM view, const std::string& path) {
    win::UniqueHkey key;
    return ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | view, key.put()) == ERROR_SUCCESS;
}

TEST_F(CorelInstall, AutomaticModeInstallsIntoTheRegisteredFolder) {
    const std::string corel = MakeFolders("Corel\\Programs");
    // MakeFolders returns no trailing backslash, so removing the 8 characters of "Programs" leaves
    // ".../Corel\" with a trailing backslash.
    const std::string corelFolder = corel.substr(0, corel.size() - 8);
    // The macro folder is filled in advance with a macro from an earlier install, one from another
    // edition, and one of the user's own.
    const std::string macros = MakeFolders("Corel\\Draw\\GMS") + "\\";
    WriteBytes(macros + "VRXCorel.gms", "old install");
    WriteBytes(macros + "VRXCorelEx.gms", "old version macro");
    WriteBytes(macros + "Mine.gms", "the user's own");
    // The second key of CorelDraw 11, and a destination with a trailing backslash.
    ASSERT_TRUE(view32.Set("Setup\\CorelDRAW SA 11", "Destination", corelFolder));
    language = texts::LanguageIndex{0};

    // Mode 1 looks the folder up in the registry for row 0.
    Install(InstallType::CorelDraw, 1, 0, "");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(outcome.succeeded);
    // The earlier macro is replaced, the other edition's macro is removed, and the user's own file
    // stays untouched.
    EXPECT_EQ(Content(macros + "VRXCorel.gms"), "gms 11");
    EXPECT_FALSE(Exists(macros + "VRXCorelEx.gms"));
    EXPECT_EQ(Content(macros + "Mine.gms"), "the user's own");
    const std::string programs = corel + "\\";
    EXPECT_EQ(Content(programs + "VRXIptBdf.dll"), "corel dll");
    EXPECT_EQ(Content(programs + "VRXPrograms\\BeamDraft.exe"), "product");
    // No other edition's macro and no other host's package is left in the Programs folder.
    for (const char* gone :
         {"VRXCorel11.gms", "VRXCorelEx64.gms", "VRXCorelX34.gms", "VRXCorel", "VRXCad", "LXDriver"}) {
        EXPECT_FALSE(Exists(programs + gone)) << gone;
    }
    EXPECT_EQ(Content(programs + "VRXCfg\\SoftCfg.ini"), "[BaseCfg]\r\nLanguage=1\r\nUnit=0\r\n");
    EXPECT_EQ(Content(programs + "VRXLanguage\\en.lng"), "english");
    EXPECT_EQ(Content(programs + "VRXRes\\title.ico"), "icon");
}

TEST_F(CorelInstall, A64BitCorelDrawRegisteredOnlyInThe64BitViewIsFound) {
    const std::string programs = MakeFolders("Corel64\\Programs64");
    MakeFolders("Corel64\\Draw");
    const std::string key = "Setup\\CorelDRAW Technical Suite 17";
    ASSERT_TRUE(view64.Set(key, "Destination", scratch / "Corel64"));
    // Guards the test: if the 32-bit view could open the key written in the 64-bit view, this test
    // would show nothing.
    ASSERT_FALSE(KeyOpensIn(KEY_WOW64_32KEY, "SOFTWARE\\Corel\\" + key)) << "the views are not separate here";

    // Row 8 finds its key only in the 64-bit view, and the GMS folder is created under Draw.
    Install(InstallType::CorelDraw, 1, 8, "");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(Content(scratch / "Corel64\\Draw\\GMS\\VRXCorel.gms"), "gms ex64");
    EXPECT_EQ(Content(programs + "\\VRXIptBdf.dll"), "corel dll");
}

TEST_F(CorelInstall, WhatIsNotCorelDrawIsToldAndNothingIsWritten) {
    const std::string only32 = MakeFolders("Only32\\Programs");
    // Removing the 8 characters of "Programs" gives the folder with a trailing backslash.
    const std::string typed = only32.substr(0, only32.size() - 8);
    ASSERT_TRUE(view32.Set("Setup\\CorelDRAW Graphics Suite 12", "Destination", typed));

    Install(InstallType::CorelDraw, 0, 6, typed);  // the 64-bit row wants Programs64
    // messages holds only the latest run's messages, so each check compares one element.
    EXPECT_EQ(messages, std::vector<std::string>{"The path is error!"});
    EXPECT_FALSE(Exists(typed + "Draw"));
    Install(InstallType::CorelDraw, 1, 4, "");  // X5: its key is not there
    EXPECT_EQ(messages, std::vector<std::string>{"Can't find Coreldraw!"});
    Install(InstallType::CorelDraw, 1, 9, "");  // no such row
    EXPECT_EQ(messages, std::vector<std::string>{"Can't find Coreldraw!"});
    EXPECT_FALSE(outcome.succeeded);
    // None of the three refused runs wrote anything below the folder.
    EXPECT_EQ(testing_support::FilesBelow(typed), std::vector<std::string>{});
}

TEST_F(CorelInstall, ManualModeTellsTheUserToCloseCorelDrawWhileItsFilesAreHeld) {
    const std::string typed = MakeFolders("Typed\\Programs64");
    // Removing the 10 characters of "Programs64" gives the typed folder with a trailing backslash.
    const std::string corelFolder = typed.substr(0, typed.size() - 10);
    {
        MakeFolders("Typed\\Programs64\\VRXPrograms");
        const win::UniqueFile held = HoldOpen(typed + "\\VRXPrograms\\BeamDraft.exe");
        // Manual mode with row 6 matches the Programs64 folder, so the held file is what causes
        // the refusal.
        Install(InstallType::CorelDraw, 0, 6, corelFolder);
        EXPECT_EQ(messages, std::vector<std::string>{"Please Close CorelDraw, and try to Install!"});
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_FALSE(Exists(corelFolder + "Draw\\GMS"));  // made only after the extraction
    }
    Install(InstallType::CorelDraw, 0, 6, corelFolder);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(Content(corelFolder + "Draw\\GMS\\VRXCorel.gms"), "gms ex64");
}

// Only the 64-bit view holds a key at first. Then a key for the same row is added in the 32-bit
// view.
TEST_F(CorelInstall, EachRowReadsTheViewOfItsEditionAndA64BitRowTriesEveryKeyIn64BitFirst) {
    MakeFolders("Corel32\\Programs");
    MakeFolders("Corel32\\Draw");
    MakeFolders("Corel64\\Programs64");
    MakeFolders("Corel64\\Draw");
    ASSERT_TRUE(view64.Set("Setup\\CorelDRAW Technical Suite 16", "Destination", scratch / "Corel64"));

    // Row 5 ignores a key that only the 64-bit view holds, and creates no GMS folder.
    Install(InstallType::CorelDraw, 1, 5, "");  // the 32-bit row: a 64-bit CorelDRAW cannot load its macro
    EXPECT_EQ(messages, std::vector<std::string>{"Can't find Coreldraw!"});
    EXPECT_FALSE(Exists(scratch / "Corel64\\Draw\\GMS"));

    // The first key of the row, but in the 32-bit view.
    ASSERT_TRUE(view32.Set("Setup\\CorelDRAW Graphics Suite 16", "Destination", scratch / "Corel32"));
    // Row 6 finds its key in the 64-bit view before the 32-bit one, so it installs into Corel64
    // and leaves Corel32 untouched.
    Install(InstallType::CorelDraw, 1, 6, "");
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(Content(scratch / "Corel64\\Draw\\GMS\\VRXCorel.gms"), "gms ex64");
    EXPECT_FALSE(Exists(scratch / "Corel32\\Draw\\GMS"));
}

}  // namespace
}  // namespace plugin_tests
