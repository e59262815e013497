/*
 * Applies a plan's steps in order through one Executor object per run. ApplyStep handles each
 * kind. Extractions, message steps and staging can end the run with an InstallOutcome. A program
 * that fails to start is reported, its message is said, and for a waited start the following step
 * is skipped. All other kinds go to ApplyUnchecked, whose failures are only reported. Each step
 * applied or skipped reaches the observer and the log through Report, while steps never reached go
 * to the log alone. skipNext_ and the first failed start's message carry across steps and can turn
 * a completed run into a failure.
 */
#include "plan/plan_executor_win32.h"

#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

#include "plan/folder_ops_win32.h"
#include "plan/process_win32.h"
#include "plan/profile_file_win32.h"
#include "plan/run_log_win32.h"
#include "plan/shortcut_win32.h"
#include "plan/wait_progress.h"
#include "win/sent_messages_win32.h"

namespace plan {
namespace {

// Length of one wait turn; the bar can move at most once per turn, so about once per 100 ms.
constexpr DWORD kWaitTurnMs = 100;

// Called with the system call's result as its argument, so GetLastError is read before any other
// system call can replace it.
StepResult FromSystem(bool done) { return done ? StepResult{} : StepResult{StepStatus::Failed, ::GetLastError()}; }

StepResult FromFirstError(DWORD firstError) {
    return firstError == ERROR_SUCCESS ? StepResult{} : StepResult{StepStatus::Failed, firstError};
}

// The HRESULT's bits are kept unchanged, so a failure code such as 0x80070005 stays above 0xFFFF
// and the log prints it in hexadecimal.
StepResult FromComResult(HRESULT result) {
    return SUCCEEDED(result) ? StepResult{} : StepResult{StepStatus::Failed, static_cast<std::uint32_t>(result)};
}

// A folder that is there already is what the step wants: the log then names
// only the folders that could not be made.
StepResult CreateFolderOf(const std::string& folder) {
    // ERROR_ALREADY_EXISTS also comes when a file has that name; the attribute check counts only
    // an existing folder as done, so a file in the way still fails.
    if (::CreateDirectoryA(folder.c_str(), nullptr)) return {};
    const DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesA(folder.c_str());
    const bool folderThere = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return error == ERROR_ALREADY_EXISTS && folderThere ? StepResult{} : StepResult{StepStatus::Failed, error};
}

StepResult CreateShortcutOf(const Step& step) {
    // An empty icon chooses the link call without one, rather than passing an empty icon path.
    if (step.icon.empty()) return FromComResult(CreateLink(step.source, step.path, step.description));
    return FromComResult(CreateLinkWithIcon(step.source, step.path, step.description, step.icon));
}

// Folders, copies, deletions, profile writes and shortcuts do not stop a plan:
// the installation goes on whatever they did.
StepResult ApplyUnchecked(const Step& step) {
    // Every kind not handled by ApplyStep's own cases arrives here; the result is only reported
    // and never ends the run.
    switch (step.kind) {
    case StepKind::CreateFolder: return CreateFolderOf(step.path);
    case StepKind::EmptyFolder: return FromFirstError(EmptyFolder(step.path));
    case StepKind::RemoveFolder: return FromSystem(::RemoveDirectoryA(step.path.c_str()));
    case StepKind::CopyFolderFiles: return FromFirstError(CopyFolderFiles(step.source, step.path));
    case StepKind::RewriteFolderFiles: return FromFirstError(RewriteFolderFiles(step.source, step.path));
    case StepKind::CopyOneFile: return FromSystem(::CopyFileA(step.source.c_str(), step.path.c_str(), FALSE));
    case StepKind::CopyIfAbsent: return FromSystem(::CopyFileA(step.source.c_str(), step.path.c_str(), TRUE));
    case StepKind::RemoveFile: return FromSystem(::DeleteFileA(step.path.c_str()));
    case StepKind::WriteProfileKey:
        return FromSystem(
            ProfileFile(step.path).WriteString(step.section.c_str(), step.key.c_str(), step.value.c_str()));
    case StepKind::CreateShortcut: return CreateShortcutOf(step);
    // The wait answers messages sent to this thread's windows, so they are not blocked during the
    // pause; it always reports Done.
    case StepKind::Pause: win::WaitAnsweringSentMessages(nullptr, step.count); return {};
    default: return {};
    }
}

// Holds the per-run state: whether the next step is to be skipped, and the first failed start's
// message.
class Executor {
public:
    Executor(const ExecutorSeams& seams, PlanObserver* observer) : seams_(seams), observer_(observer) {}

