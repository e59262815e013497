// A download damaged in one byte, and a download the program cannot read
// because the code page cannot name its folder: both commands say which, in the
// chosen language, before any other window opens, so nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidriver/find.h"
#include "res/resource.h"
#include "support/setup_run.h"
#include "support/temp_folder.h"
#include "win/installation_guard_win32.h"
#include "win/text_win32.h"
#include "win/unique_resource_win32.h"

namespace {

using guidriver::Duration;
using guidriver::Window;

constexpr Duration kTimeout(60000);
constexpr char kUnheldEnglish[] =
    "The path of the Setup's folder has characters this system cannot read. Please move Setup.exe and all its "
    "folders to a folder such as C:\\BeamDraft Setup, and run it again!";

struct Command {
    int languageRow;
    int button;
    std::string message;
};

// Presses each command's button in its language and reads the one message box it opens.
void ExpectOnlyMessages(guidriver::StartedProcess& process, Window& main, const std::vector<Command>& commands) {
    const DWORD pid = process.Id();
    for (const Command& command : commands) {
        main.Control(IDC_LANGUAGE_LIST).SelectRow(command.languageRow);
        main.Control(command.button).Click();
        Window box = guidriver::WaitForMessageBox(pid, kTimeout);
        EXPECT_EQ(box.MessageText(), command.message);
        EXPECT_EQ(guidriver::TopLevelWindows(pid).size(), 2u) << "only the main window and the message";
        box.PressOk();
        box.WaitUntilClosed(kTimeout);
    }
}

TEST(DamagedSetup, InstallAndTheUsbDriverSayTheSetupIsDamagedAndOpenNothingElse) {
    const std::string sample = testing_support::WindowsPathOf(E2E_SAMPLE_DIST) + "\\Setup.exe";
    std::string image = testing_support::ReadBytes(sample).value_or(std::string());
    ASSERT_GT(image.size(), 4096u) << sample;
    const size_t inArchive = image.size() - 4096;  // the archive runs to the end of an unsigned copy
    image[inArchive] = static_cast<char>(image[inArchive] ^ 0x01);
    testing_support::TempFolder scratch;
    testing_support::WriteBytes(scratch / "Setup.exe", image);

    e2e::SetupRun run(scratch / "Setup.exe", std::nullopt);
    Window main = run.WaitForMainWindow(kTimeout);
    ExpectOnlyMessages(run.Process(), main,
                       {{0, IDC_INSTALL, "安装程序已损坏,请重新下载!"},
                        {2, IDC_USB_DRIVER, "The Setup is damaged, please download it again!"}});
    // The log names each command before its refusal, and the message it showed.
    const std::string log = e2e::NewestRunLog();
    const size_t install = log.find("command: install Product, language row 0");
    const size_t installRefused = log.find("outcome: stopped, says \"安装程序已损坏,请重新下载!\"");
    const size_t driver = log.find("command: install the USB driver, language row 2");
    const size_t driverRefused = log.find("outcome: stopped, says \"The Setup is damaged, please download it again!\"");
    EXPECT_LT(install, installRefused) << log;
    EXPECT_LT(installRefused, driver) << log;
    EXPECT_LT(driver, driverRefused) << log;
    EXPECT_NE(driverRefused, std::string::npos) << log;
}

// Hangul and Devanagari lie outside the Simplified Chinese code page. The
// distribution says English: its SetupCfg.ini is read through the wide API,
// so the window and the first message start in English.
TEST(UnreadableSetupFolder, BothCommandsSayWhereToMoveTheSetupInTheDistributionsLanguage) {
    ASSERT_EQ(::GetACP(), 936u) << "the folder's name must lie outside the code page";
    testing_support::TempFolder scratch;
    const std::wstring folder = win::FromAnsi(scratch.Path()) + L"\xB808\xC774\xC800 \x0932\x0947\x091C\x0930";
    const std::wstring setup = folder + L"\\Setup.exe";
    const std::wstring config = folder + L"\\SetupCfg.ini";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(::CopyFileW(win::FromAnsi(testing_support::WindowsPathOf(E2E_SAMPLE_DIST) + "\\Setup.exe").c_str(),
                            setup.c_str(), TRUE));
    ASSERT_TRUE(::WritePrivateProfileStringW(L"SetupCfg", L"Language", L"3", config.c_str()));
    {
        guidriver::StartedProcess process = guidriver::StartedProcess::Start(win::ToUtf8(setup));
        Window main = guidriver::WaitForAnyWindow(process.Id(), kTimeout);
        EXPECT_EQ(main.Control(IDC_LANGUAGE_LIST).SelectedRow(), 2);
        main.Control(IDC_INSTALL).Click();
        Window box = guidriver::WaitForMessageBox(process.Id(), kTimeout);
        EXPECT_EQ(box.MessageText(), kUnheldEnglish);
        box.PressOk();
        box.WaitUntilClosed(kTimeout);
        ExpectOnlyMessages(process, main,
                           {{0, IDC_INSTALL,
                             "安装程序所在文件夹的路径含有本系统无法识别的字符,请将Setup.exe及其所有文件夹"
                             "移到路径只含英文字母的文件夹(如C:\\BeamDraft Setup),然后再运行!"},
                            {2, IDC_USB_DRIVER, kUnheldEnglish}});
    }
    ::DeleteFileW(setup.c_str());
    ::DeleteFileW(config.c_str());
    ::RemoveDirectoryW(folder.c_str());
}

// Another Setup.exe installs now (the test holds its mutex): neither command
// waits or writes, each says so. A session end asked for meanwhile is
// accepted: no installation of this program runs.
TEST(AnotherSetupRunning, BothCommandsSaySoAndWriteNothing) {
    const win::UniqueHandle other(::CreateMutexW(nullptr, TRUE, win::kInstallationMutexName));
    ASSERT_TRUE(other) << ::GetLastError();
    e2e::SetupRun run(e2e::SetupCopy::Distribution{E2E_SAMPLE_DIST});
    Window main = run.WaitForMainWindow(kTimeout);
    DWORD_PTR answer = FALSE;
    ASSERT_NE(::SendMessageTimeoutW(main.Handle(), WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 30000, &answer), 0);
    EXPECT_NE(answer, static_cast<DWORD_PTR>(FALSE));

    main.Control(IDC_LANGUAGE_LIST).SelectRow(0);
    main.Control(IDC_INSTALL).Click();
    Window dialog = guidriver::WaitForWindow("选择安装目录", run.Process().Id(), kTimeout);
    const std::string target = run.Copy().Folder() + "target";
    dialog.Control(IDC_INSTALL_PATH).Type(target);
    dialog.Control(IDOK).Click();
    Window box = guidriver::WaitForMessageBox(run.Process().Id(), kTimeout);
    EXPECT_EQ(box.MessageText(), "另一个安装程序正在运行,请在它结束后再试!");
    box.PressOk();
    box.WaitUntilClosed(kTimeout);
    EXPECT_FALSE(testing_support::Exists(target));
    ExpectOnlyMessages(run.Process(), main,
                       {{2, IDC_USB_DRIVER, "Another Setup is running, please try again after it ends!"}});
}

}  // namespace
