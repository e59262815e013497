#include "driver/driver_run_win32.h"

#include <cstdlib>

#include "plan/plan_executor_win32.h"
#include "plan/run_log_win32.h"
#include "win/sent_messages_win32.h"
#include "win/text_win32.h"

namespace driver {

void RunDriverInstall(ui::ProgressDialog& window, const DriverSeams& seams) {
    const ProgressPacing pacing;
    const std::optional<std::string> systemFolder = ReadSystemFolder(seams.system);
    plan::Note(seams.log, "system folder: " + (systemFolder ? plan::LogText(*systemFolder) : std::string("unknown")));
    const plan::Plan plan = PlanDriverRun(systemFolder, pacing.stepCount, win::AnsiLeadByte);
    window.SetTask([&](HWND owner) {
        plan::ExecutorSeams executor;
        executor.extractSource = seams.extractSource;
        executor.planStaging = [&](const std::string& sourceFolder) {
            return PlanDriverStaging(sourceFolder, ReadStagingFacts(seams.system, *systemFolder));
        };
        executor.say = seams.showMessage ? seams.showMessage : win::MessageBoxesOver(owner);
        executor.waitTurn = seams.pause ? seams.pause : [pacing] { SpinProgressPause(pacing); };
        executor.log = seams.log;
        plan::InstallOutcome outcome;
        try {
            outcome = plan::ApplyPlan(plan, executor, &window);
        } catch (const win::FileError& error) {
            plan::Note(seams.log, plan::FileErrorOutcomeLine(error));  // the main window shows it
            throw;
        }
        plan::Note(seams.log, plan::OutcomeLine(outcome, {}));
        const std::string message = plan::MessageAtTheEnd(outcome, {});
        if (!message.empty()) executor.say(message);
    });
    window.Run();
}

void SpinProgressPause(const ProgressPacing& pacing) {
    const unsigned delay = PauseLength(static_cast<unsigned>(std::rand()), pacing.shortestPause, pacing.longestPause);
    SpinFor(delay, [] {
        win::AnswerSentMessages();  // the spin is a wait as well
        return static_cast<std::uint32_t>(::GetTickCount());
    });
}

}  // namespace driver
