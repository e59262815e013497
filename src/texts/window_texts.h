#pragma once
// The texts of the main window and of the install path dialog in both
// languages (UTF-8).
#include <array>

#include "texts/language.h"

namespace texts {

struct MainWindowTexts {
    const char* caption;
    const char* typeLabel;
    const char* languageLabel;
    const char* installButton;
    const char* usbDriverButton;
};

// Only Simplified Chinese selects the Chinese texts; every other language the English ones.
const MainWindowTexts& MainWindowTextsFor(bool chinese);

// Rows after the product name in the Type list, and the Language list's rows.
extern const std::array<const char*, 3> kPluginTypeRows;
extern const std::array<const char*, 4> kLanguageRows;

struct InstallPathTexts {
    const char* caption;
    const char* versionLabel;
    const char* autoInstall;
    const char* pathLabel;
    const char* browse;
    const char* ok;
    const char* cancel;
};

// Which host the version list's label names.
enum class VersionLabel { CorelDraw, Illustrator };

// Chinese only for Simplified Chinese.
InstallPathTexts InstallPathTextsFor(LanguageIndex language, VersionLabel label);

}  // namespace texts
