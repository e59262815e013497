/*
 * Builds the progress window for the driver buttons and hands it to the driver run. The wait
 * cursor and the window live only for this call.
 */
#include "driver/driver_command_win32.h"

#include "texts/driver_texts.h"
#include "ui/progress_dialog_win32.h"
#include "ui/window_placement_win32.h"
#include "win/wait_cursor_win32.h"

namespace driver {

void RunDriverCommand(HWND mainWindow, texts::LanguageIndex language, const DriverSeams& seams) {
    // The centre is taken from the main window before the progress window exists, and is later
    // used to place it.
    const ui::Point centre = ui::CentreOf(ui::ScreenRectOf(mainWindow));
    win::WaitCursor waitCursor;
    ui::ProgressDialog progress(mainWindow);
    progress.caption = texts::DriverCaptionFor(language);
    progress.centre = centre;
    RunDriverInstall(progress, seams);
}

}  // namespace driver
