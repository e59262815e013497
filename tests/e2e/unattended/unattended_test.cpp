// Setup.exe started with switches, as a deployment tool starts it: no window
// and no message, the outcome in the exit code (read with GetExitCodeProcess,
// all 32 bits of it) and in the log.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidriver/find.h"
#include "guidriver/text.h"
#include "plan/profile_file_win32.h"
#include "support/folder_levels.h"
#include "support/link_file.h"
#include "support/registry_tree.h"
#include "support/setup_run.h"
#include "support/temp_folder.h"
#include "win/installation_guard_win32.h"
#include "win/unique_resource_win32.h"

namespace {

using guidriver::Duration;
using testing_support::Exists;
using testing_support::ReadBytes;

// The limit used by RunAnsweringTheUsage, both for the usage box to appear and for the process to
// exit.
constexpr Duration kTimeout(120000);

// On failure the buffer stays zeroed and the result is empty, so any path built from it becomes a
// relative name starting with a backslash.
std::string ShellFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    ::SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE);
    return guidriver::Narrow(path);
}

class Unattended : public ::testing::Test {
protected:
    // Removes the shortcut from both desktops after every test, because installs write outside the
    // scratch folder; a missing link only makes DeleteFileA fail, which is ignored.
    void TearDown() override {
        for (int csidl : {CSIDL_DESKTOP, CSIDL_COMMON_DESKTOPDIRECTORY}) {
            ::DeleteFileA((ShellFolder(csidl) + "\\BeamDraft.lnk").c_str());
        }
    }

    // Runs the copy with these arguments; the exit code, and no window meanwhile.
    DWORD Run(const std::string& arguments) {
        guidriver::StartedProcess process =
            guidriver::StartedProcess::Start(copy_.ExePath(), copy_.Folder(), arguments);
        std::optional<DWORD> exit;
        // Waits in slices of 50 and checks between them that no top-level window of the process is
        // visible. There is no overall limit, so the loop lasts until the process exits.
        while (!(exit = process.WaitForExit(Duration(50)))) {
            for (const guidriver::Window& window : guidriver::TopLevelWindows(process.Id())) {
                EXPECT_FALSE(window.IsVisible())
                    << arguments << ": \"" << window.Text() << "\" of class " << window.ClassName();
            }
        }
        return *exit;
    }
    // Runs with the arguments and answers the one message box it shows; the exit code.
    DWORD RunAnsweringTheUsage(const std::string& arguments, std::string& usage) {
        guidriver::StartedProcess process =
            guidriver::StartedProcess::Start(copy_.ExePath(), copy_.Folder(), arguments);
        guidriver::Window box = guidriver::WaitForMessageBox(process.Id(), kTimeout);
        usage = box.MessageText();
        box.PressOk();
        // A process still running after the timeout yields STILL_ACTIVE as its code, so the test's
        // comparison fails instead of the test hanging.
        return process.WaitForExit(kTimeout).value_or(STILL_ACTIVE);
    }

    std::string Folder(const std::string& name) const { return copy_.Folder() + name; }
    // Reads the file that LogSwitch names; a run without that switch leaves no file, and the
    // placeholder then shows up in failure messages.
    std::string Log() const { return ReadBytes(Folder("setup.log")).value_or("<no log>"); }
    // The quotes keep a path with spaces as one argument, and the leading space separates it from
    // the switches before it.
    std::string LogSwitch() const { return " \"/log=" + Folder("setup.log") + "\""; }

    // Each test gets a fresh copy of the sample distribution in a scratch folder of its own.
    e2e::SetupCopy copy_{e2e::SetupCopy::Distribution{E2E_SAMPLE_DIST}};
};

TEST_F(Unattended, TheProductInstallsIntoAFolderTwoLevelsDeepWithTheGivenLanguage) {
    const std::string target = Folder("Laser Tools\\Software");
    EXPECT_EQ(Run("/quiet /type=product /lang=3 \"/dir=" + target + "\"" + LogSwitch()), 0u) << Log();
    // The product is installed into a fixed subfolder below the chosen target, not into the target
    // itself.
    const std::string product = target + "\\BeamDraft\\";
    EXPECT_TRUE(Exists(product + "VRXPrograms\\BeamDraft.exe"));
    EXPECT_EQ(plan::ProfileFile(product + "VRXCfg\\SoftCfg.ini").ReadString("BaseCfg", "Language", "<none>"), "3");
    const auto link = testing_support::LoadLink(ShellFolder(CSIDL_DESKTOP) + "\\BeamDraft.lnk");
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->target, product + "VRXPrograms\\BeamDraft.exe");
    const std::string log = Log();
    // The switch /lang=3 must appear in the log as row 2.
    EXPECT_NE(log.find("command: install Product, language row 2"), std::string::npos) << log;
    EXPECT_NE(log.find("outcome: succeeded, says \"Install OK!\""), std::string::npos) << log;
}

