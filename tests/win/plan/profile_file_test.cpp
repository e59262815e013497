/*
 * These tests check ProfileFile against real files written into a temporary folder. ProfileFile is
 * built on a file path and reads, lists and writes values grouped under bracketed sections. Each
 * test first writes raw file bytes, then builds a ProfileFile on the path and calls it. Missing
 * files, sections, keys and null arguments give the default, an empty string, an empty list or
 * false, and never an error. Reads after WriteString on the same object return the new value.
 */
#include "plan/profile_file_win32.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace plan {
namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// folder must be declared before path, because path's initializer joins a name onto folder.
class ProfileFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder / "test.ini";
};

TEST_F(ProfileFileTest, ReadsValuesOfEveryLengthAroundTheBufferStep) {
    // The lengths lie on both sides of 512 and 1024 characters and well beyond, and include zero.
    for (size_t length : {0u, 1u, 510u, 511u, 512u, 1023u, 1024u, 3000u}) {
        std::string value(length, 'v');
        // The last character differs, so a value cut off at a buffer edge cannot match.
        if (length > 0) value.back() = 'E';
        WriteBytes(path, "[S]\r\nKey=" + value + "\r\n");
        EXPECT_EQ(ProfileFile(path).ReadString("S", "Key", "default"), value) << "length " << length;
    }
}

TEST_F(ProfileFileTest, ReadStringFallsBackToTheDefault) {
    WriteBytes(path, "[S]\r\nKey=value\r\n");
    ProfileFile profile(path);
    EXPECT_EQ(profile.ReadString("S", "Missing", "fallback"), "fallback");
    EXPECT_EQ(profile.ReadString("Other", "Key", "fallback"), "fallback");
    EXPECT_EQ(profile.ReadString("S", nullptr, "fallback"), "fallback");
    EXPECT_EQ(profile.ReadString(nullptr, "Key", nullptr), "");
    EXPECT_EQ(profile.ReadString("S", "Missing", nullptr), "");
    // A file that does not exist gives the default in the same way as a missing key.
    EXPECT_EQ(ProfileFile(folder / "absent.ini").ReadString("S", "Key", "none"), "none");
}

TEST_F(ProfileFileTest, ListsKeyNamesOfWellFormedLinesOnly) {
    // Lines with an empty name or no equals sign are skipped, the spaces and tab around Language
    // are trimmed, and the same key under [Other] is not listed.
    WriteBytes(path,
               "[SetupCfg]\r\nSoftVer=BeamDraft\r\n=no name\r\nno equals sign\r\n  Language \t=3\r\n"
               "[Other]\r\nSoftVer=x\r\n");
    std::vector<std::string> keys{"stale"};
    ProfileFile(path).ListKeyNames("SetupCfg", &keys);
    // The stale entry is gone, which shows that ListKeyNames replaces the vector's contents rather
    // than appending to them.
    EXPECT_EQ(keys, (std::vector<std::string>{"SoftVer", "Language"}));
}

TEST_F(ProfileFileTest, ListsDuplicateKeysAsOftenAsTheyStand) {
    WriteBytes(path, "[S]\r\nA=1\r\nB=2\r\nA=3\r\n");
    std::vector<std::string> keys;
    ProfileFile(path).ListKeyNames("S", &keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(ProfileFileTest, ListsNothingForAMissingFileSectionOrArgument) {
    std::vector<std::string> keys{"stale"};
    ProfileFile(folder / "absent.ini").ListKeyNames("S", &keys);
    EXPECT_TRUE(keys.empty());

    WriteBytes(path, "[S]\r\nA=1\r\n");
    keys = {"stale"};
    ProfileFile(path).ListKeyNames(nullptr, &keys);
    EXPECT_TRUE(keys.empty());
}

TEST_F(ProfileFileTest, ListsSectionsLargerThanOneBufferStep) {
    std::string content = "[S]\r\n";
    std::vector<std::string> expected;
    // Each line is about 37 bytes, so 200 keys make a section of several kilobytes.
    for (int i = 0; i < 200; ++i) {
        expected.push_back("Key" + std::to_string(i));
        content += expected.back() + "=some value to fill the section\r\n";
    }
    WriteBytes(path, content);
    std::vector<std::string> keys;
    ProfileFile(path).ListKeyNames("S", &keys);
    EXPECT_EQ(keys, expected);
}

TEST_F(ProfileFileTest, WritesCreateFileSectionAndKeyAndReplaceValues) {
    ProfileFile profile(path);
    EXPECT_TRUE(profile.WriteString("BaseCfg", "Language", "3"));
    EXPECT_EQ(profile.ReadString("BaseCfg", "Language", ""), "3");
    EXPECT_TRUE(profile.WriteString("BaseCfg", "Language", "1"));
    EXPECT_EQ(profile.ReadString("BaseCfg", "Language", ""), "1");
    // A null value still creates the key with an empty value, so the read returns "" instead of
    // the default.
    EXPECT_TRUE(profile.WriteString("BaseCfg", "Empty", nullptr));
    EXPECT_EQ(profile.ReadString("BaseCfg", "Empty", "absent"), "");
    // A null section or key name makes WriteString report failure.
    EXPECT_FALSE(profile.WriteString(nullptr, "Key", "v"));
    EXPECT_FALSE(profile.WriteString("BaseCfg", nullptr, "v"));
}

}  // namespace
}  // namespace plan
