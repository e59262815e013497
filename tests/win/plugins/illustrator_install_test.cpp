// The Illustrator plug-in on real folders.
#include "plugin_fixture.h"

namespace plugin_tests {
namespace {

// Fixture for an Illustrator host tree below the scratch folder; Contents\Windows is made for
// every test, but Required\Plug-ins only when a test asks for it, so a test can leave it out.
class IllustratorInstall : public PluginInstall {
protected:
    void SetUp() override {
        PluginInstall::SetUp();
        // The trailing backslash lets tests append file names to contents directly.
        contents = MakeFolders("AI\\Support Files\\Contents\\Windows") + "\\";
    }
    void MakePluginsFolder() { plugins = MakeFolders("AI\\Support Files\\Required\\Plug-ins") + "\\"; }

    std::string contents;
    std::string plugins;
};

TEST_F(IllustratorInstall, PlacesTheChosenModuleAndClearsEveryOtherOne) {
    MakePluginsFolder();
    // Modules under other version names, in several casings, must all be removed by the install.
    for (const char* stale : {"VRXPlugin_CC2014X64.aip", "VrxPlugin.aip", "VRXPlugin_C3OnlyWin32.aip"}) {
        WriteBytes(plugins + stale, "stale");
    }
    // A plug-in of another vendor must survive the install untouched.
    WriteBytes(plugins + "Other.aip", "another plug-in");
    WriteBytes(contents + "VRXCorel11.gms", "stale macro");

    // A single OK press: no host search (0), version index 2, and the folder given without a
    // trailing backslash.
    Install(InstallType::Illustrator, 0, 2, scratch / "AI");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(outcome.succeeded);
    // FilesBelow upper-cases and sorts its list, so the expected names are upper case and in
    // sorted order.
    EXPECT_EQ(testing_support::FilesBelow(plugins), (std::vector<std::string>{"OTHER.AIP", "VRXPLUGIN_C6X64.AIP"}));
    EXPECT_EQ(Content(plugins + "VRXPlugin_C6X64.aip"), "ai c6 x64");
    EXPECT_EQ(Content(contents + "VRXPrograms\\BeamDraft.exe"), "product");
    EXPECT_EQ(Content(contents + "VRXFonts\\Fs.shx"), "font fs");
    // Archive folders meant for other hosts, and the stale macro left in Contents, must be absent
    // after the install.
    for (const char* gone : {"VRXCad", "VRXCorel", "VRXAi", "LXDriver", "VRXCorel11.gms"}) {
        EXPECT_FALSE(Exists(contents + gone)) << gone;
    }
    // The supplied config says Language=1, so reading 3 here shows the installer rewrites that
    // line rather than copying the file as it is.
    EXPECT_EQ(Content(contents + "VRXCfg\\SoftCfg.ini"), "[BaseCfg]\r\nLanguage=3\r\nUnit=0\r\n");

    // Another version later: the archive spells this module "...x64".
    Install(InstallType::Illustrator, 0, 6, scratch / "AI\\");
    // This time the path ends in a backslash, and the install still succeeds.
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(testing_support::FilesBelow(plugins), (std::vector<std::string>{"OTHER.AIP", "VRXPLUGIN_CC2014X64.AIP"}));
}

// FilesBelow lists files only, so the empty Contents\Windows folder made by SetUp still yields an
// empty list.
TEST_F(IllustratorInstall, WithoutThePlugInsFolderNothingIsWritten) {
    Install(InstallType::Illustrator, 0, 2, scratch / "AI");
    EXPECT_EQ(messages, std::vector<std::string>{"The path is error!"});
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(testing_support::FilesBelow(scratch / "AI"), std::vector<std::string>{});
}

// The message's words in each language are the native tests' (texts).
TEST_F(IllustratorInstall, HeldFilesGiveTheUnpackMessage) {
    MakePluginsFolder();
    MakeFolders("AI\\Support Files\\Contents\\Windows\\VRXPrograms");
    // The open handle stays held until the test ends, so the installer cannot replace the product
    // file while it runs.
    const win::UniqueFile held = HoldOpen(contents + "VRXPrograms\\BeamDraft.exe");
    Install(InstallType::Illustrator, 0, 2, scratch / "AI");
    EXPECT_EQ(messages,
              std::vector<std::string>{
                  "Can't unpack the files into the Illustrator folder, please Close Illustrator, and try to Install!"});
    EXPECT_FALSE(outcome.succeeded);
    // The module is not placed, so a failed unpack stops the install before the plug-in step.
    EXPECT_FALSE(Exists(plugins + "VRXPlugin_C6X64.aip"));
}

}  // namespace
}  // namespace plugin_tests
