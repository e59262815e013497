#pragma once
// What the driver run reads from the system.
#include <functional>
#include <optional>
#include <string>

#include "driver/driver_plan.h"

namespace driver {

// Empty fields take the production defaults (GetSystemDirectoryA,
// GetVersionExA, the WOW64 tests); tests set their own.
struct SystemSeams {
    std::function<std::optional<std::string>()> systemFolder;       // no backslash at its end
    std::function<std::optional<WindowsVersion>()> windowsVersion;  // nothing when the query fails
    std::function<bool()> is64Bit;                                  // running on 64-bit Windows
    std::function<bool()> systemFolderRedirected;                   // a 32-bit program there
};

SystemSeams WithDefaults(SystemSeams seams);

// The system folder, without a backslash at its end; nothing when it cannot be read.
std::optional<std::string> ReadSystemFolder(const SystemSeams& seams);

// What the staging needs, read when the driver files are there; the setup log
// is read, once, for the modem store folder only where the staging needs it.
StagingFacts ReadStagingFacts(const SystemSeams& seams, const std::string& systemFolder);

// The modem INF package's store folder named in the setup log at logPath;
// nothing when the log is missing, unreadable, too large for one buffer or
// names none.
std::optional<std::string> FindModemStoreFolderInFile(const std::string& logPath);

}  // namespace driver
