#include "ui/busy_dialog_win32.h"

#include "res/resource.h"

namespace ui {

BusyDialog::BusyDialog(HWND owner) : TaskWindow(IDD_BUSY, owner) {}

// Kept from the program this one replaces, whose busy window paused here:
// nothing of ours relies on it, only the timing users have seen.
void BusyDialog::OnCreated() { ::Sleep(10); }

}  // namespace ui
