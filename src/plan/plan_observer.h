#pragma once
// What the executor tells whoever watches a plan being applied: the progress
// window, an installation log. Each call comes on the user-interface thread,
// in the order the executor does the work.
#include <cstdint>

#include "plan/plan.h"

namespace plan {

enum class StepStatus {
    Done,     // the step did what it says
    Failed,   // it did not; systemError says why where the system said
    Skipped,  // an earlier step's failure passed it over
};

struct StepResult {
    StepStatus status = StepStatus::Done;
    std::uint32_t systemError = 0;  // the system's error code of a failed step; 0 when it gave none
};

class PlanObserver {
public:
    // After every step, a message step included.
    virtual void StepApplied(const Step& step, const StepResult& result) = 0;
    // While a StartAndWait step waits: the bar's position (0 to kBarHigh)
    // after each wait turn the program outlived, and kBarHigh once it ended.
    virtual void WaitMoved(unsigned barPosition) = 0;

protected:
    ~PlanObserver() = default;
};

}  // namespace plan
