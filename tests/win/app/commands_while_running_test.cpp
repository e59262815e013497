// What reaches a dialog while one of its commands runs: a second command, the
// buttons that end the dialog, a close and a system command are all dropped,
// so nothing ends the program afterwards or opens a modal loop inside the command.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "res/resource.h"
#include "win/dialog_win32.h"

namespace {

constexpr int kRun = 4001;  // a command row of the test's own

class RunningDialog : public win::Dialog {
public:
    explicit RunningDialog(std::function<void(HWND)> whileRunning)
        : win::Dialog(IDD_ABOUTBOX, nullptr), whileRunning_(std::move(whileRunning)) {
        OnCommand(kRun, BN_CLICKED, [this] {
            ++runs;
            whileRunning_(Handle());
            ::PostMessageW(Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    }
    int runs = 0;
    int systemCommands = 0;

protected:
    bool OnInitDialog() override {
        ::PostMessageW(Handle(), WM_COMMAND, MAKEWPARAM(kRun, BN_CLICKED), 0);
        return true;
    }
    INT_PTR OnMessage(UINT message, WPARAM, LPARAM, bool& handled) override {
        if (message == WM_SYSCOMMAND) {
            ++systemCommands;
            handled = true;
        }
        return 0;
    }

private:
    std::function<void(HWND)> whileRunning_;
};

TEST(CommandsWhileRunning, AreIgnoredAndTheDialogEndsAsTheCommandSays) {
    RunningDialog dialog([](HWND self) {
        ::SendMessageW(self, WM_COMMAND, MAKEWPARAM(kRun, BN_CLICKED), 0);
        ::SendMessageW(self, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        ::SendMessageW(self, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        ::SendMessageW(self, WM_CLOSE, 0, 0);
        ::SendMessageW(self, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        ::SendMessageW(self, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_EQ(dialog.RunModal(), IDOK);
    EXPECT_EQ(dialog.runs, 1);
    EXPECT_EQ(dialog.systemCommands, 0);
}

}  // namespace
