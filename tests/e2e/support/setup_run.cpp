/*
 * Prepares and runs a private copy of the installer for end-to-end tests. SetupCopy fills its
 * scratch folder either from one executable plus optional config text or from a whole distribution
 * folder, and deletes the executable when destroyed. SetupRun builds its copy first and then
 * starts the process from it. NewestRunLog and CopyTree are file helpers working on wide Win32
 * paths.
 */
#include "support/setup_run.h"

#include <windows.h>

#include "guidriver/find.h"
#include "guidriver/text.h"
#include "win/unique_resource_win32.h"

namespace e2e {

using guidriver::DriverError;
using guidriver::Narrow;
using guidriver::Widen;

std::string NewestRunLog() {
    wchar_t temp[MAX_PATH + 1] = {};
    // GetTempPathW returns the number of characters written, and that count sizes the string; if
    // the call fails it returns 0 and the folder is empty.
    const std::wstring folder(temp, ::GetTempPathW(MAX_PATH + 1, temp));
    WIN32_FIND_DATAW entry;
    win::UniqueFind find(::FindFirstFileW((folder + L"BeamDraft Setup *.log").c_str(), &entry));
    if (!find) return {};
    std::wstring newest;
    FILETIME newestTime{};
    do {
        // Keeps the entry with the latest write time. The empty check takes the first entry
        // whatever its time, and on a tie the entry listed earlier stays.
        if (newest.empty() || ::CompareFileTime(&entry.ftLastWriteTime, &newestTime) > 0) {
            newest = entry.cFileName;
            newestTime = entry.ftLastWriteTime;
        }
    } while (::FindNextFileW(find.get(), &entry));
    win::UniqueFile file(::CreateFileW((folder + newest).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr));
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (file && ::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    return text;
}

void CopyTree(const std::wstring& from, const std::wstring& to) {
    WIN32_FIND_DATAW entry;
    win::UniqueFind find(::FindFirstFileW((from + L"*").c_str(), &entry));
    if (!find) throw DriverError("cannot list " + Narrow(from));
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ::CreateDirectoryW((to + name).c_str(), nullptr);
            CopyTree(from + name + L"\\", to + name + L"\\");
        } else if (!::CopyFileW((from + name).c_str(), (to + name).c_str(), FALSE)) {
            throw DriverError("cannot copy " + Narrow(from + name));
        }
    } while (::FindNextFileW(find.get(), &entry));
}

SetupCopy::SetupCopy(const std::string& setupExe, const std::optional<std::string>& setupCfg) {
    if (!::CopyFileW(Widen(WindowsPathOf(setupExe)).c_str(), Widen(ExePath()).c_str(), FALSE)) {
        throw DriverError("cannot copy " + setupExe + " (error " + std::to_string(::GetLastError()) + ")");
    }
    if (setupCfg) testing_support::WriteBytes(scratch_ / "SetupCfg.ini", *setupCfg);
}

SetupCopy::SetupCopy(const Distribution& distribution) {
    CopyTree(Widen(WindowsPathOf(distribution.folder)) + L"\\", Widen(Folder()));
}

// A program that has just ended may hold its executable a little longer; the
// scratch folder then goes with everything in it.
SetupCopy::~SetupCopy() {
    const std::wstring exe = Widen(ExePath());
    // A file that is already missing also counts as done, so this only waits the full timeout
    // while deletion keeps failing for another reason.
    guidriver::PollUntil(guidriver::Duration(10000),
                         [&] { return ::DeleteFileW(exe.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND; });
}

guidriver::StartedProcess SetupCopy::Start() const { return guidriver::StartedProcess::Start(ExePath(), Folder()); }

// Members are built in declaration order, so the copy exists before Start runs the program from
// it.
SetupRun::SetupRun(const std::string& setupExe, const std::optional<std::string>& setupCfg)
    : copy_(setupExe, setupCfg), process_(copy_.Start()) {}

SetupRun::SetupRun(const SetupCopy::Distribution& distribution) : copy_(distribution), process_(copy_.Start()) {}

guidriver::Window SetupRun::WaitForMainWindow(guidriver::Duration timeout) const {
    return guidriver::WaitForAnyWindow(process_.Id(), timeout);
}

}  // namespace e2e
