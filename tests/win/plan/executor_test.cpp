// What the executor tells its observer: every step with its result and the
// system's error code, the skipped step after a program that did not start,
// and the bar of a wait. The installation log will be built on this.
#include "plan/plan_executor_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/wait_progress.h"
#include "support/temp_folder.h"

namespace plan {
namespace {

using testing_support::Exists;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// What the recorder keeps of each report: the step's kind, the result's status and the system
// error code.
struct Heard {
    StepKind kind;
    StepStatus status;
    std::uint32_t systemError;
};

// Records the observer calls in order, so tests can index steps by their position in the plan.
class Recorder : public PlanObserver {
public:
    void StepApplied(const Step& step, const StepResult& result) override {
        steps.push_back({step.kind, result.status, result.systemError});
    }
    void WaitMoved(unsigned barPosition) override { bar.push_back(barPosition); }

    std::vector<Heard> steps;
    std::vector<unsigned> bar;
};

class Executor : public ::testing::Test {
protected:
    // Routes the three seams into the fixture: say collects messages, waitTurn counts turns, and
    // log collects lines, with the recorder as observer.
    InstallOutcome Apply(const Plan& plan) {
        ExecutorSeams seams;
        seams.say = [this](const std::string& text) { said.push_back(text); };
        seams.waitTurn = [this] { ++turns; };
        seams.log = [this](const std::string& line) { log.push_back(line); };
        return ApplyPlan(plan, seams, &recorder);
    }

