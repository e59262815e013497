/*
 * Tests ProgressDialog by checking the window from inside the task that SetTask installs, because
 * that task runs while Run has the dialog on screen. The fixture makes a 140 by 110 owner window
 * for each test. The first test checks the caption, the owner, the visibility, the painting and
 * the centring, and that Run destroys the window and clears Handle. The second test checks the
 * progress bar's range and the positions that WaitMoved sets on it.
 */
#include "ui/progress_dialog_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "plan/wait_progress.h"
#include "res/resource.h"
#include "ui/owner_window.h"
#include "ui/window_placement_win32.h"
#include "win/text_win32.h"
#include "win/unique_resource_win32.h"

namespace ui {
namespace {

class ProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(owner); }
    // The owner is created by the member initialiser before SetUp runs, so SetUp can only assert
    // that MakeOwner returned a window.
    win::UniqueWindow owner = MakeOwner(140, 110);
};

TEST_F(ProgressDialogTest, ShowsItsWindowWithTheCaptionCentredOnThePointWhileTheTaskRuns) {
    const Point centre = CentreOf(ScreenRectOf(owner.get()));
    ProgressDialog dialog(owner.get());
    dialog.caption = "安装驱动...";
    dialog.centre = centre;
    ::InvalidateRect(owner.get(), nullptr, TRUE);
    HWND window = nullptr;
    int calls = 0;
    dialog.SetTask([&](HWND taskOwner) {
        ++calls;
        EXPECT_EQ(taskOwner, owner.get());
        // The owner was invalidated just before Run, so this check passes only if Run painted the
        // owner before it called the task.
        EXPECT_FALSE(::GetUpdateRect(owner.get(), nullptr, FALSE)) << "the owner is painted before the driver run";
        // The handle is kept outside the task so the test can check, after Run returns, that this
        // same window was destroyed.
        window = dialog.Handle();
        ASSERT_NE(window, nullptr);
        wchar_t caption[64] = {};
        ::GetWindowTextW(window, caption, 64);
        EXPECT_EQ(win::ToUtf8(caption), "安装驱动...");
        EXPECT_EQ(::GetWindow(window, GW_OWNER), owner.get());
        EXPECT_TRUE(::IsWindowVisible(window));
        EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE));
        const Rect rect = ScreenRectOf(window);
        // The left edge is the centre minus half the width, with integer halving: a 201-wide
        // window centred at x 500 starts at 400.
        EXPECT_EQ(rect.left, centre.x - (rect.right - rect.left) / 2);
        EXPECT_EQ(rect.top, centre.y - (rect.bottom - rect.top) / 2);
        EXPECT_NE(dialog.Item(IDC_DRIVER_PROGRESS), nullptr);
    });
    dialog.Run();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST_F(ProgressDialogTest, ItsBarRunsFromZeroToTheFullBarAndShowsEveryPositionItIsTold) {
    ProgressDialog dialog(owner.get());
    dialog.SetTask([&](HWND) {
        HWND bar = dialog.Item(IDC_DRIVER_PROGRESS);
        PBRANGE range{};
        ::SendMessageW(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
        EXPECT_EQ(range.iLow, 0);
        EXPECT_EQ(range.iHigh, static_cast<int>(plan::kBarHigh));
        EXPECT_EQ(::SendMessageW(bar, PBM_GETPOS, 0, 0), 0);
        // WaitMoved is called through the plan::PlanObserver base, the interface the dialog is
        // given to for updates.
        plan::PlanObserver& observer = dialog;
        observer.WaitMoved(45);
        EXPECT_EQ(::SendMessageW(bar, PBM_GETPOS, 0, 0), 45);
        observer.WaitMoved(plan::kBarHigh);
        // Moving to kBarHigh shows as position 100, the full bar.
        EXPECT_EQ(::SendMessageW(bar, PBM_GETPOS, 0, 0), 100);
        observer.WaitMoved(9);  // a fall is shown too
        EXPECT_EQ(::SendMessageW(bar, PBM_GETPOS, 0, 0), 9);
        // The full bar's range trick leaves the range as it was.
        ::SendMessageW(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
        EXPECT_EQ(range.iHigh, 100);
    });
    dialog.Run();
}

}  // namespace
}  // namespace ui
