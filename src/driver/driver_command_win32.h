#pragma once
// The USB-driver buttons: the driver installation inside a progress window
// centred on the main window, its caption in the user's language.
#include <windows.h>

#include "driver/driver_progress.h"
#include "driver/driver_run_win32.h"
#include "texts/language.h"

namespace driver {

// The main window owns the progress window and the messages.
void RunDriverCommand(HWND mainWindow, texts::LanguageIndex language, const DriverSeams& seams = {});

}  // namespace driver
