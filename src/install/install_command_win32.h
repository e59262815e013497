#pragma once
// The Install button: ask where, install the chosen type inside a busy
// window, then tell the user how it ended.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "payload/extract_win32.h"
#include "plan/install_request.h"
#include "plan/run_log.h"
#include "win/message_box_win32.h"

namespace install {

// Where the installers read from. Empty fields take the production defaults
// (the folder of this program, its archive, the shell's folders); tests set their own.
struct InstallSeams {
    std::string setupFolder;  // holds the supplied folders; ends in a backslash
    payload::ExtractSource extractSource;
    std::function<std::optional<std::string>(int csidl)> shellFolder;
    plan::LogSink log;  // the request, every step and the outcome; default: nowhere
};

// The installer of the request's type, run on the real system. The product
// name names the product's shortcuts.
plan::InstallOutcome RunInstaller(const plan::InstallRequest& request, const std::string& productName,
                                  const InstallSeams& seams);

// The path dialog over the main window (the owner of every window and message
// of the command); on OK the installer inside a busy window, then its success
// or its message through show.
void RunInstallCommand(HWND mainWindow, plan::InstallType type, texts::LanguageIndex language,
                       const std::string& productName, const InstallSeams& seams, const win::MessageSink& show);

}  // namespace install
