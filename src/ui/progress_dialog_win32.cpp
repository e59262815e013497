#include "ui/progress_dialog_win32.h"

#include <commctrl.h>

#include "plan/wait_progress.h"
#include "res/resource.h"

namespace ui {

ProgressDialog::ProgressDialog(HWND owner) : TaskWindow(IDD_DRIVER_PROGRESS, owner) {}

void ProgressDialog::OnCreated() {
    ::SendMessageW(Item(IDC_DRIVER_PROGRESS), PBM_SETRANGE, 0, MAKELPARAM(0, plan::kBarHigh));
}

void ProgressDialog::StepApplied(const plan::Step&, const plan::StepResult&) {}

void ProgressDialog::WaitMoved(unsigned barPosition) {
    HWND bar = Item(IDC_DRIVER_PROGRESS);
    const auto position = static_cast<WPARAM>(barPosition);
    // With visual styles a rise is animated on a timer, which never runs here, and a fall is drawn at once.
    PBRANGE range{};
    ::SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    const bool full = static_cast<int>(barPosition) >= range.iHigh;
    if (full) ::SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(range.iLow), range.iHigh + 1);
    ::SendMessageW(bar, PBM_SETPOS, position + 1, 0);
    ::SendMessageW(bar, PBM_SETPOS, position, 0);
    if (full) ::SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(range.iLow), range.iHigh);
    ::UpdateWindow(bar);
}

}  // namespace ui
