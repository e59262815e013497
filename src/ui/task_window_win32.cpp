/*
 * Runs one task between creating and destroying a modeless dialog: creation, caption, hook,
 * centring and painting come first, then the task, then destruction.
 */
#include "ui/task_window_win32.h"

#include "ui/window_placement_win32.h"
#include "win/text_win32.h"

namespace ui {

TaskWindow::TaskWindow(int templateId, HWND owner) : win::Dialog(templateId, owner), owner_(owner) {}

void TaskWindow::Run() {
    ShowWindowPart();
    // An empty task is skipped, but the window still shows and closes.
    if (task_) task_(owner_);
    DestroyWindowPart();
}

void TaskWindow::ShowWindowPart() {
    if (CreateModeless() != nullptr) {
        SetCaption(win::FromUtf8(caption));
        OnCreated();
        CentreWindowOn(Handle(), centre);
    }
    // Runs even when creation failed, and the owner is still painted.
    PaintOwnerAndWindow(owner_, Handle());
}

void TaskWindow::DestroyWindowPart() {
    if (Handle() != nullptr) ::DestroyWindow(Handle());
}

}  // namespace ui
