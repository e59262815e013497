#include "win/installation_guard_win32.h"

#include "win/text_win32.h"

namespace win {
namespace {

// The program's one window thread runs at most one installation at a time.
InstallationGuard* runningGuard = nullptr;

template <typename Function>
Function UserFunction(const char* name) {
    HMODULE user = ::GetModuleHandleW(L"user32.dll");
    return user != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(user, name)))
                           : nullptr;
}

bool SystemBlockSessionEnd(HWND window, const std::wstring& reason) {
    using Create = BOOL(WINAPI*)(HWND, LPCWSTR);
    const auto create = UserFunction<Create>("ShutdownBlockReasonCreate");
    return create != nullptr && create(window, reason.c_str()) != FALSE;
}

void SystemAllowSessionEnd(HWND window) {
    using Destroy = BOOL(WINAPI*)(HWND);
    if (const auto destroy = UserFunction<Destroy>("ShutdownBlockReasonDestroy")) destroy(window);
}

}  // namespace

InstallationGuard::InstallationGuard(HWND window, const std::string& reason,
                                     std::function<void(const std::string&)> note, InstallationGuardSeams seams)
    : window_(window), note_(std::move(note)), seams_(std::move(seams)) {
    if (!seams_.blockSessionEnd) seams_.blockSessionEnd = SystemBlockSessionEnd;
    if (!seams_.allowSessionEnd) seams_.allowSessionEnd = SystemAllowSessionEnd;
    if (seams_.mutexName.empty()) seams_.mutexName = kInstallationMutexName;
    held_ = runningGuard == nullptr && TakeMutex();
    if (!held_) return;
    runningGuard = this;
    sessionEndBlocked_ = seams_.blockSessionEnd(window_, FromUtf8(reason));
}

InstallationGuard::~InstallationGuard() {
    if (!held_) return;
    if (sessionEndBlocked_) seams_.allowSessionEnd(window_);
    runningGuard = nullptr;
    if (mutex_) ::ReleaseMutex(mutex_.get());
}

// Another user's installation makes the name inaccessible: held as well. A
// holder that ended without letting go (killed, or crashed) installs nothing
// any more: taken. Where the name cannot be made for any other reason, the
// installation goes ahead alone rather than not at all.
bool InstallationGuard::TakeMutex() {
    HANDLE made = ::CreateMutexW(nullptr, FALSE, seams_.mutexName.c_str());
    const DWORD error = ::GetLastError();
    mutex_.reset(made);
    if (!mutex_) return error != ERROR_ACCESS_DENIED;
    const DWORD taken = ::WaitForSingleObject(mutex_.get(), 0);
    if (taken == WAIT_OBJECT_0 || taken == WAIT_ABANDONED) return true;
    mutex_.reset();
    return false;
}

bool InstallationGuard::Running() { return runningGuard != nullptr; }

// Every window of the program hears it: one line.
void InstallationGuard::SessionEnding() {
    if (runningGuard == nullptr || runningGuard->sessionEndNoted_ || !runningGuard->note_) return;
    runningGuard->sessionEndNoted_ = true;
    runningGuard->note_("ended: the session ended during the installation, which did not finish");
}

}  // namespace win
