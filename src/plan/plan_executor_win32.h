#pragma once
// The one executor: applies a plan to the real system, step by step, and is
// the only code that changes files, folders and processes (besides the
// payload reader it calls).
#include <functional>

#include "payload/extract_win32.h"
#include "plan/install_request.h"
#include "plan/plan.h"
#include "plan/plan_observer.h"
#include "plan/run_log.h"
#include "win/message_box_win32.h"

namespace plan {

// Empty fields take the production defaults; tests set their own.
struct ExecutorSeams {
    payload::ExtractSource extractSource;  // default: this program's archive
    win::MessageSink say;                  // where a failed start says so; default: a message box without owner
    std::function<void()> waitTurn;        // after each wait turn the program outlived; default: nothing
    LogSink log;                           // a line for every step applied; default: nowhere
    // The steps a StageDriver step stands for, planned when the run reaches it; default: none.
    std::function<Plan(const std::string& sourceFolder)> planStaging;
};

// Steps run in order; a failed extraction or a message step stops the plan
// with its message. Only the plan's SetResult step makes the outcome a
// success. A file-layer error (win::FileError) passes through to the command.
// The observer, where there is one, hears of every step and every wait turn.
InstallOutcome ApplyPlan(const Plan& plan, const ExecutorSeams& seams = {}, PlanObserver* observer = nullptr);

}  // namespace plan
