/*
 * Runs the setup's main window. The constructor binds the controls to their handlers. On opening,
 * the window adds an About item to the system menu, sets its icon, applies its texts and fills the
 * Type and Language lists. The Install and USB driver buttons each log the command and check the
 * payload before handing over to the install or driver code, reading the language afresh from the
 * list every time. Seams passed in replace the message boxes and folders; empty ones fall back to
 * message boxes over this window and the program's own folder. OnMessage covers the About command,
 * drawing the icon while minimised, and the drag icon.
 */
#include "app/main_dialog_win32.h"

#include "app/payload_check_win32.h"
#include "app/setup_config.h"
#include "driver/driver_command_win32.h"
#include "payload/extract_win32.h"
#include "texts/message_set.h"
#include "texts/window_texts.h"
#include "win/file_win32.h"
#include "win/installation_guard_win32.h"
#include "win/text_win32.h"
#include "win/wait_cursor_win32.h"

namespace app {
namespace {

void AppendRow(HWND list, const std::wstring& text) {
    ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

MainDialog::MainDialog(CommandSeams seams)
    : win::Dialog(IDD_MAIN, nullptr), seams_(std::move(seams)),
      icon_(::LoadIconW(win::ResourceModule(), MAKEINTRESOURCEW(IDR_MAINFRAME))) {
    OnCommand(IDC_LANGUAGE_LIST, CBN_SELCHANGE, [this] { OnLanguageChanged(); });
    OnCommand(IDC_INSTALL, BN_CLICKED, [this] { OnInstall(); });
    OnCommand(IDC_USB_DRIVER, BN_CLICKED, [this] { OnUsbDriver(); });
    // The hidden driver button runs the same handler as the visible one.
    OnCommand(IDC_DRIVER_HIDDEN, BN_CLICKED, [this] { OnUsbDriver(); });
}

bool MainDialog::OnInitDialog() {
    AddAboutItem();
    ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    // The Language list is still empty at this point, so the start texts come from languageCode_,
    // not from Language().
    ApplyTexts(texts::IsChinese(languageCode_));
    FillTypeList();
    // Selects the row of languageCode_, so the list agrees with the texts just applied.
    FillLanguageList();
    return true;
}

void MainDialog::AddAboutItem() {
    HMENU systemMenu = ::GetSystemMenu(Handle(), FALSE);
    if (systemMenu == nullptr) return;
    std::wstring text = win::LoadResourceString(IDS_ABOUTBOX);
    // Without the string resource, neither the separator nor the item is added.
    if (text.empty()) return;
    ::AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, text.c_str());
}

void MainDialog::ApplyTexts(bool chinese) {
    const texts::MainWindowTexts& texts = texts::MainWindowTextsFor(chinese);
    SetCaption(win::FromUtf8(texts.caption));
    SetItemText(IDC_TYPE_LABEL, win::FromUtf8(texts.typeLabel));
    SetItemText(IDC_LANGUAGE_LABEL, win::FromUtf8(texts.languageLabel));
    SetItemText(IDC_INSTALL, win::FromUtf8(texts.installButton));
    SetItemText(IDC_USB_DRIVER, win::FromUtf8(texts.usbDriverButton));
}

void MainDialog::FillTypeList() {
    HWND list = Item(IDC_TYPE_LIST);
    // Row 0 is the product; the plugin rows follow, and InstallTypeOfRow maps these row numbers
    // back to types.
    AppendRow(list, win::FromAnsi(productName_));  // the name comes from an ANSI profile file
    for (const char* row : texts::kPluginTypeRows) AppendRow(list, win::FromUtf8(row));
    ::SendMessageW(list, CB_SETCURSEL, 0, 0);
}

void MainDialog::FillLanguageList() {
    HWND list = Item(IDC_LANGUAGE_LIST);
    for (const char* row : texts::kLanguageRows) AppendRow(list, win::FromUtf8(row));
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(texts::LanguageIndexOf(languageCode_).row), 0);
}

int MainDialog::SelectedRow(int listId) const {
    return static_cast<int>(::SendMessageW(Item(listId), CB_GETCURSEL, 0, 0));
}

// Only the texts change; both lists keep their rows and selections.
void MainDialog::OnLanguageChanged() { ApplyTexts(texts::IsChinese(Language())); }

void MainDialog::OnInstall() {
    // The Type list holds exactly the install types, so a row always names one.
    const std::optional<plan::InstallType> type = plan::InstallTypeOfRow(SelectedRow(IDC_TYPE_LIST));
    // Nothing happens when the selected row names no type.
    if (!type) return;
    // Copied, so that filling in the setup folder below leaves seams_ as it was given.
    install::InstallSeams seams = seams_.install;
    plan::Note(seams.log, plan::CommandLine(*type, Language()));
    if (seams.setupFolder.empty()) seams.setupFolder = SetupFolderOf(win::OwnExecutablePath(), win::AnsiLeadByte);
    const win::MessageSink show = seams_.showMessage ? seams_.showMessage : win::MessageBoxesOver(Handle());
    // The command is logged before the check, so a refused run still records what was asked for.
    if (!PayloadIntact(seams.extractSource, Language(), show, seams.log)) return;
    install::RunInstallCommand(Handle(), *type, Language(), productName_, seams, show);
}

void MainDialog::OnUsbDriver() {
    const win::MessageSink show =
        seams_.driver.showMessage ? seams_.driver.showMessage : win::MessageBoxesOver(Handle());
    const texts::MessageSet& messages = texts::MessageSetFor(Language());
    plan::Note(seams_.driver.log, plan::DriverCommandLine(Language()));
    // The guard lives until the function returns, so it covers both the payload check and the
    // driver command.
    win::InstallationGuard guard(Handle(), messages.installationRunning, seams_.driver.log);
    if (!guard.Held()) {
        plan::Note(seams_.driver.log, plan::OutcomeLine({false, messages.anotherSetupRunning}, {}));
        show(messages.anotherSetupRunning);
        return;
    }
    if (!PayloadIntact(seams_.driver.extractSource, Language(), show, seams_.driver.log)) return;
    driver::RunDriverCommand(Handle(), Language(), seams_.driver);
}

INT_PTR MainDialog::OnMessage(UINT message, WPARAM wParam, LPARAM, bool& handled) {
    switch (message) {
    case WM_SYSCOMMAND: handled = OnSysCommand(wParam); return 0;
    case WM_PAINT: handled = PaintMinimised(); return 0;
    case WM_QUERYDRAGICON: handled = true; return reinterpret_cast<INT_PTR>(icon_);
    default: return 0;
    }
}

bool MainDialog::OnSysCommand(WPARAM command) {
    // The low four bits of a system command are used by the system, so they are masked off before
    // comparing.
    if ((command & 0xFFF0) != IDM_ABOUTBOX) return false;
    win::Dialog about(IDD_ABOUTBOX, Handle());
    about.RunModal();
    return true;
}

bool MainDialog::PaintMinimised() {
    if (!::IsIconic(Handle())) return false;
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(Handle(), &paint);
    ::SendMessageW(Handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    ::GetClientRect(Handle(), &client);
    // Centres the icon; with a client 100 wide and a 32-pixel icon, x = (100 - 32 + 1) / 2 = 34.
    int x = (client.right - client.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (client.bottom - client.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(dc, x, y, icon_);
    ::EndPaint(Handle(), &paint);
    return true;
}

}  // namespace app
