/*
 * Reads the SetupCfg section through one of two profile readers with the same KeyNames/Read shape,
 * chosen by the LoadSetupConfig overload: AnsiProfile goes through plan::ProfileFile, and
 * WideProfile goes through the wide API for paths the ANSI code page cannot name. LoadFrom first
 * lists the section's key names and reads only the keys found there, so a key missing from the
 * file leaves the caller's value untouched. The wide reader turns key names into UTF-8 and returns
 * the product name in the ANSI code page, as the ANSI reader does.
 */
#include "app/setup_config_win32.h"

#include <windows.h>

#include <vector>

#include "plan/profile_file_win32.h"
#include "plan/profile_text.h"
#include "win/text_win32.h"

namespace app {
namespace {

class AnsiProfile {
public:
    explicit AnsiProfile(const std::string& path) : file_(path) {}
    std::vector<std::string> KeyNames() const {
        std::vector<std::string> keys;
        file_.ListKeyNames(kSetupConfigSection, &keys);
        return keys;
    }
    std::string Read(const char* key, const char* fallback) const {
        return file_.ReadString(kSetupConfigSection, key, fallback);
    }

private:
    plan::ProfileFile file_;
};

// Key names as UTF-8, which no lead-byte test needs: no byte of a character
// after the first looks like '=' or a blank.
class WideProfile {
public:
    explicit WideProfile(std::wstring path) : path_(std::move(path)) {}
    std::vector<std::string> KeyNames() const {
        // Each line already ends in its own NUL; the added one ends the list after the last line.
        const std::string lines = win::ToUtf8(SectionLines()) + '\0';
        // The first call, with no buffer, only measures; the extra element keeps a terminating NUL
        // after the packed names.
        std::vector<char> names(plan::PackKeyNames(lines.c_str(), nullptr, 0, common::NoLeadBytes) + 1, '\0');
        plan::PackKeyNames(lines.c_str(), names.data(), names.size() - 1, common::NoLeadBytes);
        std::vector<std::string> keys;
        auto append = [](const char* item, void* context) {
            static_cast<std::vector<std::string>*>(context)->emplace_back(item);
            return true;
        };
        // The callback appends each name and returns true for every item.
        plan::WalkStringList(names.data(), append, &keys);
        return keys;
    }
    std::string Read(const char* key, const char* fallback) const {
        const std::wstring section = win::FromUtf8(kSetupConfigSection);
        const std::wstring name = win::FromUtf8(key);
        const std::wstring otherwise = win::FromUtf8(fallback);
        std::vector<wchar_t> value(kReadStep);
        DWORD length = 0;
        for (;;) {
            length = ::GetPrivateProfileStringW(section.c_str(), name.c_str(), otherwise.c_str(), value.data(),
                                                static_cast<DWORD>(value.size()), path_.c_str());
            // A cut value comes back as size - 1, so the loop repeats until at least one slot is
            // left over; with 512 slots a result of 511 grows the buffer to 1024 and reads again.
            if (length + 1 < value.size()) break;
            value.resize(value.size() + kReadStep);  // cut: grow and read again
        }
        // Converted to the ANSI code page so that callers get the same encoding as from
        // AnsiProfile.
        return win::ToAnsi(std::wstring(value.data(), length));
    }

private:
    static constexpr size_t kReadStep = 512;

    // The section's lines, each ended by a NUL; a result of size - 2 means they did not all fit.
    std::wstring SectionLines() const {
        const std::wstring section = win::FromUtf8(kSetupConfigSection);
        std::vector<wchar_t> lines(kReadStep);
        DWORD length = 0;
        for (;;) {
            length = ::GetPrivateProfileSectionW(section.c_str(), lines.data(), static_cast<DWORD>(lines.size()),
                                                 path_.c_str());
            // The section counterpart of the test above: a cut read returns size - 2, so the
            // buffer grows until two slots remain.
            if (length + 2 < lines.size()) break;
            lines.resize(lines.size() + kReadStep);
        }
        return std::wstring(lines.data(), length);
    }

    std::wstring path_;
};

// Only the two keys named exactly so, in any order; everything else is left alone.
template <class Profile>
void LoadFrom(const Profile& profile, std::string& productName, int& languageCode) {
    // Names compare exactly, case included, so "softver" is ignored; a key listed twice is read
    // twice, with the same result.
    for (const std::string& key : profile.KeyNames()) {
        if (key == kProductNameKey) {
            productName = profile.Read(kProductNameKey, "BeamDraft");
        } else if (key == kLanguageKey) {
            // A non-numeric value parses to 0, which ClampLanguageCode later moves into range.
            languageCode = ParseDecimal(profile.Read(kLanguageKey, "0"));
        }
    }
}

}  // namespace

void LoadSetupConfig(const std::string& path, std::string& productName, int& languageCode) {
    LoadFrom(AnsiProfile(path), productName, languageCode);
}

void LoadSetupConfig(const std::wstring& path, std::string& productName, int& languageCode) {
    LoadFrom(WideProfile(path), productName, languageCode);
}

}  // namespace app
