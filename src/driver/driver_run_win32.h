#pragma once
// The driver installation inside the progress window: the system's facts
// read, the run planned (see driver_plan.h) and applied by the executor,
// which moves the window's bar.
#include <functional>

#include "driver/driver_progress.h"
#include "driver/system_facts_win32.h"
#include "payload/extract_win32.h"
#include "plan/run_log.h"
#include "ui/progress_dialog_win32.h"
#include "win/message_box_win32.h"

namespace driver {

// Empty fields take the production defaults; tests set their own.
struct DriverSeams {
    SystemSeams system;
    payload::ExtractSource extractSource;  // default: this program's own archive
    win::MessageSink showMessage;          // default: the standard message box over the main window
    std::function<void()> pause;           // after each wait turn the installer outlived; default: the random pause
    plan::LogSink log;                     // the system folder, every step and the outcome; default: nowhere
};

// Runs in window (shown for the run, then removed). A file-layer error of the
// extraction passes through (win::FileError).
void RunDriverInstall(ui::ProgressDialog& window, const DriverSeams& seams);

// The same run with no window at all: each message goes to the log instead
// (unless seams.showMessage takes it). Returns how the run ended.
plan::InstallOutcome RunDriverInstallWithoutWindow(const DriverSeams& seams);

// Busy-waits shortest..longest ms, the length drawn from the C runtime's
// generator, which the program never seeds: every run pauses the same series.
// Sent messages are answered meanwhile.
void SpinProgressPause(const ProgressPacing& pacing);

}  // namespace driver
