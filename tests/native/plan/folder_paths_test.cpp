// Which entries of a folder listing the folder operations act on.
#include "plan/folder_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderListing, EveryEntryIsListedAndDotsAreNoFiles) {
    EXPECT_EQ(plan::EveryEntryPattern("C:\\Dist\\VRXRes\\"), "C:\\Dist\\VRXRes\\*.*");
    EXPECT_TRUE(plan::IsDotsEntry("."));
    EXPECT_TRUE(plan::IsDotsEntry(".."));
    EXPECT_FALSE(plan::IsDotsEntry("...cfg"));
    EXPECT_FALSE(plan::IsDotsEntry(".hidden"));
}

}  // namespace
