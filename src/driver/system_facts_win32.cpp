/*
 * Gathers the facts that driver staging needs from the running system: the system folder, the
 * Windows version, the 64-bit and redirection flags, and, when needed, the modem store folder
 * named in the platform's setup log. Each query goes through a SystemSeams function. WithDefaults
 * fills every empty seam with the real query, so a test can replace any one of them.
 * ReadStagingFacts derives the Windows base from the folder its caller passes in. It reads the
 * setup log only when NeedsModemStoreFolder says the version requires it. The helpers here report
 * read failures as empty optionals.
 */
#include "driver/system_facts_win32.h"

#include <windows.h>

#include <cstdint>
#include <new>
#include <stdexcept>

#include "driver/modem_log.h"
#include "win/file_win32.h"
#include "win/text_win32.h"
#include "win/wow64_win32.h"

namespace driver {
namespace {

constexpr UINT kSystemFolderBuffer = 261;
// The log is read whole, with one read into one buffer of its length.
constexpr std::uint64_t kLongestLog = 0xFFFFFFFFu;

std::optional<std::string> RealSystemFolder() {
    char path[kSystemFolderBuffer] = {};
    const UINT length = ::GetSystemDirectoryA(path, kSystemFolderBuffer);
    // GetSystemDirectoryA returns 0 on failure. When the buffer is too small, it returns the size
    // needed including the terminator, which is at least the buffer size. Both cases are rejected.
    // On success it returns the length without the terminator, so "C:\Windows\system32" is kept as
    // its 19 bytes.
    if (length == 0 || length >= kSystemFolderBuffer) return std::nullopt;
    return std::string(path, length);
}

std::optional<WindowsVersion> RealWindowsVersion() {
    OSVERSIONINFOA info{};
    // GetVersionExA uses this size field to tell which record it is given, so it must be set
    // before the call.
    info.dwOSVersionInfoSize = sizeof info;
    if (!::GetVersionExA(&info)) return std::nullopt;
    return WindowsVersion{info.dwMajorVersion, info.dwMinorVersion};
}

// The platform may be writing its log while we read it.
std::optional<std::string> ReadWholeLog(const std::string& path) {
    // Sharing read and write lets the open succeed while the platform still holds the log open for
    // writing.
    win::File log = win::File::OpenRead(path, win::File::Share::ReadWrite);
    if (!log.IsOpen()) return std::nullopt;
    try {
        const std::uint64_t length = log.Length();
        // A length past this limit is refused before any buffer is made, so the cast below never
        // narrows a larger length.
        if (length > kLongestLog) return std::nullopt;
        std::string bytes(static_cast<size_t>(length), '\0');
        // If reading fails, or Length above fails, with win::FileError, the handler below turns it
        // into nothing.
        log.ReadExact(bytes.data(), bytes.size());
        return bytes;
    } catch (const win::FileError&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // A large log whose buffer cannot be allocated, or whose size passes the string's limit,
        // also ends in nothing rather than an exception.
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

}  // namespace

SystemSeams WithDefaults(SystemSeams seams) {
    // Only empty functions are replaced; a seam the caller set is kept as it is.
    if (!seams.systemFolder) seams.systemFolder = RealSystemFolder;
    if (!seams.windowsVersion) seams.windowsVersion = RealWindowsVersion;
    if (!seams.is64Bit) seams.is64Bit = win::IsRunningOnWow64;
    if (!seams.systemFolderRedirected) seams.systemFolderRedirected = win::IsSystemFolderRedirected;
    return seams;
}

std::optional<std::string> FindModemStoreFolderInFile(const std::string& logPath) {
    const std::optional<std::string> log = ReadWholeLog(logPath);
    // An unreadable log gives nothing; otherwise the search result passes through unchanged.
    return log ? FindModemStoreFolder(*log) : std::nullopt;
}

// Defaults are filled on each call, so an empty seams record reads the real system folder.
std::optional<std::string> ReadSystemFolder(const SystemSeams& seams) { return WithDefaults(seams).systemFolder(); }

StagingFacts ReadStagingFacts(const SystemSeams& seams, const std::string& systemFolder) {
    const SystemSeams system = WithDefaults(seams);
    StagingFacts staging;
    // The base comes from the caller's folder and is not read again, so a folder given by a test
    // also decides the setup log's path below.
    staging.windowsBase = WindowsBaseOf(systemFolder, win::AnsiLeadByte);
    staging.version = system.windowsVersion();
    staging.is64Bit = system.is64Bit();
    staging.systemFolderRedirected = system.systemFolderRedirected();
    // The log is opened only here, and only for versions that need the store folder; other
    // versions leave modemStoreFolder empty.
    if (NeedsModemStoreFolder(staging.version)) {
        staging.modemStoreFolder = FindModemStoreFolderInFile(SetupLogPathOf(staging.windowsBase));
    }
    return staging;
}

}  // namespace driver
