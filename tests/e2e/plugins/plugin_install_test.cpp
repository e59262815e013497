// The three plug-ins installed from the sample distribution through the real
// windows: CorelDRAW and AutoCAD found automatically, Illustrator typed by hand.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "guidriver/find.h"
#include "plan/install_request.h"
#include "plan/profile_file_win32.h"
#include "res/resource.h"
#include "support/folder_levels.h"
#include "support/registry_tree.h"
#include "support/setup_run.h"
#include "support/temp_folder.h"
#include "win/text_win32.h"

namespace {

using guidriver::Duration;
using guidriver::Window;
using plan::InstallType;
using testing_support::RegistryTree;

constexpr Duration kTimeout(60000);

struct LanguageCase {
    int row;
    std::string pathDialogCaption;
    std::string success;
    const char* autoCadStartup;  // the payload's start-up file that becomes acad.lsp
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << "Language row " << c.row; }

std::string Content(const std::string& path) {
    return testing_support::ReadBytes(path).value_or("<missing " + path + ">");
}

std::string Payload(const std::string& entry) { return Content(e2e::WindowsPathOf(E2E_SAMPLE_PAYLOAD) + "\\" + entry); }

// The Type list's row that shows the type.
int RowOf(InstallType type) {
    int row = 0;
    while (plan::InstallTypeOfRow(row) != type) ++row;
    return row;
}

class PluginInstall : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        main_ = run_.WaitForMainWindow(kTimeout);
        main_.Control(IDC_LANGUAGE_LIST).SelectRow(GetParam().row);
    }

    // Folders made level by level below the copy's folder; the path without a trailing backslash.
    std::string MakeFolders(const std::string& relative) const {
        return testing_support::MakeFolderLevels(run_.Copy().Folder(), relative);
    }

    // Install pressed for the type, the path dialog answered with its Auto box as
    // it opens, OK: returns the one message box's text.
    std::string Install(InstallType type, int versionRow, const std::string& path) {
        main_.Control(IDC_TYPE_LIST).SelectRow(RowOf(type));
        main_.Control(IDC_INSTALL).Click();
        Window dialog = guidriver::WaitForWindow(GetParam().pathDialogCaption, run_.Process().Id(), kTimeout);
        if (versionRow >= 0) dialog.Control(IDC_VERSION_LIST).SelectRow(versionRow);
        if (!path.empty()) dialog.Control(IDC_INSTALL_PATH).Type(path);
        dialog.Control(IDOK).Click();
        Window box = guidriver::WaitForMessageBox(run_.Process().Id(), kTimeout);
        const std::string text = box.MessageText();
        box.PressOk();
        box.WaitUntilClosed(kTimeout);
        return text;
    }

    void ExpectSettings(const std::string& programsFolder) const {
        EXPECT_EQ(
            plan::ProfileFile(programsFolder + "\\VRXCfg\\SoftCfg.ini").ReadString("BaseCfg", "Language", "<none>"),
            std::to_string(GetParam().row + 1));
    }

    e2e::SetupRun run_{e2e::SetupCopy::Distribution{E2E_SAMPLE_DIST}};
    Window main_;
};

// Each host found automatically goes through the Auto box; a typed folder goes
// through the path entry once, for Illustrator. The plug-ins typed by hand, and
// every row and view, are the Windows tests' (win/plugins, win/install_dialog).
TEST_P(PluginInstall, CorelDrawFromItsRegistryKey) {
    RegistryTree corel{"Corel", KEY_WOW64_32KEY};
    const std::string programs11 = MakeFolders("Corel11\\Programs");
    MakeFolders("Corel11\\Draw");
    ASSERT_TRUE(corel.Set("Setup\\Corel Graphics Suite 11", "Destination", run_.Copy().Folder() + "Corel11"));
    EXPECT_EQ(Install(InstallType::CorelDraw, 0, ""), GetParam().success);
    EXPECT_EQ(Content(run_.Copy().Folder() + "Corel11\\Draw\\GMS\\VRXCorel.gms"), Payload("VRXCorel\\VRXCorel11.gms"));
    EXPECT_EQ(Content(programs11 + "\\VRXSrtCad64.dll"), Payload("VRXCorel\\VRXSrtCad64.dll"));
    ExpectSettings(programs11);
}

// Registered in a Chinese-named folder, as on most users' machines.
TEST_P(PluginInstall, AutoCadFromTheRegistry) {
    ASSERT_EQ(::GetACP(), 936u);
    RegistryTree autodesk{"Autodesk", KEY_WOW64_64KEY};
    const std::string registered = MakeFolders(win::ToAnsi(win::FromUtf8("欧特克\\AutoCAD 2024 简体中文\\Fonts")));
    const std::string acad2024 = registered.substr(0, registered.size() - 6);
    ASSERT_TRUE(autodesk.Set("AutoCAD\\R24.3\\ACAD-7101:409", "AcadLocation", acad2024));
    EXPECT_EQ(Install(InstallType::AutoCad, -1, ""), GetParam().success);
    EXPECT_EQ(Content(acad2024 + "\\acad.lsp"), Payload(std::string("VRXCad\\") + GetParam().autoCadStartup));
    EXPECT_EQ(Content(acad2024 + "\\Fonts\\gbcbig.shx"), Payload("VRXFonts\\gbcbig.shx"));
    ExpectSettings(acad2024);
}

TEST_P(PluginInstall, IllustratorIntoATypedFolder) {
    const std::string contents = MakeFolders("AI\\Support Files\\Contents\\Windows");
    const std::string plugins = MakeFolders("AI\\Support Files\\Required\\Plug-ins");
    EXPECT_EQ(Install(InstallType::Illustrator, 6, run_.Copy().Folder() + "AI"), GetParam().success);
    EXPECT_EQ(Content(plugins + "\\VRXPlugin_CC2014X64.aip"), Payload("VrxAi\\VRXPlugin_CC2014x64.aip"));
    EXPECT_EQ(Content(contents + "\\VRXPrograms\\BeamDraft.exe"), Payload("VRXPrograms\\BeamDraft.exe"));
    EXPECT_EQ(::GetFileAttributesA((contents + "\\VRXAi").c_str()), INVALID_FILE_ATTRIBUTES);
    ExpectSettings(contents);
}

// One language, other than the one the window opens with: which language gives
// which start-up file and message is the native and Windows tests' matrix.
INSTANTIATE_TEST_SUITE_P(Languages, PluginInstall,
                         ::testing::Values(LanguageCase{2, "Select install path", "Install OK!", "acad_EN.lsp"}));

}  // namespace
