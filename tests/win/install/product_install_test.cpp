// The install worker with the product type on real folders: a small archive of
// our own, supplied folders beside a stand-in setup folder, and shortcut
// folders of the test's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../common/archive_builder.h"
#include "install/install_command_win32.h"
#include "res/resource.h"
#include "support/answer_probe.h"
#include "support/shell_link_reader.h"
#include "support/temp_folder.h"
#include "win/dialog_win32.h"
#include "win/installation_guard_win32.h"
#include "win/message_box_win32.h"
#include "win/text_win32.h"

namespace {

using testing_support::Exists;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

const std::vector<std::pair<std::string, std::string>> kPayload = {{"LXDriver\\UsbDriver.exe", "serial driver"},
                                                                   {"VRXCad\\acad.lsp", "lisp"},
                                                                   {"VRXCad\\Fonts\\vrx.shx", "cad font"},
                                                                   {"VRXCorel\\VRX.gms", "macro"},
                                                                   {"VRXDriver\\VrxUsb.inf", "usb inf"},
                                                                   {"VRXFonts\\vrx.ttf", "font"},
                                                                   {"VRXPrograms\\BeamDraft.exe", "product"},
                                                                   {"VRXPrograms\\Uninstall.exe", "uninstaller"},
                                                                   {"VrxAi\\VRXPlugin_CS6.aip", "illustrator plug-in"}};

constexpr int kRunWorker = 4000;  // a command row of the test's own

// Runs the installer as a command of a window of ours, and records the
// file-layer errors that end the command instead of showing them.
class RecordingDialog : public win::Dialog {
public:
    explicit RecordingDialog(std::function<void()> task) : win::Dialog(IDD_BUSY, nullptr) {
        OnCommand(kRunWorker, BN_CLICKED, std::move(task));
    }
    void RunAsCommand() { ::SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(kRunWorker, BN_CLICKED), 0); }
    std::vector<std::string> fileErrors;

protected:
    void ReportFileError(const win::FileError& error) override {
        fileErrors.push_back(win::ToUtf8(win::FileErrorText(error)));
    }
};

std::string WithoutBackslash(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

// The product installer with every seam pointing into a scratch folder.
class ProductInstall : public ::testing::Test {
protected:
    void SetUp() override {
        test_archive::ArchiveBuilder builder;
        const test_archive::Bytes archive = builder.AddAll(kPayload).Build();
        WriteBytes(scratch / "Setup.exe", std::string(archive.begin(), archive.end()));
        seams.extractSource = {scratch / "Setup.exe", scratch.MakeFolder("windows")};
        seams.setupFolder = setup;
        seams.shellFolder = [this](int csidl) -> std::optional<std::string> { return csidl == 0 ? desktop : programs; };
        request.type = plan::InstallType::Product;
        request.path = target;  // no trailing backslash
        request.language = texts::LanguageIndex{2};
    }

    // One installation; the message that ended it, if any, joins messages.
    void Install() {
        outcome = install::RunInstaller(request, "BeamDraft", seams);
        if (!outcome.message.empty()) messages.push_back(outcome.message);
    }
    void ChooseLanguage(int row) { request.language = texts::LanguageIndex{row}; }
    std::string Product(const std::string& name) const { return target + "\\BeamDraft\\" + name; }
    std::string Installed(const std::string& name) const { return ReadBytes(Product(name)).value_or("<missing>"); }
    void Supply(const std::string& name, const std::string& bytes) {
        const size_t slash = name.find('\\');
        ::CreateDirectoryA((setup + name.substr(0, slash)).c_str(), nullptr);
        WriteBytes(setup + name, bytes);
    }

    TempFolder scratch;
    const std::string setup = scratch.MakeFolder("dist");
    // Folders as the user types them and as the shell names them: no trailing backslash.
    const std::string target = WithoutBackslash(scratch.MakeFolder("apps"));
    const std::string desktop = WithoutBackslash(scratch.MakeFolder("desktop"));
    const std::string programs = WithoutBackslash(scratch.MakeFolder("programs"));
    install::InstallSeams seams;
    plan::InstallRequest request;
    plan::InstallOutcome outcome;
    std::vector<std::string> messages;
};

TEST_F(ProductInstall, InstallsTheTreeAndASecondRunReplacesEverything) {
    Supply("VRXCfg\\SoftCfg.ini", "[BaseCfg]\r\nLanguage=1\r\nUnit=0\r\n[Laser]\r\nPower=60\r\n");
    Supply("VRXDoc\\Guide.txt", "guide");
    ::CreateDirectoryA((setup + "VRXDoc\\deep").c_str(), nullptr);
    WriteBytes(setup + "VRXDoc\\deep\\Deep.txt", "one level only");
    Supply("VRXRes\\title.ico", "icon");

    Install();
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Installed("VRXPrograms\\BeamDraft.exe"), "product");
    EXPECT_EQ(Installed("VRXFonts\\vrx.ttf"), "font");
    EXPECT_EQ(Installed("VRXDriver\\VrxUsb.inf"), "usb inf");
    EXPECT_FALSE(Exists(Product("LXDriver")));
    // Plug-in folders go; one with a sub-folder stays, emptied of its own files.
    EXPECT_FALSE(Exists(Product("VRXCorel")));
    EXPECT_FALSE(Exists(Product("VRXAi")));
    EXPECT_FALSE(Exists(Product("VRXCad\\acad.lsp")));
    EXPECT_TRUE(Exists(Product("VRXCad\\Fonts\\vrx.shx")));
    EXPECT_EQ(Installed("VRXDoc\\Guide.txt"), "guide");
    EXPECT_FALSE(Exists(Product("VRXDoc\\deep")));
    EXPECT_TRUE(Exists(Product("VRXLanguage")));
    EXPECT_EQ(Installed("VRXCfg\\SoftCfg.ini"), "[BaseCfg]\r\nLanguage=3\r\nUnit=0\r\n[Laser]\r\nPower=60\r\n");

    const std::string executable = Product("VRXPrograms\\BeamDraft.exe");
    for (const std::string& link : {desktop + "\\BeamDraft.lnk", programs + "\\BeamDraft\\BeamDraft.lnk"}) {
        const testing_support::LinkContents contents = testing_support::ReadLink(link);
        EXPECT_EQ(contents.target, executable) << link;
        EXPECT_EQ(contents.description, executable) << link;
        EXPECT_EQ(contents.iconFile, Product("VRXRes\\title.ico")) << link;
    }
    EXPECT_EQ(testing_support::ReadLink(programs + "\\BeamDraft\\Uninstall.lnk").target,
              Product("VRXPrograms\\Uninstall.exe"));

    WriteBytes(executable, "changed");
    WriteBytes(Product("VRXDoc\\Guide.txt"), "changed");
    ::DeleteFileA((desktop + "\\BeamDraft.lnk").c_str());
    ChooseLanguage(0);
    Install();
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(Installed("VRXPrograms\\BeamDraft.exe"), "product");
    EXPECT_EQ(Installed("VRXDoc\\Guide.txt"), "guide");
    EXPECT_EQ(Installed("VRXCfg\\SoftCfg.ini"), "[BaseCfg]\r\nLanguage=1\r\nUnit=0\r\n[Laser]\r\nPower=60\r\n");
    EXPECT_TRUE(Exists(desktop + "\\BeamDraft.lnk"));
}

