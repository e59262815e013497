/*
 * Writes one run's log file and builds the lines it holds. A RunLogFile opens its file once, by
 * its constructor or by AppendingTo, and each Write adds one time-stamped line. Sink hands Write
 * to code that logs through a LogSink. The free functions turn ANSI text, step results and file
 * errors into UTF-8 lines, and they gather the facts support asks for first.
 */
#include "plan/run_log_win32.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "win/file_win32.h"
#include "win/message_box_win32.h"
#include "win/text_win32.h"
#include "win/wow64_win32.h"

namespace plan {
namespace {

// Each clash with an existing log name moves on to the next suffix, so this many runs started in
// one second each get their own file.
constexpr int kNameAttempts = 20;  // runs started within the same second

std::wstring TemporaryFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    // A return above MAX_PATH is the size the buffer would need, not a path, so it counts as no
    // folder, just as 0 does.
    return length > 0 && length <= MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

std::wstring WithBackslash(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    return folder;
}

// Attempt 0 gives the plain name, attempt 1 adds " (2)" and attempt 19 adds " (20)", always before
// ".log".
std::wstring FileName(const SYSTEMTIME& now, int attempt) {
    wchar_t name[96];
    std::swprintf(name, 96, L"BeamDraft Setup %04u-%02u-%02u %02u-%02u-%02u", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    std::wstring result = name;
    if (attempt > 0) result += L" (" + std::to_wstring(attempt + 1) + L")";
    return result + L".log";
}

// The version block's fixed part, found by its signature in the program's own resource.
std::string OwnVersion() {
    HMODULE self = ::GetModuleHandleW(nullptr);
    HRSRC found = ::FindResourceW(self, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));  // RT_VERSION
    HGLOBAL loaded = found ? ::LoadResource(self, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    const DWORD size = found ? ::SizeofResource(self, found) : 0;
    // Walks the resource in 4-byte steps while a whole VS_FIXEDFILEINFO still fits, and memcpy
    // reads each candidate without relying on the alignment of the bytes. No resource or no
    // signature gives "unknown".
    for (DWORD at = 0; bytes && at + sizeof(VS_FIXEDFILEINFO) <= size; at += 4) {
        VS_FIXEDFILEINFO info;
        std::memcpy(&info, bytes + at, sizeof info);
        if (info.dwSignature != VS_FFI_SIGNATURE) continue;
        return std::to_string(HIWORD(info.dwFileVersionMS)) + "." + std::to_string(LOWORD(info.dwFileVersionMS)) + "." +
               std::to_string(HIWORD(info.dwFileVersionLS)) + "." + std::to_string(LOWORD(info.dwFileVersionLS));
    }
    return "unknown";
}

// RtlGetVersion tells the truth where GetVersionEx answers what the manifest allows.
std::string WindowsVersion() {
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    auto getVersion =
        ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")))
              : nullptr;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!getVersion || getVersion(&info) != 0) return "unknown";
    return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) + "." +
           std::to_string(info.dwBuildNumber);
}

// In full, also where the ANSI code page cannot hold it.
std::string OwnFolder() {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    // Keeps everything up to and including the last backslash. With no backslash, npos + 1 is 0
    // and the folder is empty.
    return win::ToUtf8(path.substr(0, path.find_last_of(L'\\') + 1));
}

std::string Bitness() {
    const bool windows64 = win::IsRunningOnWow64();
    if (sizeof(void*) == 8) return "64-bit Windows, a 64-bit program";
    return windows64 ? "64-bit Windows, a 32-bit program under WoW64" : "32-bit Windows";
}

}  // namespace

RunLogFile::RunLogFile(const std::wstring& folder) {
    const std::wstring base = WithBackslash(folder.empty() ? TemporaryFolder() : folder);
    if (base.empty()) return;
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    // The time is read once, so the attempts differ only by their suffix. CREATE_NEW refuses an
    // existing file; only that refusal moves on to the next name, and any other error ends the
    // search.
    for (int attempt = 0; attempt < kNameAttempts && !file_; ++attempt) {
        path_ = base + FileName(now, attempt);
        file_.reset(::CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file_ && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (!file_) path_.clear();
}

RunLogFile RunLogFile::AppendingTo(const std::wstring& file) {
    // OPEN_ALWAYS makes the file when it is absent, and FILE_APPEND_DATA sends every write to its
    // end, so the lines of earlier runs stay.
    win::UniqueFile handle(::CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    std::wstring path = handle ? file : std::wstring();
    return RunLogFile(std::move(handle), std::move(path));
}

void RunLogFile::Write(const std::string& utf8Line) {
    if (!file_) return;
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    char time[16];
    std::snprintf(time, sizeof time, "%02u:%02u:%02u.%03u ", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    // Lines end in CRLF. The result of WriteFile is not looked at, so a line that cannot be
    // written is dropped without notice.
    const std::string line = time + utf8Line + "\r\n";
    DWORD written = 0;
    ::WriteFile(file_.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

LogSink RunLogFile::Sink() {
    return [this](const std::string& line) { Write(line); };
}

std::string LogText(const std::string& ansi) { return win::ToUtf8(win::FromAnsi(ansi)); }

std::string FileErrorOutcomeLine(const win::FileError& error) {
    return OutcomeLine({false, win::ToUtf8(win::FileErrorText(error))}, {});
}

std::string StepLogLine(const Step& step, const StepResult& result) {
    Step shown = step;  // its message is UTF-8 already
    // Each listed field holds ANSI text and is converted on the copy, so the caller's step stays
    // as it was.
    for (std::string* field :
         {&shown.path, &shown.source, &shown.section, &shown.key, &shown.value, &shown.description, &shown.icon}) {
        *field = LogText(*field);
    }
    // A system reason is looked up only for a failed step with a nonzero error code; otherwise
    // StepLine gets an empty reason.
    const std::string reason = result.status == StepStatus::Failed && result.systemError != 0
                                   ? win::ToUtf8(win::SystemReason(result.systemError))
                                   : std::string();
    return StepLine(Describe(shown), result, reason);
}

std::vector<std::string> RunStartLines() {
    return {
        "BeamDraft Setup " + OwnVersion(), "Windows " + WindowsVersion() + ", " + Bitness(),
        "setup folder: " + OwnFolder() + (win::OwnExecutablePathHeldInAnsi() ? "" : " (not held by the code page)")};
}

}  // namespace plan
