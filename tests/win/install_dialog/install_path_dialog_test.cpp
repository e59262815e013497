/*
 * Drives the install path dialog as a live modeless window and checks, through Win32 calls on its
 * controls, what it shows and what request it returns. A subclass creates the dialog without its
 * modal loop, reads captions, combo box rows and enabled and checked states, and acts by clicking
 * the check box, setting the path edit's text, picking a combo row and sending OK. Tests compare
 * the results with expected rows shared with other tests and with Request() after OK. SendMessageW
 * on the window's own thread runs its procedure before returning, so each check sees the effect of
 * the step before it.
 */
#include "install/install_path_dialog_win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../common/install_path_rows.h"
#include "install/install_path_choices.h"
#include "res/resource.h"
#include "texts/window_texts.h"
#include "win/text_win32.h"

namespace install {
namespace {

using expected_rows::kCorelDrawExample;
using expected_rows::kCorelDrawVersions;
using expected_rows::kIllustratorExample;
using expected_rows::kIllustratorVersions;
using expected_rows::Rows;

// Reads at most 255 UTF-16 units plus the terminator, so longer text is cut; a failed read leaves
// the zeroed buffer and gives an empty string.
std::string WindowText(HWND hwnd) {
    wchar_t text[256] = {};
    ::GetWindowTextW(hwnd, text, 256);
    return win::ToUtf8(text);
}

// The dialog created without its modal loop, so a test can look at it and act on it.
class OpenPathDialog : public InstallPathDialog {
public:
    // There is no owner window, and CreateModeless runs in the constructor, so every accessor
    // below works on live controls as soon as the object exists.
    OpenPathDialog(int languageIndex, InstallType type)
        : InstallPathDialog(nullptr, type, texts::LanguageIndex{languageIndex}) {
        CreateModeless();
    }
    std::string Text(int id) const { return WindowText(Item(id)); }
    // The order is caption, version label, check box, path label, browse, OK, cancel, which the
    // first test matches one for one against the texts table.
    Rows Texts() const {
        return {WindowText(Handle()), Text(IDC_VERSION_LABEL), Text(IDC_AUTO_INSTALL),
                Text(IDC_PATH_LABEL), Text(IDC_BROWSE),        Text(IDOK),
                Text(IDCANCEL)};
    }
    // Lists the combo box rows in list order, each read into a zeroed 64-unit buffer; an empty
    // list gives an empty Rows.
    Rows Versions() const {
        Rows rows;
        HWND list = Item(IDC_VERSION_LIST);
        auto count = ::SendMessageW(list, CB_GETCOUNT, 0, 0);
        for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
            wchar_t row[64] = {};
            ::SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(row));
            rows.push_back(win::ToUtf8(row));
        }
        return rows;
    }
    // CB_GETCURSEL gives -1 when no row is selected, so a test that expects a row fails instead of
    // passing on a stale index.
    int SelectedVersion() const { return static_cast<int>(::SendMessageW(Item(IDC_VERSION_LIST), CB_GETCURSEL, 0, 0)); }
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id)) != FALSE; }
    // BST_INDETERMINATE counts as unchecked here; only BST_CHECKED is true.
    bool AutoChecked() const { return ::IsDlgButtonChecked(Handle(), IDC_AUTO_INSTALL) == BST_CHECKED; }
    // BM_CLICK acts like a mouse click, so the dialog gets the button's click notification and
    // runs its own toggle handling, unlike setting the check state directly.
    void ClickAuto() const { ::SendMessageW(Item(IDC_AUTO_INSTALL), BM_CLICK, 0, 0); }
    // The ANSI bytes are widened with win::FromAnsi, so a test can compare the dialog's ANSI
    // result with the exact bytes it typed.
    void Type(const std::string& path) const { TypeWide(win::FromAnsi(path)); }
    // Replaces the edit's whole text without key presses; whatever the edit holds when OK arrives
    // is what the dialog sees.
    void TypeWide(const std::wstring& path) const { ::SetWindowTextW(Item(IDC_INSTALL_PATH), path.c_str()); }
    // CB_SETCURSEL does not notify the parent, so this changes only the list's selection, which
    // the OK tests then expect back as versionIndex.
    void ChooseVersion(int row) const {
        ::SendMessageW(Item(IDC_VERSION_LIST), CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    // Sends the same WM_COMMAND that a click on OK sends, with BN_CLICKED and the button's handle,
    // so the dialog's OK handling fills Request() without a modal loop to end.
    void PressOk() const {
        ::SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(Item(IDOK)));
    }
};

