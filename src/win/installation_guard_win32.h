#pragma once
// What holds while an installation runs, from the path dialog's OK (or the
// USB-driver button) until its outcome is known:
// - one installation at a time in every Setup.exe of the machine: a named
//   mutex in the Global namespace, since a deployment runs in session 0;
// - the session does not end: every window of the program refuses
//   WM_QUERYENDSESSION, with a reason the system shows beside the program;
// - every window of the program drops system commands and closes: a move, a
//   size or a menu would start a modal loop inside a step.
#include <windows.h>

#include <functional>
#include <string>

#include "win/unique_resource_win32.h"

namespace win {

constexpr wchar_t kInstallationMutexName[] = L"Global\\BeamDraft Setup installation";

// Empty fields take the system's calls (looked up at run time: older systems
// lack them) and the mutex above.
struct InstallationGuardSeams {
    std::function<bool(HWND, const std::wstring&)> blockSessionEnd;
    std::function<void(HWND)> allowSessionEnd;
    std::wstring mutexName;
};

class InstallationGuard {
public:
    // window: the main window, which the system names beside the reason
    // (UTF-8). note hears one line when the session ends all the same.
    InstallationGuard(HWND window, const std::string& reason, std::function<void(const std::string&)> note,
                      InstallationGuardSeams seams = {});
    ~InstallationGuard();
    InstallationGuard(const InstallationGuard&) = delete;
    InstallationGuard& operator=(const InstallationGuard&) = delete;

    // False when another Setup.exe installs now: this one holds nothing and must change nothing.
    bool Held() const { return held_; }

    // An installation of this program runs: its windows refuse what is listed above.
    static bool Running();
    // The user ended the session although the program asked to wait.
    static void SessionEnding();

private:
    bool TakeMutex();

    HWND window_;
    std::function<void(const std::string&)> note_;
    InstallationGuardSeams seams_;
    UniqueHandle mutex_;  // owned by this thread while held
    bool held_ = false;
    bool sessionEndBlocked_ = false;
    bool sessionEndNoted_ = false;
};

}  // namespace win
