/*
 * Collects the install request in a dialog. The constructor stores the type and language and binds
 * the Auto, OK and Browse handlers. OnInitDialog then sets the starting path, the texts, the
 * version list and the control states, in that order. OK reads the path box as wide text and keeps
 * both an exact ANSI form and a UTF-8 form. It also records the selected version row and the Auto
 * box, then closes the dialog. Browse replaces the path box's text with the folder the shell
 * returns.
 */
#include "install/install_path_dialog_win32.h"

#include "install/folder_browser_win32.h"
#include "install/install_path_choices.h"
#include "res/resource.h"
#include "win/text_win32.h"

namespace install {

namespace {

// Only file-system folders can be chosen, and the browser's callback fills the status line with
// the selected path.
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;

// The path box is read through the wide API and converted to the ANSI code
// page here only, typed or browsed alike.
std::wstring WideText(HWND control) {
    // One extra character leaves room for the terminator. GetWindowTextW returns the count without
    // it, and the resize drops it; for example, "C:\X" has length 4, a buffer of 5, and ends as 4
    // characters.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

InstallPathDialog::InstallPathDialog(HWND owner, plan::InstallType type, texts::LanguageIndex language)
    : win::Dialog(IDD_INSTALL_PATH, owner) {
    request_.type = type;
    request_.language = language;
    // Handlers are bound here, before the window exists, so they are in place for the first click.
    OnCommand(IDC_AUTO_INSTALL, BN_CLICKED, [this] { OnAutoClicked(); });
    OnCommand(IDOK, BN_CLICKED, [this] { OnOk(); });
    OnCommand(IDC_BROWSE, BN_CLICKED, [this] { OnBrowse(); });
}

bool InstallPathDialog::OnInitDialog() {
    // The starting path is written before ApplyStates, which may disable the box while it still
    // shows the text.
    SetItemText(IDC_INSTALL_PATH, win::FromAnsi(kInitialInstallPath));
    ApplyTexts();
    FillVersionList();
    ApplyStates();
    return true;
}

void InstallPathDialog::ApplyTexts() {
    const texts::InstallPathTexts texts = texts::InstallPathTextsFor(request_.language, VersionLabelFor(request_.type));
    SetItemText(IDC_VERSION_LABEL, win::FromUtf8(texts.versionLabel));
    SetCaption(win::FromUtf8(texts.caption));
    SetItemText(IDC_AUTO_INSTALL, win::FromUtf8(texts.autoInstall));
    SetItemText(IDC_PATH_LABEL, win::FromUtf8(texts.pathLabel));
    SetItemText(IDC_BROWSE, win::FromUtf8(texts.browse));
    SetItemText(IDOK, win::FromUtf8(texts.ok));
    SetItemText(IDCANCEL, win::FromUtf8(texts.cancel));
}

void InstallPathDialog::FillVersionList() {
    const VersionChoice choice = VersionChoiceFor(request_.type);
    HWND list = Item(IDC_VERSION_LIST);
    for (const char* row : choice.rows) {
        ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win::FromUtf8(row).c_str()));
    }
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(choice.defaultRow), 0);
    SetItemText(IDC_PATH_EXAMPLE, win::FromUtf8(choice.example));
}

void InstallPathDialog::ApplyStates() {
    const InstallPathStates states = InstallPathStatesFor(request_.type);
    ::CheckDlgButton(Handle(), IDC_AUTO_INSTALL, states.autoChecked ? BST_CHECKED : BST_UNCHECKED);
    ::EnableWindow(Item(IDC_AUTO_INSTALL), states.autoEnabled ? TRUE : FALSE);
    // With Auto checked the path box and Browse start disabled; with it unchecked they start
    // enabled.
    EnablePathEntry(PathEntryEnabled(states.autoChecked));
    ::EnableWindow(Item(IDC_VERSION_LIST), states.versionListEnabled ? TRUE : FALSE);
}

void InstallPathDialog::EnablePathEntry(bool enabled) const {
    ::EnableWindow(Item(IDC_INSTALL_PATH), enabled ? TRUE : FALSE);
    ::EnableWindow(Item(IDC_BROWSE), enabled ? TRUE : FALSE);
}

bool InstallPathDialog::AutoChecked() const { return ::IsDlgButtonChecked(Handle(), IDC_AUTO_INSTALL) == BST_CHECKED; }

void InstallPathDialog::OnAutoClicked() {
    EnablePathEntry(PathEntryEnabled(AutoChecked()));
    // Types whose version list starts disabled have it disabled again here.
    if (!InstallPathStatesFor(request_.type).versionListEnabled) ::EnableWindow(Item(IDC_VERSION_LIST), FALSE);
}

void InstallPathDialog::OnOk() {
    const std::wstring typed = WideText(Item(IDC_INSTALL_PATH));
    // ToAnsiExact gives nothing when the text has characters the ANSI code page lacks. In that
    // case the path is empty and pathHeld is false, while typedPath still keeps the UTF-8 text.
    const std::optional<std::string> path = win::ToAnsiExact(typed);
    request_.path = path.value_or(std::string());
    request_.typedPath = win::ToUtf8(typed);
    request_.pathHeld = path.has_value();
    // CB_GETCURSEL returns CB_ERR, which is -1, when no row is selected.
    request_.versionIndex = static_cast<int>(::SendMessageW(Item(IDC_VERSION_LIST), CB_GETCURSEL, 0, 0));
    request_.findHost = AutoChecked();
    EndModal(IDOK);
}

void InstallPathDialog::OnBrowse() {
    // A null root lets the browse start at the shell's top, and each click makes a fresh browser.
    FolderBrowser browser(Handle(), nullptr, IDS_SELECT_INSTALL_PATH);
    browser.SetFlags(kBrowseFlags);
    browser.SetInitialFolder("");
    // A cancelled browse leaves the path box as it was.
    if (browser.Browse()) SetItemText(IDC_INSTALL_PATH, browser.Path());
}

}  // namespace install