// Expected state of a freshly opened dialog for one install type: versions points into the shared
// rows, selected is the initial combo row, example is the path example's text, and the flags are
// the initial enabled and checked states.
struct TypeCase {
    InstallType type;
    const Rows* versions;
    int selected;
    std::string example;
    bool versionListEnabled, autoEnabled, autoChecked;
};

// In these rows only CorelDraw and Illustrator enable the version list and show an example, and
// the auto box starts checked only for CorelDraw and AutoCad; Illustrator starts on row 2 of its
// own versions.
const TypeCase kTypes[] = {
    {InstallType::Product, &kCorelDrawVersions, 1, "", false, false, false},
    {InstallType::CorelDraw, &kCorelDrawVersions, 1, kCorelDrawExample, true, true, true},
    {InstallType::AutoCad, &kCorelDrawVersions, 1, "", false, true, true},
    {InstallType::Illustrator, &kIllustratorVersions, 2, kIllustratorExample, true, false, false},
};

// Which row reads which words is the native tests' matrix: one Chinese and one English row here.
TEST(InstallPathDialog, OpensWithTheStatesOfEachTypeInBothLanguages) {
    // Four types times language rows 0 and 2 make eight dialogs, and SCOPED_TRACE names the pair
    // in any failure.
    for (const TypeCase& expected : kTypes) {
        for (int language : {0, 2}) {
            SCOPED_TRACE("type " + std::to_string(static_cast<int>(expected.type)) + ", language row " +
                         std::to_string(language));
            OpenPathDialog dialog(language, expected.type);
            ASSERT_NE(dialog.Handle(), nullptr);
            // Which language gives which words is the native tests' matrix; here each control shows its own.
            const texts::InstallPathTexts words =
                texts::InstallPathTextsFor(texts::LanguageIndex{language}, install::VersionLabelFor(expected.type));
            EXPECT_EQ(dialog.Texts(), (Rows{words.caption, words.versionLabel, words.autoInstall, words.pathLabel,
                                            words.browse, words.ok, words.cancel}));
            EXPECT_EQ(dialog.Versions(), *expected.versions);
            EXPECT_EQ(dialog.SelectedVersion(), expected.selected);
            EXPECT_EQ(dialog.Text(IDC_PATH_EXAMPLE), expected.example);
            EXPECT_FALSE(dialog.Enabled(IDC_PATH_EXAMPLE));
            EXPECT_EQ(dialog.Text(IDC_INSTALL_PATH), "C:\\");
            EXPECT_EQ(dialog.Enabled(IDC_VERSION_LIST), expected.versionListEnabled);
            EXPECT_EQ(dialog.Enabled(IDC_AUTO_INSTALL), expected.autoEnabled);
            EXPECT_EQ(dialog.AutoChecked(), expected.autoChecked);
            // A checked auto box disables the path edit and the browse button; the Product and
            // Illustrator rows show that an unchecked box leaves them enabled.
            EXPECT_EQ(dialog.Enabled(IDC_INSTALL_PATH), !expected.autoChecked);
            EXPECT_EQ(dialog.Enabled(IDC_BROWSE), !expected.autoChecked);
        }
    }
}

