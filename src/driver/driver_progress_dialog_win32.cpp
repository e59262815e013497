/*
 * A modeless dialog that a driver run drives directly. Run creates the window, runs the
 * installation with this dialog as its progress target, and then removes the window. The bar is
 * changed by messages sent straight to its control, and each change is painted at once.
 */
#include "driver/driver_progress_dialog_win32.h"

#include <commctrl.h>

#include "ui/window_placement_win32.h"
#include "driver/driver_run_win32.h"
#include "res/resource.h"
#include "win/text_win32.h"

namespace driver {

DriverProgressDialog::DriverProgressDialog(HWND owner)
    : win::Dialog(IDD_DRIVER_PROGRESS, owner), owner_(owner) {}

void DriverProgressDialog::SetPacing(unsigned stepCount, Tick tick) {
    // stepCount_ stays 0 and tick_ stays empty until this is called.
    stepCount_ = stepCount;
    tick_ = std::move(tick);
}

void DriverProgressDialog::Run(const DriverEnvironment& environment) {
    CreateWindowPart();
    // If the installation throws, DestroyWindowPart is skipped and the destructor removes the
    // window.
    RunDriverInstall(*this, environment);
    DestroyWindowPart();
}

bool DriverProgressDialog::CreateWindowPart() {
    // The caption and placement are set only on a real window. The owner is painted whether or not
    // creation worked.
    const bool created = CreateModeless() != nullptr;
    if (created) {
        SetCaption(win::FromUtf8(caption));
        ui::CentreWindowOn(Handle(), centre);
    }
    ui::PaintOwnerAndWindow(owner_, Handle());
    return created;
}

void DriverProgressDialog::DestroyWindowPart() {
    // Handle is null when creation failed.
    if (Handle() != nullptr) ::DestroyWindow(Handle());
}

void DriverProgressDialog::OnTick() const {
    if (tick_) tick_();
}

void DriverProgressDialog::SetProgressRange(int low, int high) const {
    ::SendMessageW(Item(IDC_DRIVER_PROGRESS), PBM_SETRANGE, 0, MAKELPARAM(low, high));
}

void DriverProgressDialog::SetProgressPosition(int position) const {
    HWND bar = Item(IDC_DRIVER_PROGRESS);
    // With visual styles a rise is animated on a timer, which never runs here, and a fall is drawn at once.
    PBRANGE range{};
    ::SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    // Reaching the top is a rise, so the range is widened by one to give room for position + 1.
    // Stepping down from position + 1 to position is a fall, which is drawn at once. For a range
    // of 0..22 and position 22: the range becomes 0..23, the position goes to 23 and then 22, and
    // the range returns to 0..22.
    const bool full = position >= range.iHigh;
    if (full) ::SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(range.iLow), range.iHigh + 1);
    ::SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(position + 1), 0);
    ::SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    // The range is restored only when it was widened.
    if (full) ::SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(range.iLow), range.iHigh);
    ::UpdateWindow(bar);
}

int DriverProgressDialog::ProgressPosition() const {
    return static_cast<int>(::SendMessageW(Item(IDC_DRIVER_PROGRESS), PBM_GETPOS, 0, 0));
}

}  // namespace driver