    // Only a SetResult step sets succeeded; a plan that runs to its end without one does not
    // succeed.
    InstallOutcome Apply(const Plan& plan) {
        const std::vector<Step>& steps = plan.Steps();
        InstallOutcome outcome;
        for (size_t i = 0; i < steps.size(); ++i) {
            std::optional<InstallOutcome> stopped;
            try {
                stopped = ApplyStep(steps[i], outcome);
            } catch (const win::FileError& error) {
                Note(seams_.log,
                     StepLogLine(steps[i], {StepStatus::Failed, error.code()}) + ": " + LogText(error.path()));
                NoteNotReached(steps, i + 1);
                throw;
            }
            // A stopping outcome is returned as it is; a failed start recorded earlier does not
            // replace it.
            if (stopped) {
                NoteNotReached(steps, i + 1);
                return *stopped;
            }
        }
        // A program that did not start was said at once; the run went on, but did not succeed.
        if (failedStart_) outcome = {false, *failedStart_, true};
        return outcome;
    }

private:
    // The outcome when the step ends the plan.
    std::optional<InstallOutcome> ApplyStep(const Step& step, InstallOutcome& outcome) {
        // exchange clears the flag as it reads it, so one failure skips exactly one step, whatever
        // its kind. That step may be a message step, which then does not stop the run, or a
        // StageDriver step, which skips the whole staging.
        if (std::exchange(skipNext_, false)) {
            Report(step, {StepStatus::Skipped, 0});
            return std::nullopt;
        }
        switch (step.kind) {
        case StepKind::ExtractProduct:
        case StepKind::ExtractDriver:
            // Extract reports the step itself; only the outcome is built here.
            if (!Extract(step)) return InstallOutcome{false, step.message};
            break;
        case StepKind::ShowMessageAndStop: Report(step, {}); return InstallOutcome{false, step.message};
        case StepKind::SetResult:
            // Apply may still overwrite this when a program failed to start.
            outcome.succeeded = true;
            Report(step, {});
            break;
        case StepKind::StageDriver: return Stage(step, outcome);
        // Only a failure sets the flag; success clears nothing, since the check above has already
        // reset it.
        case StepKind::StartAndWait: skipNext_ = !StartAndWait(step); break;
        case StepKind::StartProgram: Start(step); break;
        default: Report(step, ApplyUnchecked(step));
        }
        return std::nullopt;
    }

    // The staging reads the system when the files to stage are there.
    std::optional<InstallOutcome> Stage(const Step& step, InstallOutcome& outcome) {
        // Reported before planning, so the observer sees the StageDriver step ahead of the steps
        // it stands for.
        Report(step, {});
        if (!seams_.planStaging) return std::nullopt;
        // Planned only now, so the planner reads the system after earlier steps, such as an
        // extraction, have put the files in place.
        const Plan staging = seams_.planStaging(step.path);
        for (size_t i = 0; i < staging.Steps().size(); ++i) {
            // Staging steps share outcome and skipNext_ with the main run. A SetResult or failed
            // start inside them counts as a top-level one, and a skip set by the last staging step
            // passes to the next top-level step. On a stop, the remaining staging steps are logged
            // here and Apply logs the remaining top-level ones.
            if (std::optional<InstallOutcome> stopped = ApplyStep(staging.Steps()[i], outcome)) {
                NoteNotReached(staging.Steps(), i + 1);
                return stopped;
            }
        }
        return std::nullopt;
    }

    // Steps after the one that ended the plan: the log lists them, the observer does not see them.
    void NoteNotReached(const std::vector<Step>& steps, size_t first) const {
        // Logged as Skipped, the same word as a step passed over by a failed start.
        for (size_t i = first; i < steps.size(); ++i) Note(seams_.log, StepLogLine(steps[i], {StepStatus::Skipped, 0}));
    }

    void Report(const Step& step, const StepResult& result) const {
        if (observer_) observer_->StepApplied(step, result);
        Note(seams_.log, StepLogLine(step, result));
    }

    // Falls back to a message box without owner when no sink is given.
    void Say(const std::string& message) const { (seams_.say ? seams_.say : win::MessageBoxesOver(nullptr))(message); }

    bool Extract(const Step& step) const {
        const bool done = step.kind == StepKind::ExtractProduct
                              ? payload::ExtractProductPayload(step.path, seams_.extractSource)
                              : payload::ExtractDriverPayload(step.path, seams_.extractSource);
        Report(step, FromSystem(done));
        return done;
    }

    // The bar moves one step per turn the program outlives; it is full once the program ends.
    // The program, or any other, may send to our windows meanwhile: each turn answers.
    void WaitMovingTheBar(HANDLE program, unsigned barSteps) const {
        unsigned counter = 0;
        for (;;) {
            counter = NextStepCounter(counter, barSteps);
            if (win::WaitAnsweringSentMessages(program, kWaitTurnMs)) break;
            Moved(BarPosition(counter, barSteps));
            if (seams_.waitTurn) seams_.waitTurn();
        }
        Moved(kBarHigh);
    }

    void Moved(unsigned position) const {
        if (observer_) observer_->WaitMoved(position);
    }

    bool StartAndWait(const Step& step) {
        const win::UniqueHandle program = StartProgram(step.path);
        // Failed returns false, which makes ApplyStep skip the next step.
        if (!program) return Failed(step);
        WaitMovingTheBar(program.get(), step.count);
        Report(step, {});
        return true;
    }

    void Start(const Step& step) {
        // The returned handle is not kept; the program is started without waiting for it.
        if (StartProgram(step.path)) {
            Report(step, {});
        } else {
            Failed(step);
        }
    }

    // Each failure is reported with the system's error and said, but only the first message is
    // kept for the outcome.
    bool Failed(const Step& step) {
        Report(step, FromSystem(false));
        Say(step.message);
        if (!failedStart_) failedStart_ = step.message;
        return false;
    }

    // Held by reference: the seams must outlive the executor, which ApplyPlan ensures by using a
    // temporary executor.
    const ExecutorSeams& seams_;
    PlanObserver* observer_;
    bool skipNext_ = false;
    std::optional<std::string> failedStart_;  // the message said when a program did not start
};

}  // namespace

// A fresh Executor for each call keeps skipNext_ and failedStart_ from carrying over from one plan
// to another.
InstallOutcome ApplyPlan(const Plan& plan, const ExecutorSeams& seams, PlanObserver* observer) {
    return Executor(seams, observer).Apply(plan);
}

}  // namespace plan
