/*
 * Starts a program by CreateProcessA and returns only its process handle; the thread handle is
 * wrapped so it closes on return.
 */
#include "plan/process_win32.h"

#include <windows.h>

namespace plan {

win::UniqueHandle StartProgram(const std::string& path) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return {};
    }
    const win::UniqueHandle thread(started.hThread);
    return win::UniqueHandle(started.hProcess);
}

}  // namespace plan
