// The random pause per wait turn of the driver run.
#include "driver/driver_progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace driver {
namespace {

TEST(DriverProgress, PausesLastFrom250To350Milliseconds) {
    const ProgressPacing pacing;
    EXPECT_EQ(pacing.stepCount, 22u);
    EXPECT_EQ(PauseLength(0, pacing.shortestPause, pacing.longestPause), 250u);
    EXPECT_EQ(PauseLength(32767, pacing.shortestPause, pacing.longestPause), 350u);
    EXPECT_EQ(PauseLength(0, 250, 350), 250u);
    EXPECT_EQ(PauseLength(16383, 250, 350), 299u);
    EXPECT_EQ(PauseLength(16384, 250, 350), 300u);
    EXPECT_EQ(PauseLength(32767, 250, 350), 350u);
    EXPECT_EQ(PauseLength(41, 250, 350), 250u);  // the generator's first value, 0.125 ms rounded down
    EXPECT_EQ(PauseLength(32767, 0, 0), 0u);
}

// A tick count that advances by one on every reading.
struct CountingTicks {
    std::uint32_t now;
    int readings = 0;
    std::uint32_t operator()() {
        ++readings;
        return now++;
    }
};

TEST(DriverProgress, SpinningEndsWhenTheDelayHasPassedAcrossTheWrapAround) {
    CountingTicks ticks{0xFFFFFF00u};
    SpinFor(300, std::ref(ticks));
    EXPECT_EQ(ticks.readings, 301);  // the start, then one per millisecond
    EXPECT_EQ(ticks.now, 0xFFFFFF00u + 301u);

    CountingTicks quiet{12345};
    SpinFor(0, std::ref(quiet));
    EXPECT_EQ(quiet.readings, 0);
}

}  // namespace
}  // namespace driver
