/*
 * Plain helpers for the start-up configuration: atoi-style decimal parsing that saturates,
 * clamping of the language code into the known range, and the setup folder taken from the
 * executable's path.
 */
#include "app/setup_config.h"

#include <climits>

#include "common/path_text.h"

namespace app {

int ParseDecimal(const std::string& text) {
    size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    // At most one sign is taken; a second sign, or a sign followed by no digits, leaves the value
    // 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capped at INT_MAX + 1 so that "-2147483648" still gives INT_MIN exactly, while
        // "99999999999" ends as INT_MAX and "-99999999999" as INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

int ClampLanguageCode(int code) {
    // Codes above kOtherCode become kOtherCode, and codes below kSimplifiedChineseCode become that
    // code.
    if (code > texts::kOtherCode) return texts::kOtherCode;
    if (code < texts::kSimplifiedChineseCode) return texts::kSimplifiedChineseCode;
    return code;
}

std::string SetupFolderOf(const std::string& executablePath, common::LeadByteTest isLeadByte) {
    return common::FolderOf(executablePath, isLeadByte);
}

}  // namespace app
