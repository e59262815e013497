#pragma once
// The window with the progress bar shown while the USB drivers are
// installed: it shows what the executor tells it and nothing else.
#include <windows.h>

#include "plan/plan_observer.h"
#include "ui/task_window_win32.h"

namespace ui {

class ProgressDialog : public TaskWindow, public plan::PlanObserver {
public:
    explicit ProgressDialog(HWND owner);

    void StepApplied(const plan::Step& step, const plan::StepResult& result) override;
    // Painted at once: no messages are dispatched while the task runs.
    void WaitMoved(unsigned barPosition) override;

protected:
    void OnCreated() override;
};

}  // namespace ui
