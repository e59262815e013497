#include "app/setup_config.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ParseDecimal, ConvertsLikeTheCLibrary) {
    EXPECT_EQ(ParseDecimal("3"), 3);
    EXPECT_EQ(ParseDecimal("12"), 12);  // every digit after the first weighs ten times the next
    EXPECT_EQ(ParseDecimal("3abc"), 3);
    EXPECT_EQ(ParseDecimal("  \t+4"), 4);
    EXPECT_EQ(ParseDecimal("-1"), -1);
    EXPECT_EQ(ParseDecimal("abc"), 0);
    EXPECT_EQ(ParseDecimal(""), 0);
    EXPECT_EQ(ParseDecimal("99999999999999999999"), 2147483647);
    EXPECT_EQ(ParseDecimal("-99999999999999999999"), -2147483647 - 1);
    // At the limits, each value itself; just past them, the clamp must hold too, not only far beyond.
    EXPECT_EQ(ParseDecimal("2147483647"), 2147483647);
    EXPECT_EQ(ParseDecimal("-2147483647"), -2147483647);
    EXPECT_EQ(ParseDecimal("2147483648"), 2147483647);
    EXPECT_EQ(ParseDecimal("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ParseDecimal("-2147483649"), -2147483647 - 1);
}

TEST(ClampLanguageCode, KeepsCodesInOneToFour) {
    EXPECT_EQ(ClampLanguageCode(0), 1);
    EXPECT_EQ(ClampLanguageCode(-1), 1);
    EXPECT_EQ(ClampLanguageCode(2), 2);
    EXPECT_EQ(ClampLanguageCode(9), 4);
}

TEST(SetupFolderOf, CutsAfterTheLastBackslashCharacter) {
    EXPECT_EQ(SetupFolderOf("C:\\Dist\\setup.exe", common::NoLeadBytes), "C:\\Dist\\");
    EXPECT_EQ(SetupFolderOf("C:\\setup.exe", common::NoLeadBytes), "C:\\");
    // A GBK executable name whose second byte is 0x5C is not cut inside.
    EXPECT_EQ(SetupFolderOf("C:\\Dist\\\x95\x5C.exe", common::GbkLeadByte), "C:\\Dist\\");
}

}  // namespace
}  // namespace app
