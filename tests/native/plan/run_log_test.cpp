/*
 * Tests the text the run log is made of. RequestLine describes an install request, taking the path
 * to show as a separate argument and noting when the code page could not hold it. StepLine writes
 * one step with its status padded to a column and its error. OutcomeLine and MessageAtTheEnd both
 * read the same outcome value, so the log and the closing message never disagree.
 */
#include "plan/run_log.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

TEST(RunLog, TheRequestEveryKindOfStepResultAndBothOutcomesReadAsSupportNeedsThem) {
    InstallRequest request;
    request.type = InstallType::CorelDraw;
    request.language = texts::LanguageIndex{2};
    request.findHost = true;
    request.versionIndex = 6;
    // CorelDraw is written as "CorelDRAW plug-in", findHost as "auto yes" and versionIndex as a
    // version row; the path shown is the second argument, not a field of the request.
    EXPECT_EQ(RequestLine(request, "D:\\程序"),
              "install CorelDRAW plug-in, language row 2, path \"D:\\程序\", auto yes, version row 6");
    request.pathHeld = false;
    request.findHost = false;
    // With pathHeld false the path is followed by a note, and findHost false gives "auto no".
    EXPECT_EQ(RequestLine(request, "D:\\?"),
              "install CorelDRAW plug-in, language row 2, path \"D:\\?\" (not held by the code page), auto no, "
              "version row 6");

    // A default result is shown as ok, and the message text is not printed then.
    EXPECT_EQ(StepLine("delete file D:\\a", {}, "ignored"), "ok      delete file D:\\a");
    // Status words are padded to the width of "skipped " so the descriptions line up.
    EXPECT_EQ(StepLine("delete file D:\\a", {StepStatus::Failed, 5}, "Access is denied."),
              "failed  delete file D:\\a (error 5: Access is denied.)");
    // With an empty message this code appears in hex with nothing after it, while code 5 with a
    // message is shown in decimal followed by the text.
    EXPECT_EQ(StepLine("shortcut D:\\a.lnk", {StepStatus::Failed, 0x80070003u}, ""),
              "failed  shortcut D:\\a.lnk (error 0x80070003)");
    EXPECT_EQ(StepLine("start D:\\b.exe", {StepStatus::Skipped, 0}, ""), "skipped start D:\\b.exe");

    EXPECT_EQ(OutcomeLine({true, ""}, "Install OK!"), "outcome: succeeded, says \"Install OK!\"");
    EXPECT_EQ(OutcomeLine({false, "Can't find AutoCAD!"}, "Install OK!"),
              "outcome: stopped, says \"Can't find AutoCAD!\"");
    EXPECT_EQ(OutcomeLine({false, ""}, "Install OK!"), "outcome: stopped, says nothing");
    // Setting the outcome's third field turns "stopped" into "failed".
    EXPECT_EQ(OutcomeLine({false, "error!", true}, ""), "outcome: failed, says \"error!\"");
}

// The log's outcome and the message at the end come from one outcome: a
// message said while the run went on is not said again.
TEST(MessageAtTheEnd, IsTheSuccessTheStopOrNothingAlreadySaid) {
    EXPECT_EQ(MessageAtTheEnd({true, ""}, "Install OK!"), "Install OK!");
    EXPECT_EQ(MessageAtTheEnd({false, "Can't find AutoCAD!"}, "Install OK!"), "Can't find AutoCAD!");
    // A failure whose message was already said during the run adds nothing at the end.
    EXPECT_EQ(MessageAtTheEnd({false, "error!", true}, ""), "");
    // A stop without a message says nothing at the end either.
    EXPECT_EQ(MessageAtTheEnd({false, ""}, "Install OK!"), "");
}

}  // namespace
}  // namespace plan
