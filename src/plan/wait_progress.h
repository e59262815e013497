#pragma once
// The bar of a wait step: one step per wait turn up to the step count, full
// once the program waited for has ended.

namespace plan {

constexpr unsigned kBarHigh = 100;  // the bar runs from 0 to 100

// The step counter of the next turn: one more, up to the step count.
unsigned NextStepCounter(unsigned counter, unsigned stepCount);

// counter * 100 / stepCount, rounded down; a step count of 0 shows a full bar.
unsigned BarPosition(unsigned counter, unsigned stepCount);

}  // namespace plan
