// Which language reads which texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/driver_texts.h"
#include "texts/language.h"
#include "texts/message_set.h"
#include "texts/window_texts.h"

namespace texts {
namespace {

// Only language code 1 and row 0 count as Chinese. Row 1, Traditional Chinese, and the
// out-of-range row -1 do not.
TEST(MainWindowTexts, OnlySimplifiedChineseSelectsChinese) {
    EXPECT_TRUE(IsChinese(LanguageCode{1}));
    for (int code : {2, 3, 4}) EXPECT_FALSE(IsChinese(LanguageCode{code}));
    EXPECT_TRUE(IsChinese(LanguageIndex{0}));
    for (int index : {-1, 1, 2, 3}) EXPECT_FALSE(IsChinese(LanguageIndex{index}));
}

// The main window's words in a fixed order: caption, type label, language label, install button,
// driver button.
std::vector<std::string> All(const MainWindowTexts& t) {
    return {t.caption, t.typeLabel, t.languageLabel, t.installButton, t.usbDriverButton};
}

// Chinese and English wording for each control, plus the fixed type and language rows.
TEST(MainWindowTexts, EachControlsWordsInBothLanguages) {
    EXPECT_EQ(All(MainWindowTextsFor(true)),
              (std::vector<std::string>{"欢迎使用", "类型:", "语言:", "安装", "USB驱动安装"}));
    EXPECT_EQ(All(MainWindowTextsFor(false)),
              (std::vector<std::string>{"Welcome to use", "Type:", "Lanuage:", "Install", "Install USB Driver"}));
    EXPECT_EQ(std::vector<std::string>(kPluginTypeRows.begin(), kPluginTypeRows.end()),
              (std::vector<std::string>{"Plugin For CorelDraw", "Plugin For AutoCAD", "Plugin For Illustrator CS"}));
    EXPECT_EQ(std::vector<std::string>(kLanguageRows.begin(), kLanguageRows.end()),
              (std::vector<std::string>{"简体中文", "Traditional Chinese", "English", "Other"}));
}

// Only row 0 gives the Chinese Illustrator message; every other row, including -1, gives the
// English one.
TEST(MessageSets, TheIllustratorPlugInsMessageInBothLanguages) {
    EXPECT_STREQ(MessageSetFor(LanguageIndex{0}).closeIllustrator,
                 "无法将文件解压到Illustrator目录,请关闭Illustrator,然后再重试!");
    for (int row : {-1, 1, 2, 3}) {
        EXPECT_STREQ(
            MessageSetFor(LanguageIndex{row}).closeIllustrator,
            "Can't unpack the files into the Illustrator folder, please Close Illustrator, and try to Install!")
            << row;
    }
}

// The driver caption follows the same rule: Chinese for row 0 and English for every other row.
TEST(DriverTexts, TheProgressCaptionIsChineseOnlyForTheSimplifiedChineseRow) {
    EXPECT_STREQ(DriverCaptionFor(LanguageIndex{0}), "安装驱动...");
    for (int row : {-1, 1, 2, 3}) EXPECT_STREQ(DriverCaptionFor(LanguageIndex{row}), "Installing the driver...") << row;
}

// Each language row maps to its code. Rows -1 and 4 fall back to the simplified Chinese code.
// Converting a code to its row and back returns the same code for every code in range.
TEST(Languages, ARowAndItsCodeNameTheSameLanguage) {
    EXPECT_EQ(LanguageCodeFor(LanguageIndex{kSimplifiedChineseRow}).value, kSimplifiedChineseCode);
    EXPECT_EQ(LanguageCodeFor(LanguageIndex{kTraditionalChineseRow}).value, kTraditionalChineseCode);
    EXPECT_EQ(LanguageCodeFor(LanguageIndex{kEnglishRow}).value, kEnglishCode);
    EXPECT_EQ(LanguageCodeFor(LanguageIndex{kOtherRow}).value, kOtherCode);
    for (int row : {-1, 4}) EXPECT_EQ(LanguageCodeFor(LanguageIndex{row}).value, kSimplifiedChineseCode) << row;
    for (int code = kSimplifiedChineseCode; code <= kOtherCode; ++code) {
        EXPECT_EQ(LanguageCodeFor(LanguageIndexOf(LanguageCode{code})).value, code);
    }
}

}  // namespace
}  // namespace texts
