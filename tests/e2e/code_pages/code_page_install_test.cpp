// The product installed from a setup folder, and into an install folder, named
// in the machine's ANSI code page: Simplified Chinese (936), Traditional
// Chinese (950) and the UTF-8 option (65001). Each case runs under its own code
// page (WINE_CODE_PAGE) and checks it first. GBK and Big5 names hold
// characters whose second byte is 0x5C, the byte of a backslash.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidriver/find.h"
#include "guidriver/text.h"
#include "res/resource.h"
#include "support/link_file.h"
#include "support/setup_run.h"
#include "support/temp_folder.h"
#include "win/text_win32.h"

namespace {

using guidriver::Duration;
using guidriver::Narrow;
using guidriver::Widen;
using guidriver::Window;

constexpr Duration kTimeout(60000);

struct CodePageCase {
    UINT codePage;
    const char* setupFolder;    // UTF-8
    const char* installFolder;  // UTF-8
    int languageRow;
    const char* pathDialogCaption;  // the Traditional Chinese row shows English texts
    const char* success;
};

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring ShellFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    ::SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE);
    return path;
}

std::vector<std::wstring> Shortcuts() {
    return {ShellFolder(CSIDL_DESKTOP) + L"\\BeamDraft.lnk",
            ShellFolder(CSIDL_PROGRAMS) + L"\\BeamDraft\\BeamDraft.lnk"};
}

void RemoveShortcuts() {
    for (const std::wstring& link : Shortcuts()) ::DeleteFileW(link.c_str());
}

void InstallProduct(const CodePageCase& c) {
    ASSERT_EQ(::GetACP(), c.codePage) << "run under WINE_CODE_PAGE=" << c.codePage;
    testing_support::TempFolder scratch;
    const std::wstring setupFolder = Widen(scratch.Path() + c.setupFolder) + L"\\";
    const std::wstring target = Widen(scratch.Path() + c.installFolder);
    ASSERT_TRUE(::CreateDirectoryW(setupFolder.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryW(target.c_str(), nullptr));
    e2e::CopyTree(Widen(e2e::WindowsPathOf(E2E_SAMPLE_DIST)) + L"\\", setupFolder);
    RemoveShortcuts();
    {
        guidriver::StartedProcess process = guidriver::StartedProcess::Start(Narrow(setupFolder + L"Setup.exe"));
        Window main = guidriver::WaitForAnyWindow(process.Id(), kTimeout);
        main.Control(IDC_LANGUAGE_LIST).SelectRow(c.languageRow);
        main.Control(IDC_INSTALL).Click();
        Window dialog = guidriver::WaitForWindow(c.pathDialogCaption, process.Id(), kTimeout);
        dialog.Control(IDC_INSTALL_PATH).Type(Narrow(target));
        dialog.Control(IDOK).Click();
        Window box = guidriver::WaitForMessageBox(process.Id(), kTimeout);
        EXPECT_EQ(box.MessageText(), c.success);
        box.PressOk();
        box.WaitUntilClosed(kTimeout);
    }

    const std::wstring product = target + L"\\BeamDraft\\";
    for (const wchar_t* file : {L"VRXPrograms\\BeamDraft.exe", L"VRXFonts", L"VRXDriver", L"VRXDoc", L"VRXLanguage",
                                L"VRXRes\\title.ico", L"VRXCfg\\SoftCfg.ini"}) {
        EXPECT_TRUE(Exists(product + file)) << Narrow(product + file);
    }
    wchar_t language[16] = {};
    ::GetPrivateProfileStringW(L"BaseCfg", L"Language", L"<none>", language, 16,
                               (product + L"VRXCfg\\SoftCfg.ini").c_str());
    EXPECT_EQ(std::wstring(language), std::to_wstring(c.languageRow + 1));
    for (const std::wstring& link : Shortcuts()) {
        const auto contents = testing_support::LoadLink(win::ToAnsi(link));
        ASSERT_TRUE(contents.has_value()) << Narrow(link);
        EXPECT_EQ(contents->target, win::ToAnsi(product + L"VRXPrograms\\BeamDraft.exe")) << Narrow(link);
    }
    RemoveShortcuts();

    const std::string log = e2e::NewestRunLog();
    EXPECT_NE(log.find("setup folder: " + Narrow(setupFolder.substr(0, setupFolder.size() - 1))), std::string::npos)
        << log;
    EXPECT_NE(log.find("path \"" + Narrow(target) + "\""), std::string::npos) << log;
    EXPECT_NE(log.find(Narrow(product + L"VRXPrograms")), std::string::npos) << log;
    EXPECT_NE(log.find("outcome: succeeded"), std::string::npos) << log;
}

// 乗 and 俓 end in 0x5C in GBK.
TEST(CodePage, SimplifiedChinese936) {
    InstallProduct({936, "激光安装乗", "雕刻软件俓", 0, "选择安装目录", "安装成功!"});
}

// 功 and 許 end in 0x5C in Big5.
TEST(CodePage, TraditionalChinese950) {
    InstallProduct({950, "雷射安裝功", "許可軟體", 1, "Select install path", "Install OK!"});
}

// Hangul, Chinese, Devanagari and Cyrillic together: no legacy code page holds them.
TEST(CodePage, Utf8_65001) {
    InstallProduct({65001, "설치 安装 स्थापना", "Установка स्थापना 安装", 2, "Select install path", "Install OK!"});
}

}  // namespace
