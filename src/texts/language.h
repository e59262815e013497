#pragma once
// The two ways the program names a language: the row of the main window's
// Language list, and the LanguageCode that SetupCfg.ini gives and SoftCfg.ini
// receives. Distinct types, so one is never passed for the other.
namespace texts {

// The rows of the Language list; -1 means no row is selected.
enum : int { kSimplifiedChineseRow = 0, kTraditionalChineseRow = 1, kEnglishRow = 2, kOtherRow = 3 };
// The LanguageCodes.
enum : int { kSimplifiedChineseCode = 1, kTraditionalChineseCode = 2, kEnglishCode = 3, kOtherCode = 4 };

struct LanguageIndex {
    int row = -1;
};

struct LanguageCode {
    int value = kSimplifiedChineseCode;
};

// Rows 0..3 give 1..4; anything else (-1 included) gives 1.
LanguageCode LanguageCodeFor(LanguageIndex index);
// The row that shows a code; codes are clamped to 1..4 at start-up.
LanguageIndex LanguageIndexOf(LanguageCode code);

// Only Simplified Chinese has Chinese texts; every other language reads English.
bool IsChinese(LanguageIndex index);
bool IsChinese(LanguageCode code);

}  // namespace texts
