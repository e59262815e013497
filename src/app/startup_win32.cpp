/*
 * Starts the program. It narrows the DLL search, registers the common controls, reads SetupCfg.ini
 * from the setup folder and parses the arguments. Any command line other than Window goes to
 * RunCommandLine, whose exit code becomes the program's. Otherwise a run log is opened, and its
 * sink is shared by the install and driver commands of the main dialog, which starts in the
 * configured product name and clamped language.
 */
#include "app/startup_win32.h"

#include <windows.h>
#include <commctrl.h>

#include "app/main_dialog_win32.h"
#include "app/setup_config.h"
#include "app/setup_config_win32.h"
#include "app/unattended_win32.h"
#include "plan/run_log_win32.h"
#include "win/file_win32.h"
#include "win/text_win32.h"

namespace app {

void RestrictDllSearchToSystemFolder() {
    // Looked up at run time: older systems lack these and must still start.
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) return;
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    using SetDllDirectoryFn = BOOL(WINAPI*)(LPCWSTR);
    auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")));
    auto setDllDirectory =
        reinterpret_cast<SetDllDirectoryFn>(reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDllDirectoryW")));
    // Limits later library loads to the system folder where the system offers it.
    if (setDefault != nullptr) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (setDllDirectory != nullptr) setDllDirectory(L"");  // drops the current folder
}

SetupConfig ReadSetupConfig(const std::string& setupFolder) {
    SetupConfig config;
    // When the ANSI path is faithful, the file is read through the ANSI profile API.
    if (win::OwnExecutablePathHeldInAnsi()) {
        LoadSetupConfig(setupFolder + kSetupConfigFileName, config.productName, config.languageCode);
        return config;
    }
    // The ANSI path names no file here; the language must still be the distribution's.
    const std::wstring exe = win::OwnExecutablePathWide();
    // rfind gives npos when there is no backslash, and npos + 1 wraps to 0, leaving just the file
    // name.
    const std::wstring file = exe.substr(0, exe.rfind(L'\\') + 1) + win::FromUtf8(kSetupConfigFileName);
    LoadSetupConfig(file, config.productName, config.languageCode);
    return config;
}

int RunSetupProgram() {
    RestrictDllSearchToSystemFolder();
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);

    const std::string setupFolder = SetupFolderOf(win::OwnExecutablePath(), win::AnsiLeadByte);
    const SetupConfig config = ReadSetupConfig(setupFolder);
    const CommandLine command = ParseCommandLine(ProgramArguments());
    // Usage, refusals and quiet installs never open the window.
    if (command.kind != CommandLine::Kind::Window) return RunCommandLine(command, config, setupFolder);

    plan::RunLogFile log;
    for (const std::string& line : plan::RunStartLines()) log.Write(line);
    CommandSeams seams;
    seams.install.setupFolder = setupFolder;
    // A single log file receives both the install and the driver runs.
    seams.install.log = seams.driver.log = log.Sink();
    MainDialog dialog(std::move(seams));
    dialog.SetProductName(config.productName);
    dialog.SetLanguageCode({ClampLanguageCode(config.languageCode)});
    dialog.RunModal();
    // The windowed run always exits with 0.
    return 0;
}

}  // namespace app
