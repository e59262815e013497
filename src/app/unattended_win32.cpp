/*
 * Carries out whatever ParseCommandLine decided without the main window: the usage text, a logged
 * refusal, or a quiet installation. A quiet run opens the log at /log or the default place and
 * writes the start lines. Install then logs the command, takes the installation guard through a
 * hidden dialog, checks the payload with every message sent to the log, and runs the driver or the
 * installer. Exit codes follow the msiexec values in ExitCode.
 */
#include "app/unattended_win32.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include "app/payload_check_win32.h"
#include "driver/driver_run_win32.h"
#include "install/install_command_win32.h"
#include "plan/run_log_win32.h"
#include "res/resource.h"
#include "texts/message_set.h"
#include "texts/usage_texts.h"
#include "win/dialog_win32.h"
#include "win/installation_guard_win32.h"
#include "win/text_win32.h"

namespace app {
namespace {

texts::LanguageIndex LanguageOf(const UnattendedRequest& request, const SetupConfig& config) {
    // /lang overrides SetupCfg.ini's language; whichever is used is clamped before being turned
    // into a list index.
    return texts::LanguageIndexOf({ClampLanguageCode(request.languageCode.value_or(config.languageCode))});
}

// Nobody sees the system account's own desktop: a deployment puts the shortcuts on everyone's.
std::optional<std::string> AllUsersShellFolder(int csidl) {
    // Every folder other than the desktop maps to the common programs folder.
    const int common = csidl == CSIDL_DESKTOP ? CSIDL_COMMON_DESKTOPDIRECTORY : CSIDL_COMMON_PROGRAMS;
    char path[MAX_PATH] = {};
    if (!::SHGetSpecialFolderPathA(nullptr, path, common, FALSE)) return std::nullopt;
    return std::string(path);
}

// The request as the path dialog gives it: the typed folder in the ANSI code page when it can hold it.
plan::InstallRequest InstallRequestOf(const UnattendedRequest& request, texts::LanguageIndex language) {
    plan::InstallRequest install = request.install;
    install.language = language;
    // ToAnsiExact gives nothing when the code page cannot hold the path; the request then carries
    // an empty path with pathHeld false.
    const std::optional<std::string> path = win::ToAnsiExact(win::FromUtf8(install.typedPath));
    install.path = path.value_or(std::string());
    install.pathHeld = path.has_value();
    return install;
}

// The installer of the request, or the driver run, with no window; a file error ends it as a failure.
int RunInstallation(const UnattendedRequest& request, texts::LanguageIndex language, const SetupConfig& config,
                    const std::string& setupFolder, const plan::LogSink& log) {
    try {
        if (request.usbDriver) {
            driver::DriverSeams seams;
            seams.log = log;
            return driver::RunDriverInstallWithoutWindow(seams).succeeded ? kExitSuccess : kExitInstallFailed;
        }
        install::InstallSeams seams;
        seams.setupFolder = setupFolder;
        seams.log = log;
        // Only /allusers replaces the shell folder lookup; otherwise the installer's own default
        // stays.
        if (request.allUsers) seams.shellFolder = AllUsersShellFolder;
        const plan::InstallRequest install = InstallRequestOf(request, language);
        return install::RunInstaller(install, config.productName, seams).succeeded ? kExitSuccess : kExitInstallFailed;
    } catch (const win::FileError&) {
        // bad_alloc is logged here, since nothing else has written it.
        return kExitInstallFailed;  // the installer logged it with its message
    } catch (const std::bad_alloc&) {
        plan::Note(log, "outcome: stopped, says \"Not enough memory.\"");
        return kExitInstallFailed;
    }
}

// Installs as the window would, with its checks, but shows nothing: every message goes to the log.
int Install(const UnattendedRequest& request, const SetupConfig& config, const std::string& setupFolder,
            const plan::LogSink& log) {
    const texts::LanguageIndex language = LanguageOf(request, config);
    const texts::MessageSet& messages = texts::MessageSetFor(language);
    plan::Note(
        log, request.usbDriver ? plan::DriverCommandLine(language) : plan::CommandLine(request.install.type, language));
    // Gives the installation guard a window handle to own while no window is shown.
    win::Dialog hidden(IDD_HIDDEN, nullptr);  // never shown: its template is not visible
    hidden.CreateModeless();
    win::InstallationGuard guard(hidden.Handle(), messages.installationRunning, log);
    if (!guard.Held()) {
        plan::Note(log, plan::OutcomeLine({false, messages.anotherSetupRunning}, {}));
        return kExitAnotherSetupRunning;
    }
    // Captures log by reference; it is used only within this call, while log is alive.
    const win::MessageSink toLog = [&log](const std::string& message) {
        plan::Note(log, "message (not shown): " + message);
    };
    // An empty source, as with the window's empty seams.
    if (!PayloadIntact({}, language, toLog, log)) return kExitInstallFailed;
    return RunInstallation(request, language, config, setupFolder, log);
}

plan::RunLogFile OpenLog(const std::string& logFile) {
    return logFile.empty() ? plan::RunLogFile() : plan::RunLogFile::AppendingTo(win::FromUtf8(logFile));
}

}  // namespace

std::vector<std::string> ProgramArguments() {
    int count = 0;
    // words[0] is the program's own name, so the loop starts at 1; a failed split yields no
    // arguments.
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; words != nullptr && i < count; ++i) arguments.push_back(win::ToUtf8(words[i]));
    if (words != nullptr) ::LocalFree(words);
    return arguments;
}

void ShowUsage(const SetupConfig& config) {
    // Uses only SetupCfg.ini's language, since any /lang has not been read at this point.
    const bool chinese = texts::IsChinese(texts::LanguageCode{ClampLanguageCode(config.languageCode)});
    win::ShowMessage(nullptr, win::FromUtf8(texts::UsageTextFor(chinese)));
}

int RunCommandLine(const CommandLine& command, const SetupConfig& config, const std::string& setupFolder) {
    switch (command.kind) {
    case CommandLine::Kind::Window: return kExitSuccess;
    case CommandLine::Kind::Usage: ShowUsage(config); return kExitSuccess;
    case CommandLine::Kind::NotUnderstood: {
        // The refusal goes to the default log, because /log was not read from a command line that
        // failed.
        plan::RunLogFile log;
        for (const std::string& line : plan::RunStartLines()) log.Write(line);
        log.Write("command line not understood: " + command.problem);
        // The usage is shown only when /quiet was not given.
        if (!command.quiet) ShowUsage(config);
        return kExitBadCommandLine;
    }
    case CommandLine::Kind::Quiet: {
        plan::RunLogFile log = OpenLog(command.request.logFile);
        for (const std::string& line : plan::RunStartLines()) log.Write(line);
        return Install(command.request, config, setupFolder, log.Sink());
    }
    }
    // Reached only for a value outside the four kinds.
    return kExitBadCommandLine;
}

}  // namespace app
