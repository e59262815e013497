/*
 * Caps the wait counter at the step count and maps it onto 0..100; for example, counter 3 of 7
 * gives 300 / 7 = 42.
 */
#include "plan/wait_progress.h"

#include <cstdint>

namespace plan {

unsigned NextStepCounter(unsigned counter, unsigned stepCount) { return counter < stepCount ? counter + 1 : stepCount; }

unsigned BarPosition(unsigned counter, unsigned stepCount) {
    if (stepCount == 0) return kBarHigh;
    return static_cast<unsigned>(std::uint64_t{counter} * kBarHigh / stepCount);
}

}  // namespace plan
