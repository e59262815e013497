// While an installation runs: one at a time across programs, no session end,
// and no system command or close in any window of the program.
#include "win/installation_guard_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "res/resource.h"
#include "win/dialog_win32.h"
#include "win/unique_resource_win32.h"

namespace {

// A name of the test's own: another Setup.exe on the machine must not meet it.
std::wstring TestMutexName() { return L"Local\\BeamDraft guard test " + std::to_wstring(::GetCurrentProcessId()); }

struct Reasons {
    std::vector<std::wstring> shown;
    int removed = 0;
    win::InstallationGuardSeams Seams() {
        win::InstallationGuardSeams seams;
        seams.blockSessionEnd = [this](HWND, const std::wstring& reason) {
            shown.push_back(reason);
            return true;
        };
        seams.allowSessionEnd = [this](HWND) { ++removed; };
        seams.mutexName = TestMutexName();
        return seams;
    }
};

// Holds the mutex on a thread of its own, as another program would, until told
// to end: letting go of it first, or not (a killed program's mutex is abandoned).
class OtherHolder {
public:
    explicit OtherHolder(bool letGo) {
        thread_ = std::thread([this, letGo] {
            HANDLE mutex = ::CreateMutexW(nullptr, TRUE, TestMutexName().c_str());
            ::SetEvent(taken_.get());
            ::WaitForSingleObject(end_.get(), INFINITE);
            if (letGo) ::ReleaseMutex(mutex);
            ::CloseHandle(mutex);
        });
        ::WaitForSingleObject(taken_.get(), INFINITE);
    }
    ~OtherHolder() { End(); }
    void End() {
        ::SetEvent(end_.get());
        if (thread_.joinable()) thread_.join();
    }

private:
    win::UniqueHandle taken_{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    win::UniqueHandle end_{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::thread thread_;
};

TEST(InstallationGuard, AnotherHolderStopsItUntilItLetsGoOrEndsWithout) {
    Reasons reasons;
    OtherHolder other(true);
    {
        win::InstallationGuard refused(nullptr, "reason", {}, reasons.Seams());
        EXPECT_FALSE(refused.Held());
        EXPECT_FALSE(win::InstallationGuard::Running());
    }
    EXPECT_TRUE(reasons.shown.empty());
    EXPECT_EQ(reasons.removed, 0);
    other.End();
    win::InstallationGuard taken(nullptr, "reason", {}, reasons.Seams());
    EXPECT_TRUE(taken.Held());
    EXPECT_TRUE(win::InstallationGuard::Running());
}

TEST(InstallationGuard, AMutexItsHolderAbandonedIsTaken) {
    Reasons reasons;
    OtherHolder(false).End();
    win::InstallationGuard guard(nullptr, "reason", {}, reasons.Seams());
    EXPECT_TRUE(guard.Held());
}

// A dialog that counts the system commands that reach it.
class CountingDialog : public win::Dialog {
public:
    CountingDialog() : win::Dialog(IDD_ABOUTBOX, nullptr) {}
    int systemCommands = 0;

protected:
    INT_PTR OnMessage(UINT message, WPARAM, LPARAM, bool& handled) override {
        if (message == WM_SYSCOMMAND) {
            ++systemCommands;
            handled = true;
        }
        return 0;
    }
};

TEST(InstallationGuard, WindowsRefuseTheSessionEndAndDropSystemCommandsOnlyWhileItIsHeld) {
    CountingDialog window;
    ASSERT_NE(window.CreateModeless(), nullptr);
    Reasons reasons;
    std::vector<std::string> notes;
    {
        win::InstallationGuard guard(
            window.Handle(), "正在安装BeamDraft,请等待安装完成!",
            [&](const std::string& line) { notes.push_back(line); }, reasons.Seams());
        ASSERT_TRUE(guard.Held());
        EXPECT_EQ(reasons.shown, std::vector<std::wstring>{L"正在安装BeamDraft,请等待安装完成!"});
        EXPECT_EQ(::SendMessageW(window.Handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
        ::SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_MOVE, 0);
        EXPECT_EQ(window.systemCommands, 0);
        EXPECT_TRUE(notes.empty());
        ::SendMessageW(window.Handle(), WM_ENDSESSION, TRUE, 0);
        ::SendMessageW(window.Handle(), WM_ENDSESSION, TRUE, 0);  // as each window hears it
        EXPECT_EQ(notes.size(), 1u);
    }
    EXPECT_EQ(reasons.removed, 1);
    EXPECT_NE(::SendMessageW(window.Handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
    ::SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_MOVE, 0);
    EXPECT_EQ(window.systemCommands, 1);
}

}  // namespace
