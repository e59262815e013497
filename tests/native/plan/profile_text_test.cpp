/*
 * Tests the text helpers that read profile lines. WalkStringList hands each item of a list of
 * NUL-terminated strings, ended by an empty string, to a visitor together with a context pointer,
 * and stops when the visitor returns false. PackKeyNames turns "name=value" lines into such a list
 * of trimmed names; called with no buffer it returns the size it needs, and it takes a lead-byte
 * test so a double-byte character is never split or misread. The helpers List and Items build and
 * read that list form, so the tests compare plain vectors.
 */
#include "plan/profile_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plan {
namespace {

// Each item is followed by its NUL and the whole list by one more, so {"a", "b"} becomes
// "a\0b\0\0".
std::string List(std::initializer_list<const char*> items) {
    std::string list;
    for (const char* item : items) list.append(item).push_back('\0');
    list.push_back('\0');
    return list;
}

// Items reads a packed list back through WalkStringList, passing the vector as the context; the
// visitor always returns true so every item is read.
std::vector<std::string> Items(const char* list) {
    std::vector<std::string> items;
    WalkStringList(
        list,
        [](const char* item, void* context) {
            static_cast<std::vector<std::string>*>(context)->emplace_back(item);
            return true;
        },
        &items);
    return items;
}

TEST(TrimBlanks, RemovesBlanksTabsAndLineEndsOnBothSides) {
    std::string text = "\t Language \r\n";
    // The result reports whether anything was removed; a string of blanks only becomes empty and
    // still counts as changed.
    EXPECT_TRUE(TrimBlanks(text));
    EXPECT_EQ(text, "Language");

    std::string allBlank = "\t \r\n";
    EXPECT_TRUE(TrimBlanks(allBlank));
    EXPECT_EQ(allBlank, "");

    std::string clean = "Soft Ver";
    EXPECT_FALSE(TrimBlanks(clean));
    EXPECT_EQ(clean, "Soft Ver");
}

TEST(WalkStringList, StopsWhenVisitorSaysSoAndRejectsAbsentArguments) {
    std::string list = List({"a", "b", "c"});
    int seen = 0;
    auto stopAtSecond = [](const char*, void* context) { return ++*static_cast<int*>(context) < 2; };
    // The visitor returns false on the second item, so the walk stops and returns false; "c" is
    // never visited and seen is 2.
    EXPECT_FALSE(WalkStringList(list.c_str(), stopAtSecond, &seen));
    EXPECT_EQ(seen, 2);
    // A null list or a null visitor makes the walk return false.
    EXPECT_FALSE(WalkStringList(nullptr, stopAtSecond, &seen));
    EXPECT_FALSE(WalkStringList(list.c_str(), nullptr, nullptr));
    // "\0" is an empty list: no item is visited, so the visitor that would now return false is
    // never called and the walk returns true.
    EXPECT_TRUE(WalkStringList("\0", stopAtSecond, &seen));
}

TEST(PackKeyNames, SkipsLinesWithoutNameAndTrimsNames) {
    std::string lines = List({"SoftVer=BeamDraft", "=orphan value", "no equals sign", " \tLanguage \t=3"});
    // The sizing call passes no buffer and size 0. Lines with an empty name or no '=' are skipped,
    // giving "SoftVer\0Language\0" = 8 + 9 = 17 bytes.
    size_t needed = PackKeyNames(lines.c_str(), nullptr, 0, common::NoLeadBytes);
    EXPECT_EQ(needed, std::string("SoftVer").size() + 1 + std::string("Language").size() + 1);

    std::vector<char> buffer(needed + 1, 'x');
    EXPECT_EQ(PackKeyNames(lines.c_str(), buffer.data(), needed, common::NoLeadBytes), needed);
    EXPECT_EQ(Items(buffer.data()), (std::vector<std::string>{"SoftVer", "Language"}));
}

TEST(PackKeyNames, KeepsDuplicatesInFileOrder) {
    std::string lines = List({"A=1", "B=2", "A=3"});
    std::vector<char> buffer(16, 'x');
    PackKeyNames(lines.c_str(), buffer.data(), 15, common::NoLeadBytes);
    EXPECT_EQ(Items(buffer.data()), (std::vector<std::string>{"A", "B", "A"}));
}

TEST(PackKeyNames, FindsEqualsOnlyAsACharacterOfItsOwn) {
    // 0x81 0x3D is one double-byte character whose trail byte is '='.
    std::string lines = List({"\x81=Name=value"});
    std::vector<char> buffer(16, 'x');
    // GbkLeadByte treats 0x81 as a lead byte, so 0x81 0x3D is read as one character and the name
    // ends only at the next '='.
    PackKeyNames(lines.c_str(), buffer.data(), 15, common::GbkLeadByte);
    EXPECT_EQ(Items(buffer.data()), (std::vector<std::string>{"\x81=Name"}));
}

TEST(PackKeyNames, CutsToTheBufferWithoutSplittingACharacterOrOverrunning) {
    std::string lines = List({"ab\xB0\xA1=1", "cd=2", "ef=3"});
    // Room for "ab" + NUL only: the double-byte character must not be split.
    std::vector<char> buffer(6, 'x');
    // "ab" + NUL is 3 bytes; adding the two-byte character and its NUL would need 5, more than the
    // 4 allowed, so the name is cut before that character.
    size_t used = PackKeyNames(lines.c_str(), buffer.data(), 4, common::GbkLeadByte);
    EXPECT_EQ(std::string(buffer.data()), "ab");
    EXPECT_LE(used, 4u);
    EXPECT_EQ(buffer[5], 'x');  // nothing written past size + 1 bytes

    // Two bytes left: one character and its end still fit.
    std::vector<char> twoLeft(8, 'x');
    // "ab\0" fills 3 of the 5 bytes; the 2 left fit "c" and a NUL but not "cd", so the second name
    // is cut to "c" at offset 3.
    PackKeyNames(List({"ab=1", "cd=2"}).c_str(), twoLeft.data(), 5, common::NoLeadBytes);
    EXPECT_EQ(std::string(twoLeft.data() + 3), "c");
}

}  // namespace
}  // namespace plan
