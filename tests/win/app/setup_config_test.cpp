/*
 * Checks LoadSetupConfig, which reads SoftVer and Language from the [SetupCfg] section of a
 * SetupCfg.ini file into a product name and a language code. Each fixture test writes the file's
 * bytes into a temporary folder and loads them into a default SetupConfig. A key that is not read
 * therefore shows the struct's defaults, BeamDraft and 0. Keys match exactly after trimming,
 * values are trimmed, and Language converts like atoi. The last test reaches the file through a
 * wide-character path.
 */
#include "app/setup_config_win32.h"

#include <gtest/gtest.h>

#include "app/setup_config.h"
#include "support/temp_folder.h"
#include "win/text_win32.h"

namespace app {
namespace {

// Start-up reads SetupCfg.ini into a fresh SetupConfig; so do these tests.
class LoadSetupConfigTest : public ::testing::Test {
protected:
    // Overwrites the file with exactly these bytes, then loads it.
    SetupConfig Load(const std::string& content) {
        testing_support::WriteBytes(path, content);
        return LoadFile();
    }
    // Starts from a default SetupConfig each time, so keys absent from the file keep its defaults.
    SetupConfig LoadFile() const {
        SetupConfig config;
        LoadSetupConfig(path, config.productName, config.languageCode);
        return config;
    }
    testing_support::TempFolder folder;
    std::string path = folder / "SetupCfg.ini";
};

TEST_F(LoadSetupConfigTest, MissingOrEmptyFileGivesBeamDraftInChinese) {
    for (const SetupConfig& config : {LoadFile(), Load("")}) {
        EXPECT_EQ(config.productName, "BeamDraft");
        // The raw code stays 0 here; only the clamp turns it into the simplified Chinese code.
        EXPECT_EQ(ClampLanguageCode(config.languageCode), texts::kSimplifiedChineseCode);
    }
}

TEST_F(LoadSetupConfigTest, ReadsBothKeysInAnyOrder) {
    SetupConfig a = Load("[SetupCfg]\r\nLanguage=3\r\nSoftVer=LaserPro 2\r\n");
    EXPECT_EQ(a.productName, "LaserPro 2");
    EXPECT_EQ(a.languageCode, 3);
    SetupConfig b = Load("[SetupCfg]\r\nSoftVer=LaserPro 2\r\nLanguage=3\r\n");
    EXPECT_EQ(b.productName, "LaserPro 2");
    EXPECT_EQ(b.languageCode, 3);
}

TEST_F(LoadSetupConfigTest, MatchesKeyNamesExactlyAfterTrimming) {
    // Lowercase keys do not match, so both values keep their defaults.
    SetupConfig lower = Load("[SetupCfg]\r\nlanguage=3\r\nsoftver=Other\r\n");
    EXPECT_EQ(lower.languageCode, 0);
    EXPECT_EQ(lower.productName, "BeamDraft");
    // Spaces and tabs around keys and values are trimmed: "  SoftVer =  LaserPro  " reads as
    // LaserPro.
    SetupConfig padded = Load("[SetupCfg]\r\n  SoftVer =  LaserPro  \r\n\tLanguage = 2\r\n");
    EXPECT_EQ(padded.productName, "LaserPro");
    EXPECT_EQ(padded.languageCode, 2);
}

// How every text converts, and the clamp, are the native tests' (ParseDecimal, ClampLanguageCode).
TEST_F(LoadSetupConfigTest, ConvertsTheLanguageLikeAtoi) {
    // Conversion stops at the first non-digit, so "3abc" gives 3.
    EXPECT_EQ(Load("[SetupCfg]\r\nLanguage=3abc\r\n").languageCode, 3);
}

TEST_F(LoadSetupConfigTest, EmptyProductNameIsKeptAndOtherSectionsIgnored) {
    // An empty SoftVer value replaces the default name with an empty one.
    EXPECT_EQ(Load("[SetupCfg]\r\nSoftVer=\r\n").productName, "");
    // The keys under [Other] are ignored, and [SetupCfg] holds only an unknown key, so both
    // defaults remain.
    SetupConfig other = Load("[Other]\r\nSoftVer=Elsewhere\r\nLanguage=3\r\n[SetupCfg]\r\nUnrelated=1\r\n");
    EXPECT_EQ(other.productName, "BeamDraft");
    EXPECT_EQ(other.languageCode, 0);
}

// Devanagari: no ANSI code page but UTF-8 names this folder, so only the wide API reaches its file.
TEST(LoadSetupConfigWide, ReadsTheKeysFromAFolderTheCodePageCannotName) {
    testing_support::TempFolder scratch;
    const std::wstring folder = win::FromAnsi(scratch.Path()) + L"\x0938\x094D\x0925\x093E\x092A\x0928\x093E";
    const std::wstring file = folder + L"\\SetupCfg.ini";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    const std::string content = "[SetupCfg]\r\n  SoftVer = LaserPro \r\nLanguage=3\r\n";
    // The file is created and written through the wide API, since no ANSI path can name this
    // folder.
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(h, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    ::CloseHandle(h);

    SetupConfig config;
    LoadSetupConfig(file, config.productName, config.languageCode);
    EXPECT_EQ(config.productName, "LaserPro");
    EXPECT_EQ(config.languageCode, 3);
    ::DeleteFileW(file.c_str());
    ::RemoveDirectoryW(folder.c_str());
}

}  // namespace
}  // namespace app
