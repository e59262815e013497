/*
 * Checks BusyDialog. Run creates its window, paints both it and the owner, hands the task the
 * owner once, and destroys the window afterwards, also when the task throws. When the window
 * cannot be created, Run still calls the task. Watch installs a task that records in Seen what it
 * finds from inside Run, and the tests compare that record with the owner and with the IDD_BUSY
 * template's size and position. The last test pins down how CentreWindowOn rounds an odd size.
 */
#include "ui/busy_dialog_win32.h"

#include <gtest/gtest.h>

#include "res/resource.h"
#include "support/window_text.h"
#include "ui/owner_window.h"
#include "ui/window_placement_win32.h"
#include "win/file_win32.h"
#include "win/unique_resource_win32.h"

namespace ui {
namespace {

using testing_support::WindowText;

// What the task saw of the busy window while it ran.
struct Seen {
    int calls = 0;
    HWND owner = nullptr;
    HWND window = nullptr;
    HWND windowOwner = nullptr;
    bool visible = false;
    // Both paint flags start true, so they pass the checks only when the task really ran and found
    // nothing left to paint.
    bool paintPending = true;
    bool ownerPaintPending = true;
    bool titleBar = false;
    std::string caption;
    Rect rect;
};

// Part of the window or of one of its children still waits for a paint message.
bool PaintPending(HWND window) {
    // GetUpdateRect with a null rect only reports whether an update region exists, and FALSE keeps
    // it from erasing anything.
    if (::GetUpdateRect(window, nullptr, FALSE)) return true;
    // Only direct children are checked, which covers the owner's button and the dialog's own
    // controls.
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetUpdateRect(child, nullptr, FALSE)) return true;
    }
    return false;
}

