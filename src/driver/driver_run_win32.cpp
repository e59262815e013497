/*
 * Runs the driver plan with or without a progress window. DriverRun reads the system folder and
 * builds the plan once, when it is constructed. Apply wires the executor's seams (extraction,
 * staging planner, messages, wait turn and log), executes the plan, then logs the outcome and says
 * the final message.
 */
#include "driver/driver_run_win32.h"

#include <cstdlib>

#include "plan/plan_executor_win32.h"
#include "plan/run_log_win32.h"
#include "win/sent_messages_win32.h"
#include "win/text_win32.h"

namespace driver {

namespace {

// The run as planned when it starts; messages go to say, the window (if any)
// hears of every step and wait turn. Ends with the message the user sees last.
class DriverRun {
public:
    // The fields are set up in declaration order, so plan_ is built from pacing_ and
    // systemFolder_, which already hold their values. Reordering the fields would break this.
    explicit DriverRun(const DriverSeams& seams)
        : seams_(seams), systemFolder_(ReadSystemFolder(seams.system)),
          plan_(PlanDriverRun(systemFolder_, pacing_.stepCount, win::AnsiLeadByte)) {
        plan::Note(seams.log,
                   "system folder: " + (systemFolder_ ? plan::LogText(*systemFolder_) : std::string("unknown")));
    }

    plan::InstallOutcome Apply(const win::MessageSink& say, plan::PlanObserver* observer) const {
        plan::ExecutorSeams executor;
        executor.extractSource = seams_.extractSource;
        // A run without a system folder plans no staging step, so *systemFolder_ is read only when
        // the folder is known.
        executor.planStaging = [this](const std::string& sourceFolder) {
            return PlanDriverStaging(sourceFolder, ReadStagingFacts(seams_.system, *systemFolder_));
        };
        executor.say = say;
        // The pacing is copied into the wait-turn lambda, so the lambda does not refer back to
        // this object.
        const ProgressPacing pacing = pacing_;
        executor.waitTurn = seams_.pause ? seams_.pause : [pacing] { SpinProgressPause(pacing); };
        executor.log = seams_.log;
        plan::InstallOutcome outcome;
        try {
            outcome = plan::ApplyPlan(plan_, executor, observer);
        } catch (const win::FileError& error) {
            plan::Note(seams_.log, plan::FileErrorOutcomeLine(error));  // the command shows it
            throw;
        }
        plan::Note(seams_.log, plan::OutcomeLine(outcome, {}));
        const std::string message = plan::MessageAtTheEnd(outcome, {});
        // An empty final message means nothing is said.
        if (!message.empty()) say(message);
        return outcome;
    }

private:
    // This is a reference, so the seams passed in must outlive the run.
    const DriverSeams& seams_;
    const ProgressPacing pacing_;
    const std::optional<std::string> systemFolder_;
    const plan::Plan plan_;
};

}  // namespace

void RunDriverInstall(ui::ProgressDialog& window, const DriverSeams& seams) {
    const DriverRun run(seams);
    // The task receives the owner window from the progress window. Messages default to boxes over
    // that owner, and &window lets the executor move the bar.
    window.SetTask(
        [&](HWND owner) { run.Apply(seams.showMessage ? seams.showMessage : win::MessageBoxesOver(owner), &window); });
    window.Run();
}

plan::InstallOutcome RunDriverInstallWithoutWindow(const DriverSeams& seams) {
    // Without a window, each message is written to the log and nothing is shown.
    const win::MessageSink toLog = [&seams](const std::string& message) {
        plan::Note(seams.log, "message (not shown): " + message);
    };
    return DriverRun(seams).Apply(seams.showMessage ? seams.showMessage : toLog, nullptr);
}

void SpinProgressPause(const ProgressPacing& pacing) {
    // The platform's C runtime rand yields 0..32767, the range PauseLength scales.
    const unsigned delay = PauseLength(static_cast<unsigned>(std::rand()), pacing.shortestPause, pacing.longestPause);
    SpinFor(delay, [] {
        win::AnswerSentMessages();  // the spin is a wait as well
        return static_cast<std::uint32_t>(::GetTickCount());
    });
}

}  // namespace driver
