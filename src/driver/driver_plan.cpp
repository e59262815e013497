/*
 * Builds the driver run as a list of plan steps from the system folder. Nothing runs here; the
 * steps are only recorded for an executor.
 */
#include "driver/driver_plan.h"

#include "common/path_text.h"
#include "texts/driver_texts.h"

namespace driver {
namespace {

constexpr const char* kStagingSourceFolder = "LXDriver\\";
constexpr const char* kSerialInstaller = "LXDriver\\UsbDriver.exe";    // started and waited for
constexpr const char* kUsbInstaller = "VRXDriver\\InstallDriver.exe";  // started only
constexpr unsigned kPauseBeforeCleanupMs = 100;

// Deleted after the installers, in this order.
constexpr const char* kSerialDriverLeftovers[] = {
    "LXDriver\\UsbDriver.exe", "LXDriver\\ftd2xx.dll",  "LXDriver\\Usbvcommtp.inf", "LXDriver\\Usbvcommtp.cat",
    "LXDriver\\vrx246m.005",   "LXDriver\\vrx246u.005", "LXDriver\\vrx246m.006",    "LXDriver\\vrx246u.006",
    "LXDriver\\vrx246m2.006",  "LXDriver\\vrx246u2.006"};

}  // namespace

std::string DriverRootOf(const std::string& systemFolder, common::LeadByteTest isLeadByte) {
    return common::WithBackslash(systemFolder, isLeadByte);
}

plan::Plan PlanDriverRun(const std::optional<std::string>& systemFolder, unsigned barSteps,
                         common::LeadByteTest isLeadByte) {
    // Without a system folder, the plan is a single stop that carries the error message.
    if (!systemFolder) return plan::StopWith(texts::kDriverErrorMessage);
    // "C:\Windows\system32" gives the root "C:\Windows\system32\", so the serial installer is
    // "C:\Windows\system32\LXDriver\UsbDriver.exe".
    const std::string root = DriverRootOf(*systemFolder, isLeadByte);
    plan::Plan plan;
    plan.ExtractDriver(root, texts::kDriverErrorMessage);
    // Only the source folder is named here; the copies are planned when the run reaches this step.
    plan.StageDriver(root + kStagingSourceFolder);
    plan.StartAndWait(root + kSerialInstaller, barSteps, texts::kDriverErrorMessage);
    plan.StartProgram(root + kUsbInstaller, texts::kDriverErrorMessage);
    // A fixed pause between starting the USB installer and deleting the sources.
    plan.Pause(kPauseBeforeCleanupMs);
    // Each leftover gets its own removal step, in list order.
    for (const char* leftover : kSerialDriverLeftovers) plan.RemoveFile(root + leftover);
    plan.SetResult();
    return plan;
}

}  // namespace driver