TEST_F(ProductInstall, APathTheCodePageCannotHoldWritesNothing) {
    request.pathHeld = false;
    ChooseLanguage(0);
    Install();
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(messages, std::vector<std::string>{"错误的文件目录!"});
    EXPECT_FALSE(Exists(target + "\\BeamDraft"));
    EXPECT_FALSE(Exists(desktop + "\\BeamDraft.lnk"));
}

TEST_F(ProductInstall, WithoutSuppliedConfigurationTheSettingsHoldOnlyTheLanguage) {
    request.path = target + "\\";
    ChooseLanguage(1);
    Install();
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(Installed("VRXCfg\\SoftCfg.ini"), "[BaseCfg]\r\nLanguage=2\r\n");
}

TEST_F(ProductInstall, AnUnwritableProductFileStopsBeforeCleaningUpAndShortcuts) {
    Install();
    ::DeleteFileA((desktop + "\\BeamDraft.lnk").c_str());
    testing_support::AddAttributes(Product("VRXPrograms\\BeamDraft.exe"), FILE_ATTRIBUTE_READONLY);
    ChooseLanguage(1);

    Install();
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(messages, std::vector<std::string>{"error! please Close the BeamDraft!"});
    EXPECT_TRUE(Exists(Product("VRXCorel\\VRX.gms")));  // extracted again before the failure, and kept
    EXPECT_FALSE(Exists(desktop + "\\BeamDraft.lnk"));
}

// A typed folder two levels deep that does not exist is made; a level that
// cannot be (a file holds its name) keeps the product-busy message, and the log
// names that folder among the levels that are there.
TEST_F(ProductInstall, MakesATypedFolderThatIsNotThereAndLogsOneThatCannotBeMade) {
    request.path = target + "\\Laser\\Software";
    Install();
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(ReadBytes(target + "\\Laser\\Software\\BeamDraft\\VRXPrograms\\BeamDraft.exe"), "product");

    std::vector<std::string> log;
    seams.log = [&](const std::string& line) { log.push_back(line); };
    WriteBytes(target + "\\file", "a file, not a folder");
    request.path = target + "\\file\\Software";
    Install();
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(messages, std::vector<std::string>{"Can't copy files, error!"});
    const std::string failed = "failed  create folder " + target + "\\file\\ (error 183";
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.rfind(failed, 0) == 0;
    })) << ::testing::PrintToString(log);
    // The levels that are there already are no failure.
    const std::string there = "ok      create folder " + target + "\\";
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line == there; }))
        << ::testing::PrintToString(log);
}

