#include "plan/install_request.h"

#include "plan/installer_inputs.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

TEST(PathRefusal, APathTheCodePageCannotHoldIsThePathErrorUnlessTheHostIsLookedUp) {
    InstallRequest request;
    request.pathHeld = false;
    request.language = texts::LanguageIndex{0};
    auto refusal = PathRefusal(request);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_FALSE(refusal->succeeded);
    EXPECT_EQ(refusal->message, "错误的文件目录!");
    request.language = texts::LanguageIndex{2};
    EXPECT_EQ(PathRefusal(request)->message, "The path is error!");

    request.findHost = true;  // the path box is not used then
    EXPECT_FALSE(PathRefusal(request).has_value());
    request.findHost = false;
    request.pathHeld = true;
    EXPECT_FALSE(PathRefusal(request).has_value());
}

// Every installer plans from these: a field left behind would install in the
// wrong language or folder without any message.
TEST(InstallerInputs, CarryEveryChoiceOfTheRequest) {
    InstallRequest request;
    request.language = texts::LanguageIndex{texts::kEnglishRow};
    request.path = "D:\\Laser\\";
    request.findHost = true;
    request.versionIndex = 3;
    const InstallerInputs inputs = InstallerInputsFor(request, "E:\\Setup\\", common::NoLeadBytes);
    EXPECT_EQ(inputs.language.row, texts::kEnglishRow);
    EXPECT_EQ(inputs.languageCode.value, 3);
    EXPECT_STREQ(inputs.messages.pathError, "The path is error!");
    EXPECT_EQ(inputs.installPath, "D:\\Laser\\");
    EXPECT_TRUE(inputs.findHost);
    EXPECT_EQ(inputs.versionIndex, 3);
    EXPECT_EQ(inputs.setupFolder, "E:\\Setup\\");
}

}  // namespace
}  // namespace plan