void Watch(BusyDialog& dialog, Seen& seen) {
    // The task holds dialog and seen by reference, so both must outlive Run.
    dialog.SetTask([&dialog, &seen](HWND owner) {
        ++seen.calls;
        seen.owner = owner;
        // Inside the task, Handle is the live busy window, or null when it could not be created.
        seen.window = dialog.Handle();
        seen.windowOwner = ::GetWindow(seen.window, GW_OWNER);
        seen.visible = ::IsWindowVisible(seen.window) != FALSE;
        seen.paintPending = PaintPending(seen.window);
        seen.ownerPaintPending = PaintPending(owner);
        seen.titleBar = (::GetWindowLongW(seen.window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
        seen.caption = WindowText(seen.window);
        seen.rect = ScreenRectOf(seen.window);
    });
}

// Creates IDD_BUSY modeless with no centring, so its rectangle gives the template's own size and
// default position.
Rect TemplateRect(HWND owner) {
    win::Dialog reference(IDD_BUSY, owner);
    reference.CreateModeless();
    return ScreenRectOf(reference.Handle());
}

TEST(BusyDialog, RunsItsTaskOnceUnderItsPaintedWindowCentredOnTheOwner) {
    win::UniqueWindow owner = MakeOwner();
    ASSERT_TRUE(owner);
    // As a closed path dialog leaves the main window and its controls.
    HWND child = ::CreateWindowExW(0, L"BUTTON", L"Install", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, owner.get(),
                                   nullptr, nullptr, nullptr);
    ::InvalidateRect(owner.get(), nullptr, TRUE);
    ::InvalidateRect(child, nullptr, TRUE);
    // Confirms the invalidation took effect, so the task's later false reading shows Run painted
    // the owner.
    ASSERT_TRUE(PaintPending(owner.get()));
    const Point centre = CentreOf(ScreenRectOf(owner.get()));
    // Measured before the busy dialog exists, for comparing its width and height.
    const Rect size = TemplateRect(owner.get());
    Seen seen;
    BusyDialog dialog(owner.get());
    dialog.caption = "安装中";
    dialog.centre = centre;
    Watch(dialog, seen);

    dialog.Run();

    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.owner, owner.get());
    ASSERT_NE(seen.window, nullptr);
    EXPECT_EQ(seen.windowOwner, owner.get());
    EXPECT_TRUE(seen.visible);
    EXPECT_FALSE(seen.paintPending) << "no messages are dispatched while the task runs";
    EXPECT_FALSE(seen.ownerPaintPending) << "the main window would keep the hole a closed dialog left";
    EXPECT_EQ(seen.caption, "安装中");
    const int width = size.right - size.left;
    const int height = size.bottom - size.top;
    EXPECT_EQ(seen.rect.right - seen.rect.left, width);
    EXPECT_EQ(seen.rect.bottom - seen.rect.top, height);
    // Integer halving puts the window's left edge at centre.x - width / 2.
    EXPECT_EQ(seen.rect.left, centre.x - width / 2);
    EXPECT_EQ(seen.rect.top, centre.y - height / 2);
    // After Run the window is destroyed and Handle is cleared.
    EXPECT_FALSE(::IsWindow(seen.window));
    EXPECT_EQ(dialog.Handle(), nullptr);
}

// Which centres keep the template's position is the native tests' (window_placement).
TEST(BusyDialog, CentreOfZeroKeepsTheTemplatePosition) {
    win::UniqueWindow owner = MakeOwner();
    ASSERT_TRUE(owner);
    // The reference rectangle is what a default-centred busy window must match.
    const Rect templateRect = TemplateRect(owner.get());
    Seen seen;
    BusyDialog dialog(owner.get());
    Watch(dialog, seen);
    dialog.Run();
    EXPECT_EQ(seen.rect.left, templateRect.left);
    EXPECT_EQ(seen.rect.top, templateRect.top);
    // With no caption set, the title is empty but the caption style stays.
    EXPECT_EQ(seen.caption, "");
    EXPECT_TRUE(seen.titleBar);
}

TEST(BusyDialog, AFileErrorFromTheTaskLeavesNoWindowOnceTheDialogIsGone) {
    win::UniqueWindow owner = MakeOwner();
    HWND window = nullptr;
    {
        BusyDialog dialog(owner.get());
        // The exception leaves the task while the busy window is still open.
        dialog.SetTask([&](HWND) {
            window = dialog.Handle();
            throw win::FileError("read", "C:\\Setup.exe", ERROR_READ_FAULT);
        });
        // Run lets the task's FileError propagate to its caller.
        EXPECT_THROW(dialog.Run(), win::FileError);
        ASSERT_NE(window, nullptr);
    }
    // Once the dialog leaves scope, the window seen inside the task no longer exists.
    EXPECT_FALSE(::IsWindow(window));
}

TEST(BusyDialog, RunsTheTaskEvenWhenItsWindowCannotBeCreated) {
    // Only the handle value survives, so BusyDialog is given an owner that no longer exists.
    HWND gone = MakeOwner().get();  // destroyed at once: no window can have it as parent
    Seen seen;
    BusyDialog dialog(gone);
    Watch(dialog, seen);
    dialog.Run();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.owner, gone);
    // Handle reported null inside the task because no window was created.
    EXPECT_EQ(seen.window, nullptr);
}

TEST(CentreWindowOn, KeepsAnOddSizeAndPutsTheExtraPixelRightAndBelow) {
    win::UniqueWindow window = MakeWindow(WS_POPUP, 50, 60, 331, 61);
    ASSERT_TRUE(window);
    // Width 331: left = 500 - 165 = 335, right = 666; height 61: top = 401 - 30 = 371, bottom =
    // 432.
    CentreWindowOn(window.get(), {500, 401});
    const Rect rect = ScreenRectOf(window.get());
    EXPECT_EQ(rect.left, 335);
    EXPECT_EQ(rect.top, 371);
    EXPECT_EQ(rect.right, 666);
    EXPECT_EQ(rect.bottom, 432);
}

}  // namespace
}  // namespace ui
