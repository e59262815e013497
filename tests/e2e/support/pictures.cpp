/*
 * Saves a bitmap of a window into a test folder. It then checks, as gtest expectations tagged with
 * the picture's name, three things: the window lies wholly on the primary screen, it is the root
 * window under three points inside it, and its settled screen area has at least a few distinct
 * colours.
 */
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "guidriver/screenshot.h"

namespace e2e {
namespace {

// A dialog face with text and a frame shows a few colours at least.
constexpr size_t kFewestColours = 3;

// Counts distinct COLORREF values by inserting every pixel into a set, so duplicates drop out; a
// 200 by 100 picture means 20000 inserts.
size_t ColoursIn(const guidriver::ScreenPicture& picture) {
    std::set<COLORREF> colours;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) colours.insert(picture.Pixel(x, y));
    }
    return colours.size();
}

bool InFront(HWND window, POINT point) { return ::GetAncestor(::WindowFromPoint(point), GA_ROOT) == window; }

}  // namespace

void SaveWindowPicture(HWND window, const std::string& folder, const std::string& name) {
    guidriver::SaveScreenshot(window, folder + "\\" + name + ".bmp");
    RECT frame{};
    ASSERT_TRUE(::GetWindowRect(window, &frame)) << name;
    EXPECT_GE(frame.left, 0) << name;
    EXPECT_GE(frame.top, 0) << name;
    EXPECT_LE(frame.right, ::GetSystemMetrics(SM_CXSCREEN)) << name;
    EXPECT_LE(frame.bottom, ::GetSystemMetrics(SM_CYSCREEN)) << name;
    // The points sit two pixels inside the top-left corner and three inside the bottom-right
    // corner, because a RECT's right and bottom edges are exclusive. For a frame of 0,0,400,300
    // the points are (2,2), (397,297) and the centre (200,150).
    for (POINT corner : {POINT{frame.left + 2, frame.top + 2}, POINT{frame.right - 3, frame.bottom - 3},
                         POINT{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2}}) {
        EXPECT_TRUE(InFront(window, corner))
            << name << ": another window covers (" << corner.x << ", " << corner.y << ")";
    }
    EXPECT_GE(ColoursIn(guidriver::SettledScreenArea(frame)), kFewestColours) << name << " shows a flat area only";
}

}  // namespace e2e
