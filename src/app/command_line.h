#pragma once
// Setup.exe's switches for unattended installation, as deployment tools pass
// them. Without arguments the program opens its window; with them, nothing is
// shown (/quiet) or only the usage (/?). Parsed from the arguments after the
// program's name, split by the system's rules and in UTF-8.
#include <optional>
#include <string>
#include <vector>

#include "plan/install_request.h"

namespace app {

// As msiexec gives them, which deployment tools read.
enum ExitCode : int {
    kExitSuccess = 0,
    kExitInstallFailed = 1603,
    kExitAnotherSetupRunning = 1618,
    kExitBadCommandLine = 1639,
};

// A quiet installation, as the path dialog would have asked for it.
struct UnattendedRequest {
    bool usbDriver = false;
    // type, path (UTF-8, in typedPath only), the Auto box and the version row;
    // the language is set from languageCode by the caller.
    plan::InstallRequest install;
    std::optional<int> languageCode;  // 1..4; nothing: SetupCfg.ini's
    bool allUsers = false;            // the product's shortcuts for every user
    std::string logFile;              // UTF-8; empty: the temporary folder
};

struct CommandLine {
    enum class Kind { Window, Usage, Quiet, NotUnderstood };
    Kind kind = Kind::Window;
    bool quiet = false;         // /quiet was given (NotUnderstood then shows no usage)
    std::string problem;        // NotUnderstood: what, for the log
    UnattendedRequest request;  // Quiet
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace app