// The ctest fixture makes BeamDraft\VRXCfg\SoftCfg.ini of this folder a
// link to /dev/full, where every write fails as on a full disk.
TEST_F(ProductInstall, AWriteFaultEndsTheCommandNamingTheFile) {
    Supply("VRXCfg\\SoftCfg.ini", "[BaseCfg]\r\nLanguage=1\r\n");
    std::string folder = WRITE_FAULT_FOLDER;
    for (char& c : folder) c = c == '/' ? '\\' : c;
    request.path = folder;
    std::vector<std::string> log;
    seams.log = [&](const std::string& line) { log.push_back(line); };

    RecordingDialog window([this] { Install(); });
    ASSERT_NE(window.CreateModeless(), nullptr);
    window.RunAsCommand();
    ASSERT_EQ(window.fileErrors.size(), 1u);
    const std::string named = folder + "\\BeamDraft\\VRXCfg\\SoftCfg.ini\r\n";
    EXPECT_EQ(window.fileErrors[0].rfind(named, 0), 0u) << window.fileErrors[0];
    EXPECT_GT(window.fileErrors[0].size(), named.size()) << "the system's reason follows the file";
    // The log ends with what the window showed, on one line, and the steps never reached.
    std::string shown = window.fileErrors[0];
    shown.replace(shown.find("\r\n"), 2, " ");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "outcome: stopped, says \"" + shown + "\"");
    EXPECT_NE(std::find(log.begin(), log.end(), "skipped set result"), log.end()) << ::testing::PrintToString(log);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_TRUE(::IsWindow(window.Handle()));
    EXPECT_EQ(ReadBytes(folder + "\\BeamDraft\\VRXPrograms\\BeamDraft.exe"), "product");
}

// A long installation, as a slow disk or a scanner that reads every written
// file makes it: many supplied files, back to back for more than 5 seconds, the
// time after which Windows shows a window that answers nothing as hung.
TEST_F(ProductInstall, AWindowOfTheCommandAnswersThroughoutALongInstallationAndAClickMeanwhileDoesNothing) {
    for (const char* folder : {"VRXDoc\\", "VRXLanguage\\", "VRXRes\\"}) {
        for (int i = 0; i < 300; ++i) Supply(folder + std::to_string(i) + ".dat", "supplied");
    }
    int installations = 0;
    int commands = 0;
    RecordingDialog window([&] {
        ++commands;
        for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 5500;) {
            Install();
            ++installations;
        }
    });
    ASSERT_NE(window.CreateModeless(), nullptr);
    const testing_support::Answers answers = testing_support::AnswersWhile(
        window.Handle(), [&] { window.RunAsCommand(); }, 200,
        [&] { ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kRunWorker, BN_CLICKED), 0); });
    EXPECT_GE(answers.taskMs, 5500u);
    EXPECT_LT(answers.longestWaitMs, 1000u) << installations << " installations";
    EXPECT_GE(answers.duringTask, static_cast<int>(answers.taskMs / 1200));
    EXPECT_EQ(commands, 1);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(Installed("VRXRes\\299.dat"), "supplied");
}

// A log-off asked for in the middle of an installation waits for it: the
// windows refuse while it runs, and accept again once it has completed.
TEST_F(ProductInstall, ASessionEndAskedForMeanwhileIsRefusedAndTheInstallationCompletes) {
    for (int i = 0; i < 600; ++i) Supply("VRXDoc\\" + std::to_string(i) + ".dat", "supplied");
    win::InstallationGuardSeams guardSeams;
    guardSeams.mutexName = L"Local\\BeamDraft install test " + std::to_wstring(::GetCurrentProcessId());
    RecordingDialog window([&] {
        const win::InstallationGuard guard(nullptr, "Installing", {}, guardSeams);
        ASSERT_TRUE(guard.Held());
        Install();
    });
    ASSERT_NE(window.CreateModeless(), nullptr);
    bool asked = false;
    DWORD_PTR answer = TRUE;
    testing_support::AnswersWhile(
        window.Handle(), [&] { window.RunAsCommand(); }, 20,
        [&] {
            asked = ::SendMessageTimeoutW(window.Handle(), WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 30000, &answer) != 0;
        });
    EXPECT_TRUE(asked) << "the installation ended before the question";
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(FALSE));
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(Installed("VRXDoc\\599.dat"), "supplied");
    EXPECT_NE(::SendMessageW(window.Handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
}

TEST_F(ProductInstall, TheLogNamesTheShortcutThatCouldNotBeWrittenWhileTheInstallationSucceeds) {
    std::vector<std::string> log;
    seams.log = [&](const std::string& line) { log.push_back(line); };
    seams.shellFolder = [this](int csidl) -> std::optional<std::string> {
        return csidl == 0 ? scratch / "no desktop" : programs;
    };
    Install();
    EXPECT_TRUE(outcome.succeeded);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "install Product, language row 2, path \"" + target + "\", auto no, version row -1");
    EXPECT_EQ(log.back(), "outcome: succeeded, says \"Install OK!\"");
    const std::string link = "failed  shortcut " + scratch / "no desktop\\BeamDraft.lnk -> ";
    const auto failed =
        std::find_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(link, 0) == 0; });
    ASSERT_NE(failed, log.end()) << ::testing::PrintToString(log);
    EXPECT_NE(failed->find("(error 0x8007"), std::string::npos) << *failed;
}

}  // namespace
