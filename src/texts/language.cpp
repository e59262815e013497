/*
 * Converts between Language list rows and LanguageCodes by a fixed offset.
 */
#include "texts/language.h"

namespace texts {

namespace {
// The offset is 1, so row 0 gives code 1 and row 3 gives code 4.
constexpr int kRowToCode = kSimplifiedChineseCode - kSimplifiedChineseRow;
}  // namespace

LanguageCode LanguageCodeFor(LanguageIndex index) {
    const bool listed = index.row >= kSimplifiedChineseRow && index.row <= kOtherRow;
    // Unlisted rows, -1 included, fall back to the Simplified Chinese code.
    return {listed ? index.row + kRowToCode : kSimplifiedChineseCode};
}

// No clamping here: code 7 would give row 6.
LanguageIndex LanguageIndexOf(LanguageCode code) { return {code.value - kRowToCode}; }

bool IsChinese(LanguageIndex index) { return index.row == kSimplifiedChineseRow; }

bool IsChinese(LanguageCode code) { return code.value == kSimplifiedChineseCode; }

}  // namespace texts
