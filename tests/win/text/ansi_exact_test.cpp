// Whether a path can be named in an ANSI code page, for each code page users
// have, whatever the code page of the machine the test runs on.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "win/text_win32.h"

namespace {

// The system call as documented for UTF-8 (and UTF-7): only WC_ERR_INVALID_CHARS
// as a flag and no default-character argument, or it fails. Wine lets both through.
int WINAPI DocumentedWideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH text, int length, LPSTR out, int size,
                                         LPCCH defaultChar, LPBOOL usedDefault) {
    const UINT resolved = codePage == CP_ACP ? ::GetACP() : codePage;
    if (resolved == CP_UTF8 || resolved == CP_UTF7) {
        if ((flags & ~static_cast<DWORD>(WC_ERR_INVALID_CHARS)) != 0) {
            ::SetLastError(ERROR_INVALID_FLAGS);
            return 0;
        }
        if (defaultChar != nullptr || usedDefault != nullptr) {
            ::SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
    }
    return ::WideCharToMultiByte(codePage, flags, text, length, out, size, defaultChar, usedDefault);
}

std::optional<std::string> InCodePage(const std::wstring& text, UINT codePage) {
    return win::ToAnsiExact(text, {codePage, &DocumentedWideCharToMultiByte});
}

TEST(AnsiExact, Utf8HoldsEveryScriptButNoLoneSurrogate) {
    const std::wstring mixed = L"C:\\\uC124\uCE58 \u0938\u094D\u0925\u093E\u092A\u0928\u093E \u5B89\u88C5\\Setup.exe";
    EXPECT_EQ(InCodePage(mixed, CP_UTF8), win::ToUtf8(mixed));
    // NTFS allows a name with a lone surrogate; UTF-8 cannot carry it.
    EXPECT_EQ(InCodePage(L"C:\\a\xD800.exe", CP_UTF8), std::nullopt);
}

TEST(AnsiExact, DoubleByteCodePagesKeepTrailBytesThatLookLikeBackslashes) {
    // 乗 and 俓 in GBK, 功 and 許 in Big5 end in 0x5C.
    EXPECT_EQ(InCodePage(L"C:\\\u4E57\u4FD3\\", 936), std::string("C:\\\x81\x5C\x82\x5C\\"));
    EXPECT_EQ(InCodePage(L"C:\\\u529F\u8A31\\", 950), std::string("C:\\\xA5\x5C\xB3\x5C\\"));
    EXPECT_EQ(InCodePage(L"C:\\\uC124\uCE58", 936), std::nullopt);  // no Hangul in GBK
    EXPECT_EQ(InCodePage(L"C:\\\u5B89\u88C5", 950), std::nullopt);  // simplified 装 is not in Big5
}

TEST(AnsiExact, ABestFitLookAlikeIsNotTheCharacter) {
    EXPECT_EQ(InCodePage(L"C:\\caf\u00E9", 1252), std::string("C:\\caf\xE9"));
    EXPECT_EQ(InCodePage(L"C:\\\u0101", 1252), std::nullopt);  // ā would become a
    EXPECT_EQ(InCodePage(L"C:\\a?b", 1252), std::string("C:\\a?b"));
}

}  // namespace
