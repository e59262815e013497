/*
 * Starts programs for the GUI tests and owns their process handle, so a StartedProcess that is not
 * detached ends its program when it is destroyed or assigned over. SuspendedProcess suspends the
 * threads of another process that it can open, found in a thread snapshot, and resumes those same
 * threads when it goes out of scope. Failures come as DriverError, with the Windows error code
 * where there is one.
 */
#include "guidriver/process.h"

#include <tlhelp32.h>

#include "guidriver/text.h"

namespace guidriver {

namespace {

// Keeps everything before the last backslash or slash: "C:\a\Setup.exe" gives "C:\a"; a bare name
// gives an empty string, which Start turns into the caller's own current folder.
std::wstring FolderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

}  // namespace

StartedProcess StartedProcess::Start(const std::string& exe, const std::string& workingFolder,
                                     const std::string& arguments) {
    const std::wstring exePath = Widen(exe);
    std::wstring folder = workingFolder.empty() ? FolderOf(exePath) : Widen(workingFolder);
    // The path is quoted so a folder with spaces stays one argument; CreateProcessW may write into
    // its command line, hence data() of a non-const string.
    std::wstring commandLine = L"\"" + exePath + L"\"";
    if (!arguments.empty()) commandLine += L" " + Widen(arguments);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
        throw DriverError("cannot start " + exe + " (error " + std::to_string(::GetLastError()) + ")");
    }
    // The thread handle is not used; wrapping it closes it when Start returns.
    win::UniqueHandle thread(info.hThread);
    return StartedProcess(win::UniqueHandle(info.hProcess), info.dwProcessId);
}

StartedProcess& StartedProcess::operator=(StartedProcess&& other) noexcept {
    if (this != &other) {
        // The program this object held is ended first, as the destructor would, before it takes
        // over the other's handle.
        EndIfRunning();
        process_ = std::move(other.process_);
        id_ = other.id_;
        detached_ = other.detached_;
    }
    return *this;
}

StartedProcess::~StartedProcess() { EndIfRunning(); }

bool StartedProcess::IsRunning() const { return process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

std::optional<DWORD> StartedProcess::WaitForExit(Duration timeout) const {
    if (!process_) throw DriverError("no process was started");
    // Any result other than signalled, including a timeout or a failed wait, is reported as no
    // exit code.
    if (::WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process_.get(), &code);
    return code;
}

void StartedProcess::EndIfRunning() {
    // Waits up to 10 s for the terminated process, so its windows are normally gone when the
    // caller continues.
    if (detached_ || !IsRunning()) return;
    ::TerminateProcess(process_.get(), 1);
    ::WaitForSingleObject(process_.get(), 10000);
}

SuspendedProcess::SuspendedProcess(DWORD processId) {
    win::UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot) throw DriverError("cannot list the threads (error " + std::to_string(::GetLastError()) + ")");
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Thread32First(snapshot.get(), &entry); more; more = ::Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID != processId) continue;
        win::UniqueHandle thread(::OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID));
        // Threads that cannot be opened or suspended are skipped; only suspended ones are kept, so
        // the destructor resumes exactly those.
        if (thread && ::SuspendThread(thread.get()) != static_cast<DWORD>(-1)) threads_.push_back(std::move(thread));
    }
    if (threads_.empty()) throw DriverError("cannot suspend process " + std::to_string(processId));
}

SuspendedProcess::~SuspendedProcess() {
    for (const win::UniqueHandle& thread : threads_) ::ResumeThread(thread.get());
}

}  // namespace guidriver
