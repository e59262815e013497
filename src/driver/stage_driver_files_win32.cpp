/*
 * Stages the driver files at once rather than as part of a run. It completes the system facts,
 * derives the staging facts, looks up the modem store folder in the setup log on Windows 7, and
 * applies the staging plan. The log reader opens the file in shared mode, reads it in one call,
 * and returns nothing on any failure.
 */
#include "driver/stage_driver_files_win32.h"

#include <windows.h>

#include <cstdint>
#include <new>
#include <stdexcept>

#include "driver/modem_log.h"
#include "plan/plan_executor_win32.h"
#include "win/unique_resource_win32.h"
#include "win/text_win32.h"

namespace driver {
namespace {

// The log is read whole, with one read into one buffer of its length.
constexpr std::uint64_t kLongestLog = 0xFFFFFFFFu;

// The platform may be writing its log while we read it.
win::UniqueFile OpenLog(const std::string& path) {
    // Sharing read and write lets the open succeed while another process has the log open for
    // writing.
    return win::UniqueFile(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<std::string> ReadWholeLog(const std::string& path) {
    const win::UniqueFile log = OpenLog(path);
    LARGE_INTEGER length;
    if (!log || !::GetFileSizeEx(log.get(), &length)) return std::nullopt;
    // A single ReadFile takes a DWORD count, so a longer log cannot be read in one call.
    if (static_cast<std::uint64_t>(length.QuadPart) > kLongestLog) return std::nullopt;
    std::string bytes;
    try {
        // An allocation failure turns into an absent result instead of an exception.
        bytes.resize(static_cast<size_t>(length.QuadPart));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
    DWORD got = 0;
    if (!::ReadFile(log.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) return std::nullopt;
    // The read may deliver fewer bytes than the size read earlier, so the buffer is cut to what
    // arrived.
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::optional<std::string> FindModemStoreFolderInFile(const std::string& logPath) {
    const std::optional<std::string> log = ReadWholeLog(logPath);
    return log ? FindModemStoreFolder(*log) : std::nullopt;
}

void StageDriverFiles(const std::string& sourceFolder, const SystemFacts& givenFacts) {
    const SystemFacts system = Completed(givenFacts);
    const std::optional<std::string> systemFolder = system.systemFolder();
    // Without a system folder, nothing is staged and no error is raised.
    if (!systemFolder) return;

    StagingFacts facts;
    facts.windowsBase = WindowsBaseOf(*systemFolder, win::AnsiLeadByte);
    facts.version = system.windowsVersion();
    facts.is64Bit = system.is64Bit();
    facts.systemFolderRedirected = system.systemFolderRedirected();
    if (NeedsModemStoreFolder(facts.version)) {
        // An unreadable log or no match leaves modemStoreFolder empty, and the Windows 7 store
        // copies are skipped.
        facts.modemStoreFolder = FindModemStoreFolderInFile(SetupLogPathOf(facts.windowsBase));
    }
    // The plan is applied here, not returned.
    plan::ApplyPlan(PlanDriverStaging(sourceFolder, facts));
}

}  // namespace driver