TEST(InstallPathDialog, AutoBoxTogglesThePathEntryButNeverTheVersionList) {
    for (InstallType type : {InstallType::CorelDraw, InstallType::AutoCad}) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(type)));
        // The version list's state depends only on the type: enabled for CorelDraw, disabled for
        // AutoCad, and no click changes it.
        OpenPathDialog dialog(2, type);
        const bool versionList = type == InstallType::CorelDraw;
        // Both types open checked, so the clicks uncheck, check, then uncheck again, and the path
        // controls are tested against each new state.
        for (bool checked : {false, true, false}) {
            dialog.ClickAuto();
            ASSERT_EQ(dialog.AutoChecked(), checked);
            EXPECT_EQ(dialog.Enabled(IDC_INSTALL_PATH), !checked);
            EXPECT_EQ(dialog.Enabled(IDC_BROWSE), !checked);
            EXPECT_EQ(dialog.Enabled(IDC_VERSION_LIST), versionList);
        }
    }
}

TEST(InstallPathDialog, OkWithAutoCheckedGivesFlagOneAndTheUntouchedPath) {
    OpenPathDialog dialog(0, InstallType::CorelDraw);
    dialog.ChooseVersion(6);
    dialog.PressOk();
    EXPECT_EQ(dialog.Request().type, InstallType::CorelDraw);
    EXPECT_EQ(dialog.Request().language.row, 0);
    EXPECT_TRUE(dialog.Request().findHost);
    EXPECT_EQ(dialog.Request().path, "C:\\");
    EXPECT_EQ(dialog.Request().versionIndex, 6);
}

TEST(InstallPathDialog, OkGivesTheTypedPathAsAnsiAndTheChosenVersion) {
    // GBK bytes of a Chinese folder name where the ANSI code page is 936, else Latin-1 bytes.
    const std::string folder = ::GetACP() == 936 ? "D:\\\xB0\xB2\xD7\xB0" : "D:\\Caf\xE9";
    OpenPathDialog dialog(2, InstallType::AutoCad);
    // AutoCad opens checked; one click clears the box, so the typed path is taken and findHost is
    // false.
    dialog.ClickAuto();
    dialog.Type(folder);
    dialog.PressOk();
    EXPECT_FALSE(dialog.Request().findHost);
    EXPECT_EQ(dialog.Request().path, folder);
    EXPECT_TRUE(dialog.Request().pathHeld);
    // No row was chosen, so versionIndex is AutoCad's initial row 1 from the table.
    EXPECT_EQ(dialog.Request().versionIndex, 1);

    // Language row 3 and an empty path: the empty string passes through unchanged, and the chosen
    // row 10 becomes versionIndex.
    OpenPathDialog illustrator(3, InstallType::Illustrator);
    illustrator.Type("");
    illustrator.ChooseVersion(10);
    illustrator.PressOk();
    EXPECT_FALSE(illustrator.Request().findHost);
    EXPECT_EQ(illustrator.Request().path, "");
    EXPECT_EQ(illustrator.Request().versionIndex, 10);
}

TEST(InstallPathDialog, APathWithCharactersTheCodePageLacksIsMarkedNotHeld) {
    // U+0100 has the look-alike "A" in code page 1252; U+0E01 is in neither 1252 nor 936.
    for (const std::wstring& path : {std::wstring(L"C:\\\u0100pps"), std::wstring(L"C:\\x\u0E01")}) {
        // Product opens unchecked, so the typed path is the one taken, and its ANSI form cannot
        // hold every character it contains.
        OpenPathDialog dialog(2, InstallType::Product);
        dialog.TypeWide(path);
        dialog.PressOk();
        // The failure message shows the active ANSI code page, which decides which characters the
        // conversion can hold.
        EXPECT_FALSE(dialog.Request().pathHeld) << ::GetACP();
        EXPECT_EQ(dialog.Request().typedPath, win::ToUtf8(path)) << "the log names it as typed";
    }
}

}  // namespace
}  // namespace install
