#pragma once
// The blank window that stands over the main window while an installer runs.
#include <windows.h>

#include "ui/task_window_win32.h"

namespace ui {

class BusyDialog : public TaskWindow {
public:
    explicit BusyDialog(HWND owner);

protected:
    void OnCreated() override;
};

}  // namespace ui
