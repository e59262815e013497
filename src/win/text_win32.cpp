/*
 * Converts between std::string, in the ANSI or UTF-8 code page, and std::wstring. Each conversion
 * calls the system twice: once to measure and once to fill. ToAnsiExact adds a check that
 * converting back restores the same text, so any string it returns names the same characters.
 */
#include "win/text_win32.h"

#include <windows.h>

namespace win {
namespace {

std::wstring Widen(UINT codePage, const std::string& text) {
    // A zero length is an error for the system call, so empty input returns at once.
    if (text.empty()) return {};
    int n = ::MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // A failed measuring call gives n = 0 and therefore an empty result.
    std::wstring out(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string Narrow(UINT codePage, const std::wstring& text) {
    if (text.empty()) return {};
    int n =
        ::WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

std::wstring FromUtf8(const std::string& text) { return Widen(CP_UTF8, text); }
std::string ToUtf8(const std::wstring& text) { return Narrow(CP_UTF8, text); }
std::wstring FromAnsi(const std::string& text) { return Widen(CP_ACP, text); }
std::string ToAnsi(const std::wstring& text) { return Narrow(CP_ACP, text); }

// A round trip, with no flags and no default character: the system refuses
// both for UTF-8, and a best-fit look-alike or a "?" does not come back as
// the character it replaced.
std::optional<std::string> ToAnsiExact(const std::wstring& text, const CodePageSeams& seams) {
    if (text.empty()) return std::string();
    const UINT codePage = seams.codePage != 0 ? seams.codePage : CP_ACP;
    const auto toMultiByte = seams.toMultiByte != nullptr ? seams.toMultiByte : &::WideCharToMultiByte;
    const int length = static_cast<int>(text.size());
    const int n = toMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    // A measure of zero or less means the code page refused the text.
    if (n <= 0) return std::nullopt;
    std::string out(static_cast<size_t>(n), '\0');
    // A second call that writes a different count from the one it measured is treated as a failure
    // too.
    if (toMultiByte(codePage, 0, text.data(), length, out.data(), n, nullptr, nullptr) != n) return std::nullopt;
    // The check widens with the same code page as the narrowing, so the seam's code page is also
    // the one used in tests.
    if (Widen(codePage, out) != text) return std::nullopt;
    return out;
}

// IsDBCSLeadByte tests against the system ANSI code page, the same one FromAnsi and ToAnsi use.
bool AnsiLeadByte(unsigned char byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

}  // namespace win