    testing_support::TempFolder scratch;
    Recorder recorder;
    std::vector<std::string> said;
    std::vector<std::string> log;
    int turns = 0;
};

TEST_F(Executor, ReportsEveryStepWithTheSystemsErrorCodeOfAFailedOne) {
    WriteBytes(scratch / "source.txt", "source");
    Plan plan;
    plan.CreateFolder(scratch / "made\\");
    plan.CopyOneFile(scratch / "source.txt", scratch / "made\\copy.txt");
    // The source is missing, so this copy fails with ERROR_FILE_NOT_FOUND, yet the plan goes on.
    plan.CopyOneFile(scratch / "missing.txt", scratch / "made\\other.txt");
    plan.RemoveFile(scratch / "missing.txt");
    plan.CopyIfAbsent(scratch / "source.txt", scratch / "made\\copy.txt");
    plan.Pause(1);
    plan.SetResult();
    const InstallOutcome outcome = Apply(plan);

    // Three failed steps still leave the outcome succeeded, and nothing is said to the user.
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_TRUE(Exists(scratch / "made\\copy.txt"));
    // Seven plan calls produce seven reports in plan order, including the pause and the set
    // result.
    ASSERT_EQ(recorder.steps.size(), 7u);
    EXPECT_EQ(recorder.steps[0].status, StepStatus::Done);
    EXPECT_EQ(recorder.steps[1].status, StepStatus::Done);
    EXPECT_EQ(recorder.steps[2].status, StepStatus::Failed);
    EXPECT_EQ(recorder.steps[2].systemError, static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(recorder.steps[3].status, StepStatus::Failed);
    EXPECT_EQ(recorder.steps[3].systemError, static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(recorder.steps[4].status, StepStatus::Failed);  // the copy was there already
    EXPECT_EQ(recorder.steps[4].systemError, static_cast<std::uint32_t>(ERROR_FILE_EXISTS));
    EXPECT_EQ(recorder.steps[5].kind, StepKind::Pause);
    EXPECT_EQ(recorder.steps[6].kind, StepKind::SetResult);
    EXPECT_TRUE(said.empty());
}

TEST_F(Executor, AProgramThatDoesNotStartSaysSoAndTheNextStepIsSkipped) {
    // The file has an .exe name but plain text contents, so starting it fails with some nonzero
    // system error instead of file-not-found.
    WriteBytes(scratch / "not a program.exe", "plain text");
    Plan plan;
    // Because this start fails, its wait never runs: the bar stays empty and waitTurn is never
    // called, as checked below.
    plan.StartAndWait(scratch / "not a program.exe", 22, "error!");
    // This step follows the failed start and is skipped, so its message is never said.
    plan.StartProgram(scratch / "not a program.exe", "never said");
    // A missing program is not skipped: the start is attempted, fails with ERROR_FILE_NOT_FOUND
    // and says its own message.
    plan.StartProgram(scratch / "missing.exe", "error too");
    plan.SetResult();
    const InstallOutcome outcome = Apply(plan);

    // A start that fails does not stop the plan, but the run did not succeed:
    // the first message, already said, is its outcome.
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.message, "error!");
    EXPECT_TRUE(outcome.said);
    // Both attempted starts said their messages in order; the skipped step's message never
    // appears.
    EXPECT_EQ(said, (std::vector<std::string>{"error!", "error too"}));
    ASSERT_EQ(recorder.steps.size(), 4u);
    EXPECT_EQ(recorder.steps[0].status, StepStatus::Failed);
    EXPECT_NE(recorder.steps[0].systemError, 0u);
    EXPECT_EQ(recorder.steps[1].status, StepStatus::Skipped);
    EXPECT_EQ(recorder.steps[2].status, StepStatus::Failed);
    EXPECT_EQ(recorder.steps[2].systemError, static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(recorder.steps[3].status, StepStatus::Done);
    EXPECT_TRUE(recorder.bar.empty());
    EXPECT_EQ(turns, 0);
}

TEST_F(Executor, AMessageStepStopsThePlanWithItsMessageAfterReportingIt) {
    Plan plan;
    plan.ShowMessageAndStop("path error");
    // Never reached after the stop: the folder is not made, and the step shows up only in the log
    // as skipped, not to the observer.
    plan.CreateFolder(scratch / "never\\");
    plan.SetResult();
    const InstallOutcome outcome = Apply(plan);

    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.message, "path error");
    EXPECT_FALSE(Exists(scratch / "never"));
    ASSERT_EQ(recorder.steps.size(), 1u);
    EXPECT_EQ(recorder.steps[0].kind, StepKind::ShowMessageAndStop);
    EXPECT_TRUE(said.empty()) << "the command says the outcome's message";
    // The log lists the steps never reached.
    EXPECT_EQ(log, (std::vector<std::string>{"ok      say path error and stop",
                                             "skipped create folder " + scratch / "never\\", "skipped set result"}));
}

// The staging reads the system when the run reaches it, after the steps before
// it; a plan stopped before it never asks.
TEST_F(Executor, AStagingStepIsPlannedWhenTheRunReachesItAndNotAfterAStop) {
    WriteBytes(scratch / "source.txt", "staged");
    ExecutorSeams seams;
    int planned = 0;
    // The seam is called with the step's folder when the run reaches the staging step, after the
    // folder was created; the plan it returns is applied in place.
    seams.planStaging = [&](const std::string& source) {
        ++planned;
        EXPECT_TRUE(Exists(source)) << "the folder the step before made";
        Plan staging;
        staging.CopyOneFile(scratch / "source.txt", source + "copy.txt");
        return staging;
    };
    Plan plan;
    plan.CreateFolder(scratch / "made\\");
    plan.StageDriver(scratch / "made\\");
    plan.SetResult();
    EXPECT_TRUE(ApplyPlan(plan, seams, &recorder).succeeded);
    EXPECT_EQ(planned, 1);
    EXPECT_EQ(ReadBytes(scratch / "made\\copy.txt"), "staged");
    // Four reports: create folder, the staging step, the copy from the staging plan, then set
    // result.
    ASSERT_EQ(recorder.steps.size(), 4u);
    EXPECT_EQ(recorder.steps[1].kind, StepKind::StageDriver);
    EXPECT_EQ(recorder.steps[2].kind, StepKind::CopyOneFile);

    // A plan stopped by its message never reaches staging, so the seam count stays at 1; no
    // observer is passed here.
    Plan stopped;
    stopped.ShowMessageAndStop("error!");
    stopped.StageDriver(scratch / "made\\");
    EXPECT_FALSE(ApplyPlan(stopped, seams).succeeded);
    EXPECT_EQ(planned, 1);
}

TEST_F(Executor, AFailedExtractionStopsThePlanAndIsReportedFailed) {
    Plan plan;
    plan.ExtractDriver(scratch.Path(), "error!");
    plan.SetResult();
    ExecutorSeams seams;
    // The extraction reads from an archive path that does not exist, so the step fails and the
    // plan stops with the step's message.
    seams.extractSource.archivePath = scratch / "missing.exe";
    const InstallOutcome outcome = ApplyPlan(plan, seams, &recorder);

    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.message, "error!");
    // Only the failed extraction is reported; the set result after it never runs.
    ASSERT_EQ(recorder.steps.size(), 1u);
    EXPECT_EQ(recorder.steps[0].status, StepStatus::Failed);
}

}  // namespace
}  // namespace plan
