/*
 * Checks the integer arithmetic that positions a window. CentreOf halves each pair of corner
 * coordinates with truncation toward zero. OriginCentredOn subtracts half the width and height, so
 * an odd extra pixel lands right and below the point. PlacementFor centres a window's own size on
 * a point and gives no value for the point (0, 0).
 */
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(WindowPlacement, CentreOfTruncatesTowardZero) {
    // (100 + 301) / 2 is 200.5, truncated to 200; (50 + 151) / 2 is 100.5, truncated to 100.
    Point centre = CentreOf({100, 50, 301, 151});
    EXPECT_EQ(centre.x, 200);
    EXPECT_EQ(centre.y, 100);
    // Left of and above the primary screen: -3 / 2 is -1, not -2.
    centre = CentreOf({-503, -201, 500, 198});
    EXPECT_EQ(centre.x, -1);
    EXPECT_EQ(centre.y, -1);
    centre = CentreOf({-1000, -900, -10, -10});
    EXPECT_EQ(centre.x, -505);
    EXPECT_EQ(centre.y, -455);
    // Coordinates near the limits do not overflow while summing.
    centre = CentreOf({INT32_MAX - 10, 0, INT32_MAX, 0});
    EXPECT_EQ(centre.x, INT32_MAX - 5);
}

TEST(WindowPlacement, OddSizesPutTheExtraPixelRightAndBelow) {
    // 331 / 2 is 165 and 61 / 2 is 30, so 166 columns lie right of the point and 31 rows below it.
    Point origin = OriginCentredOn({400, 300}, 331, 61);
    EXPECT_EQ(origin.x, 400 - 165);
    EXPECT_EQ(origin.y, 300 - 30);
    // -7 - 11 / 2 is -12 and -8 - 10 / 2 is -13.
    origin = OriginCentredOn({-7, -8}, 11, 10);
    EXPECT_EQ(origin.x, -12);
    EXPECT_EQ(origin.y, -13);
}

TEST(WindowPlacement, OnlyTheOriginPointKeepsTheTemplatePosition) {
    const Rect window{10, 20, 341, 81};
    EXPECT_FALSE(PlacementFor(window, {0, 0}).has_value());

    // The window is 331 by 61, so the origin is the point minus (165, 30): (0, 500) gives (-165,
    // 470) and (-200, 0) gives (-365, -30).
    std::optional<Point> origin = PlacementFor(window, {0, 500});
    ASSERT_TRUE(origin.has_value());
    EXPECT_EQ(origin->x, -165);
    EXPECT_EQ(origin->y, 470);
    origin = PlacementFor(window, {-200, 0});
    ASSERT_TRUE(origin.has_value());
    EXPECT_EQ(origin->x, -365);
    EXPECT_EQ(origin->y, -30);
}

}  // namespace
}  // namespace ui
