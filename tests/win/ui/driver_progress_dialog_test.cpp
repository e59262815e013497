/*
 * Checks DriverProgressDialog's window part on its own, apart from any driver run.
 * CreateWindowPart must paint the owner, then open a visible, painted window owned by it, with the
 * caption, centred on the given point and holding a progress bar. DestroyWindowPart destroys that
 * window and clears Handle. The second test sets the bar's range and position through the dialog
 * and checks that the pacing set by SetPacing sets the step count and calls the tick callback.
 */
#include "driver/driver_progress_dialog_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "ui/window_placement_win32.h"
#include "ui/owner_window.h"
#include "res/resource.h"
#include "win/text_win32.h"
#include "win/unique_resource_win32.h"

namespace ui {
namespace {

using driver::DriverProgressDialog;

// The owner is created at 140,110, not at MakeOwner's default position.
class DriverProgressDialogTest : public ::testing::Test {
protected:
    // An owner that failed to open stops each test before the dialog is built.
    void SetUp() override { ASSERT_TRUE(owner); }
    win::UniqueWindow owner = MakeOwner(140, 110);
};

TEST_F(DriverProgressDialogTest, CreatesItsWindowWithTheCaptionCentredOnThePoint) {
    const Point centre = CentreOf(ScreenRectOf(owner.get()));
    DriverProgressDialog dialog(owner.get());
    dialog.caption = "安装驱动...";
    dialog.centre = centre;
    ::InvalidateRect(owner.get(), nullptr, TRUE);
    // The owner was invalidated just before, so its empty update region afterwards shows
    // CreateWindowPart painted it.
    ASSERT_TRUE(dialog.CreateWindowPart());
    EXPECT_FALSE(::GetUpdateRect(owner.get(), nullptr, FALSE)) << "the owner is painted before the driver run";

    HWND window = dialog.Handle();
    wchar_t caption[64] = {};
    ::GetWindowTextW(window, caption, 64);
    EXPECT_EQ(win::ToUtf8(caption), "安装驱动...");
    EXPECT_EQ(::GetWindow(window, GW_OWNER), owner.get());
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE));
    const Rect rect = ScreenRectOf(window);
    // The centre is reached with integer halving of the window's measured width and height.
    EXPECT_EQ(rect.left, centre.x - (rect.right - rect.left) / 2);
    EXPECT_EQ(rect.top, centre.y - (rect.bottom - rect.top) / 2);
    ASSERT_NE(dialog.Item(IDC_DRIVER_PROGRESS), nullptr);

    dialog.DestroyWindowPart();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST_F(DriverProgressDialogTest, MovesTheBarAndTicksItsPacing) {
    DriverProgressDialog dialog(owner.get());
    int ticks = 0;
    dialog.SetPacing(22, [&] { ++ticks; });
    ASSERT_TRUE(dialog.CreateWindowPart());

    dialog.SetProgressRange(0, 100);
    PBRANGE range{};
    ::SendMessageW(dialog.Item(IDC_DRIVER_PROGRESS), PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, 0);
    EXPECT_EQ(range.iHigh, 100);
    // The position starts at 0 after the range is set.
    EXPECT_EQ(dialog.ProgressPosition(), 0);
    dialog.SetProgressPosition(45);
    EXPECT_EQ(dialog.ProgressPosition(), 45);

    EXPECT_EQ(dialog.StepCount(), 22u);
    // OnTick is called directly, without a timer, and calls the pacing callback once.
    dialog.OnTick();
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace ui
