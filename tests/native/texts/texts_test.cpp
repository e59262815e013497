// Which language reads which texts.
#include <gtest/gtest.h>

#include "texts/language.h"
#include "texts/window_texts.h"

namespace texts {
namespace {

TEST(MainWindowTexts, OnlySimplifiedChineseSelectsChinese) {
    EXPECT_TRUE(IsChinese(LanguageCode{1}));
    for (int code : {2, 3, 4}) EXPECT_FALSE(IsChinese(LanguageCode{code}));
    EXPECT_TRUE(IsChinese(LanguageIndex{0}));
    for (int index : {-1, 1, 2, 3}) EXPECT_FALSE(IsChinese(LanguageIndex{index}));
    EXPECT_STREQ(MainWindowTextsFor(false).languageLabel, "Lanuage:");
}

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
