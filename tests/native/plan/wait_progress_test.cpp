// The bar's positions per turn of a wait step.
#include "plan/wait_progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace plan {
namespace {

// The positions shown turn by turn while the installer has not ended.
std::vector<unsigned> PositionsOverTurns(unsigned stepCount, int turns) {
    std::vector<unsigned> positions;
    unsigned counter = 0;
    for (int turn = 0; turn < turns; ++turn) {
        counter = NextStepCounter(counter, stepCount);
        positions.push_back(BarPosition(counter, stepCount));
    }
    return positions;
}

TEST(WaitProgress, TwentyTwoStepsShowTheseSteps) {
    const std::vector<unsigned> expected = {4,  9,  13, 18, 22, 27, 31, 36, 40, 45, 50,
                                            54, 59, 63, 68, 72, 77, 81, 86, 90, 95, 100};
    EXPECT_EQ(PositionsOverTurns(22, 22), expected);
}

TEST(WaitProgress, AnInstallerThatOutlivesTheStepsKeepsTheBarFull) {
    const std::vector<unsigned> positions = PositionsOverTurns(22, 60);
    for (size_t turn = 21; turn < positions.size(); ++turn) EXPECT_EQ(positions[turn], 100u) << turn;
    // Large step counts do not overflow on the way to 100.
    EXPECT_EQ(BarPosition(4000000000u, 4000000000u), 100u);
    EXPECT_EQ(BarPosition(1, 0), 100u);
}

}  // namespace
}  // namespace plan
