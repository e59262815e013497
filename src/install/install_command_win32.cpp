/*
 * Runs the Install command. The path dialog builds an InstallRequest, then an InstallationGuard
 * prevents a second setup from running at the same time. The installer then runs inside a busy
 * window, and the end message goes out through show. InstallerFor first checks PathRefusal, then
 * dispatches on the type to the product installer or a plug-in installer. All of them share one
 * ExecutorSeams built from InstallSeams. RunInstaller writes the request and the outcome to the
 * log around that call, and logs and rethrows file errors. InstallProduct plans the product from
 * the request, the setup folder and the shell's desktop and programs folders, then applies the
 * plan.
 */
#include "install/install_command_win32.h"

#include <shlobj.h>

#include "install/install_path_dialog_win32.h"
#include "install/product_plan.h"
#include "plan/plan_executor_win32.h"
#include "plan/run_log_win32.h"
#include "plugins/plugin_installers_win32.h"
#include "texts/message_set.h"
#include "ui/busy_dialog_win32.h"
#include "ui/window_placement_win32.h"
#include "win/installation_guard_win32.h"
#include "win/text_win32.h"
#include "win/wait_cursor_win32.h"

namespace install {
namespace {

using plan::InstallOutcome;
using plan::InstallRequest;
using plan::InstallType;

std::optional<std::string> RealShellFolder(int csidl) {
    char path[MAX_PATH] = {};
    // Passing FALSE means the folder is never created; a failure gives nothing, so the product
    // plan makes no shortcut there.
    if (!::SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE)) return std::nullopt;
    return std::string(path);
}

InstallOutcome InstallProduct(const InstallRequest& request, const std::string& productName, const InstallSeams& seams,
                              const plan::ExecutorSeams& executor) {
    const auto shellFolder = seams.shellFolder ? seams.shellFolder : RealShellFolder;
    // Each shell folder is asked for once, before planning, and the plan only records what it is
    // given.
    const ProductInstallInputs inputs{plan::InstallerInputsFor(request, seams.setupFolder, win::AnsiLeadByte),
                                      productName, shellFolder(CSIDL_DESKTOP), shellFolder(CSIDL_PROGRAMS)};
    return plan::ApplyPlan(PlanProductInstall(inputs), executor);
}

InstallOutcome InstallerFor(const InstallRequest& request, const std::string& productName, const InstallSeams& seams) {
    // A refused path returns its outcome before any executor is set up or any plan is made.
    if (auto refusal = plan::PathRefusal(request)) return *refusal;
    plan::ExecutorSeams executor;
    executor.extractSource = seams.extractSource;
    executor.log = seams.log;
    switch (request.type) {
    case InstallType::Product: return InstallProduct(request, productName, seams, executor);
    case InstallType::CorelDraw: return plugins::InstallCorelDraw(request, seams.setupFolder, executor);
    case InstallType::AutoCad: return plugins::InstallAutoCad(request, seams.setupFolder, executor);
    case InstallType::Illustrator: return plugins::InstallIllustrator(request, seams.setupFolder, executor);
    }
    // Reached only for a type value outside the four enumerators; it gives a default outcome.
    return {};
}

}  // namespace

InstallOutcome RunInstaller(const InstallRequest& request, const std::string& productName, const InstallSeams& seams) {
    // When the path could be held in ANSI, the log shows that text; otherwise it shows the UTF-8
    // text the user typed.
    plan::Note(seams.log,
               plan::RequestLine(request, request.pathHeld ? plan::LogText(request.path) : request.typedPath));
    try {
        InstallOutcome outcome = InstallerFor(request, productName, seams);
        plan::Note(seams.log, plan::OutcomeLine(outcome, texts::SuccessMessageFor(request.language)));
        return outcome;
    } catch (const win::FileError& error) {
        // The error line is written before rethrowing, so the log records the failure even though
        // the caller reports it.
        plan::Note(seams.log, plan::FileErrorOutcomeLine(error));  // the command's window shows it
        throw;
    }
}

namespace {

InstallOutcome RunInBusyWindow(HWND mainWindow, const InstallRequest& request, const std::string& productName,
                               const InstallSeams& seams) {
    // The centre is taken from the main window before the busy dialog opens over it.
    const ui::Point centre = ui::CentreOf(ui::ScreenRectOf(mainWindow));
    win::WaitCursor waitCursor;
    ui::BusyDialog busy(mainWindow);
    busy.centre = centre;
    InstallOutcome outcome;
    // The task writes the outcome by reference, and the outcome is read only after Run returns.
    busy.SetTask([&](HWND) { outcome = RunInstaller(request, productName, seams); });
    busy.Run();
    return outcome;
}

}  // namespace

void RunInstallCommand(HWND mainWindow, InstallType type, texts::LanguageIndex language, const std::string& productName,
                       const InstallSeams& seams, const win::MessageSink& show) {
    InstallPathDialog pathDialog(mainWindow, type, language);
    // Cancelling the path dialog ends the command with nothing logged or shown.
    if (pathDialog.RunModal() != IDOK) return;
    const InstallRequest request = pathDialog.Request();
    const texts::MessageSet& messages = texts::MessageSetFor(request.language);
    InstallOutcome outcome;
    {
        win::InstallationGuard guard(mainWindow, messages.installationRunning, seams.log);
        if (!guard.Held()) {
            // A refused run is logged as a failure that carries the anotherSetupRunning text.
            plan::Note(seams.log, plan::OutcomeLine({false, messages.anotherSetupRunning}, {}));
            show(messages.anotherSetupRunning);
            return;
        }
        outcome = RunInBusyWindow(mainWindow, request, productName, seams);
    }
    const std::string message = plan::MessageAtTheEnd(outcome, texts::SuccessMessageFor(request.language));
    // An empty end message shows no box at all.
    if (!message.empty()) show(message);
}

}  // namespace install