TEST_F(Unattended, AFailedInstallationExits1603AndTheLogSaysWhichMessage) {
    const std::string target = Folder("apps");
    // The first install puts the program in place; making it read-only then makes the second
    // install fail when it overwrites it.
    ASSERT_EQ(Run("/quiet /type=product /lang=1 \"/dir=" + target + "\""), 0u);
    ASSERT_TRUE(
        ::SetFileAttributesA((target + "\\BeamDraft\\VRXPrograms\\BeamDraft.exe").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(Run("/quiet /type=product /lang=1 \"/dir=" + target + "\"" + LogSwitch()), 1603u);
    EXPECT_NE(Log().find("outcome: stopped, says \"安装失败! 关闭正在运行的BeamDraft后重试\""), std::string::npos)
        << Log();
}

TEST_F(Unattended, AllUsersPutsTheShortcutsOnTheCommonDesktop) {
    ASSERT_EQ(Run("/quiet /type=product /allusers \"/dir=" + Folder("apps") + "\""), 0u);
    EXPECT_TRUE(Exists(ShellFolder(CSIDL_COMMON_DESKTOPDIRECTORY) + "\\BeamDraft.lnk"));
    EXPECT_FALSE(Exists(ShellFolder(CSIDL_DESKTOP) + "\\BeamDraft.lnk"));
}

TEST_F(Unattended, EachPlugInInstallsQuietly) {
    // Registry entries go into the 32-bit view for the first host and the 64-bit view for the
    // second, so each plug-in's lookup finds the install folder made below the scratch folder.
    testing_support::RegistryTree corel{"Corel", KEY_WOW64_32KEY};
    const std::string programs = testing_support::MakeFolderLevels(copy_.Folder(), "Corel11\\Programs");
    testing_support::MakeFolderLevels(copy_.Folder(), "Corel11\\Draw");
    ASSERT_TRUE(corel.Set("Setup\\Corel Graphics Suite 11", "Destination", Folder("Corel11")));
    EXPECT_EQ(Run("/quiet /type=coreldraw \"/version=coreldraw 11\""), 0u);
    EXPECT_TRUE(Exists(Folder("Corel11\\Draw\\GMS\\VRXCorel.gms")));

    testing_support::RegistryTree autodesk{"Autodesk", KEY_WOW64_64KEY};
    const std::string fonts = testing_support::MakeFolderLevels(copy_.Folder(), "Acad\\Fonts");
    ASSERT_TRUE(autodesk.Set("AutoCAD\\R24.3\\ACAD-7101:409", "AcadLocation", Folder("Acad")));
    EXPECT_EQ(Run("/quiet /type=autocad /auto"), 0u);
    EXPECT_TRUE(Exists(Folder("Acad\\acad.lsp")));

    testing_support::MakeFolderLevels(copy_.Folder(), "AI\\Support Files\\Contents\\Windows");
    const std::string plugins =
        testing_support::MakeFolderLevels(copy_.Folder(), "AI\\Support Files\\Required\\Plug-ins");
    // This third plug-in gets no registry entry; its folder comes only from /dir.
    EXPECT_EQ(Run("/quiet /type=illustrator \"/version=CC 2014(64BIT)\" \"/dir=" + Folder("AI") + "\""), 0u);
    EXPECT_TRUE(Exists(plugins + "\\VRXPlugin_CC2014X64.aip"));
}

TEST_F(Unattended, TheUsbDriverRunsBothInstallersWithoutItsWindow) {
    const std::string system = ShellFolder(CSIDL_SYSTEM) + "\\";
    EXPECT_EQ(Run("/quiet /type=usbdriver" + LogSwitch()), 0u) << Log();
    // The log pads the status word to a fixed width before the command it ran.
    EXPECT_NE(Log().find("ok      start " + system + "VRXDriver\\InstallDriver.exe"), std::string::npos) << Log();
    EXPECT_NE(Log().find("outcome: succeeded"), std::string::npos) << Log();
    // What the run leaves below the system and Windows folders.
    testing_support::RemoveTree(system + "LXDriver\\");
    testing_support::RemoveTree(system + "VRXDriver\\");
    for (const char* staged : {"WdfCoInstaller01011.dll", "winusbcoinstaller2.dll"}) {
        ::DeleteFileA((system + staged).c_str());
    }
    for (const char* staged : {"\\inf\\Usbvcommtp.inf", "\\inf\\Usbvcommtp.cat"}) {
        ::DeleteFileA((ShellFolder(CSIDL_WINDOWS) + staged).c_str());
    }
}

TEST_F(Unattended, AnotherSetupRunningExits1618AndWritesNothing) {
    // Creating the named installation mutex as its owner makes the copy see another setup running;
    // the handle releases it when the test ends.
    const win::UniqueHandle other(::CreateMutexW(nullptr, TRUE, win::kInstallationMutexName));
    ASSERT_TRUE(other);
    EXPECT_EQ(Run("/quiet /type=product /lang=3 \"/dir=" + Folder("apps") + "\"" + LogSwitch()), 1618u);
    EXPECT_FALSE(Exists(Folder("apps")));
    EXPECT_NE(Log().find("Another Setup is running"), std::string::npos) << Log();
}

TEST_F(Unattended, ACommandLineNotUnderstoodExits1639AndShowsTheUsageOnlyWithoutQuiet) {
    // An unknown switch and a version value that is not accepted both count as not understood.
    EXPECT_EQ(Run("/quiet /type=product /bogus"), 1639u);
    EXPECT_EQ(Run("/quiet /type=product /version=CS5"), 1639u);
    std::string usage;
    EXPECT_EQ(RunAnsweringTheUsage("/type=product", usage), 1639u);
    EXPECT_NE(usage.find("/quiet"), std::string::npos) << usage;
    // With /? the usage box appears and the run exits 0 even with /bogus present, and the usage
    // text lists the 1639 code.
    EXPECT_EQ(RunAnsweringTheUsage("/quiet /bogus /?", usage), 0u);
    EXPECT_NE(usage.find("1639"), std::string::npos) << usage;
}

}  // namespace
