#include "ui/busy_dialog_win32.h"

#include "res/resource.h"

namespace ui {

BusyDialog::BusyDialog(HWND owner) : TaskWindow(IDD_BUSY, owner) {}

// Kept as the installed program paused here: only the timing users and their scripts have seen relies on it.
void BusyDialog::OnCreated() { ::Sleep(10); }

}  // namespace ui
