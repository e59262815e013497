/*
 * Drives the setup program's main dialog without its modal loop. A subclass sets the product name
 * and language code before creating the window modeless, then reads its controls back with Win32
 * messages. The tests check that the language code picks the Chinese or English words for every
 * labelled control, and that the type list starts with the product name followed by the three
 * plug-in rows. A language change must relabel the controls without changing either list's rows or
 * the type selection. The system menu, the hidden spare button and the icons are checked as well.
 */
#include "app/main_dialog_win32.h"

#include <gtest/gtest.h>

#include <vector>

#include "res/resource.h"
#include "support/window_text.h"
#include "texts/window_texts.h"
#include "win/text_win32.h"

namespace app {
namespace {

using testing_support::ComboRows;
using testing_support::WindowText;
using Rows = std::vector<std::string>;

// The main window created without its modal loop, so a test can look at it.
class OpenMainDialog : public MainDialog {
public:
    // The name and code are set before CreateModeless, so the window's initialisation already sees
    // them.
    OpenMainDialog(const std::string& product, int languageCode) {
        SetProductName(product);
        SetLanguageCode(texts::LanguageCode{languageCode});
        CreateModeless();
    }
    std::string Text(int id) const { return WindowText(Item(id)); }
    std::string Caption() const { return WindowText(Handle()); }
    // Returns the combo box's current row, or CB_ERR (-1) when nothing is selected.
    int Selected(int id) const { return static_cast<int>(::SendMessageW(Item(id), CB_GETCURSEL, 0, 0)); }
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would
    // send is posted by hand.
    void ChooseLanguage(int row) const {
        ::SendMessageW(Item(IDC_LANGUAGE_LIST), CB_SETCURSEL, static_cast<WPARAM>(row), 0);
        ::SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(IDC_LANGUAGE_LIST, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(Item(IDC_LANGUAGE_LIST)));
    }
};

// Which language gives which words is the native tests' matrix; here each control shows its own.
void ExpectTexts(const OpenMainDialog& dialog, bool chinese) {
    const texts::MainWindowTexts& words = texts::MainWindowTextsFor(chinese);
    EXPECT_EQ((Rows{dialog.Caption(), dialog.Text(IDC_TYPE_LABEL), dialog.Text(IDC_LANGUAGE_LABEL),
                    dialog.Text(IDC_INSTALL), dialog.Text(IDC_USB_DRIVER)}),
              (Rows{words.caption, words.typeLabel, words.languageLabel, words.installButton, words.usbDriverButton}));
}

// Code 1 selects Chinese and language row 0.
TEST(MainDialog, FillsBothListsAndUsesChineseForCodeOne) {
    OpenMainDialog dialog("BeamDraft", 1);
    ASSERT_NE(dialog.Handle(), nullptr);
    ExpectTexts(dialog, true);
    const auto& types = texts::kPluginTypeRows;
    EXPECT_EQ(ComboRows(dialog.Item(IDC_TYPE_LIST)), (Rows{"BeamDraft", types[0], types[1], types[2]}));
    EXPECT_EQ(ComboRows(dialog.Item(IDC_LANGUAGE_LIST)),
              Rows(texts::kLanguageRows.begin(), texts::kLanguageRows.end()));
    EXPECT_EQ(dialog.Selected(IDC_TYPE_LIST), 0);
    EXPECT_EQ(dialog.Selected(IDC_LANGUAGE_LIST), 0);
}

TEST(MainDialog, AnotherCodeUsesEnglishAndSelectsItsRow) {
    OpenMainDialog dialog("BeamDraft", 3);
    ExpectTexts(dialog, false);
    // Code 3 selects English and the row at index 2.
    EXPECT_EQ(dialog.Selected(IDC_LANGUAGE_LIST), 2);
}

TEST(MainDialog, ShowsTheProductNameAsGivenEvenWhenEmpty) {
    OpenMainDialog dialog("", 3);
    // An empty product name still takes row 0, so the list keeps four rows.
    EXPECT_EQ(ComboRows(dialog.Item(IDC_TYPE_LIST)).at(0), "");
    EXPECT_EQ(::SendMessageW(dialog.Item(IDC_TYPE_LIST), CB_GETCOUNT, 0, 0), 4);
}

// Type row 2 must survive two relabellings, and the language list must keep exactly its four rows.
TEST(MainDialog, RelabelsOnLanguageChangeWithoutTouchingTheLists) {
    OpenMainDialog dialog("BeamDraft", 1);
    ::SendMessageW(dialog.Item(IDC_TYPE_LIST), CB_SETCURSEL, 2, 0);
    dialog.ChooseLanguage(3);
    ExpectTexts(dialog, false);
    dialog.ChooseLanguage(0);
    ExpectTexts(dialog, true);
    EXPECT_EQ(dialog.Selected(IDC_TYPE_LIST), 2);
    EXPECT_EQ(ComboRows(dialog.Item(IDC_LANGUAGE_LIST)).size(), 4u);
}

TEST(MainDialog, AddsTheAboutItemAndKeepsTheSpareDriverButtonHidden) {
    OpenMainDialog dialog("BeamDraft", 1);
    HMENU menu = ::GetSystemMenu(dialog.Handle(), FALSE);
    int items = ::GetMenuItemCount(menu);
    ASSERT_GE(items, 2);
    // The About item is the last system-menu item, with a separator just before it.
    EXPECT_EQ(::GetMenuItemID(menu, items - 1), static_cast<UINT>(IDM_ABOUTBOX));
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, IDM_ABOUTBOX, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(win::ToUtf8(text), "About Setup(&A)...");
    MENUITEMINFOW separator{};
    separator.cbSize = sizeof(separator);
    separator.fMask = MIIM_FTYPE;
    ::GetMenuItemInfoW(menu, static_cast<UINT>(items - 2), TRUE, &separator);
    EXPECT_TRUE(separator.fType & MFT_SEPARATOR);

    HWND spare = dialog.Item(IDC_DRIVER_HIDDEN);
    ASSERT_NE(spare, nullptr);
    EXPECT_FALSE(::IsWindowVisible(spare));
    EXPECT_FALSE(::IsWindowEnabled(spare));
    HWND usbDriver = dialog.Item(IDC_USB_DRIVER);
    EXPECT_TRUE(::IsWindowVisible(usbDriver) && ::IsWindowEnabled(usbDriver))
        << "the way to the drivers is this button";
    EXPECT_NE(::SendMessageW(dialog.Handle(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(::SendMessageW(dialog.Handle(), WM_QUERYDRAGICON, 0, 0), 0);
}

}  // namespace
}  // namespace app
