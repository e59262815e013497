/*
 * Definitions for the driver layout: the serial-port leftovers, the driver root and the progress
 * caption by language.
 */
#include "driver/driver_layout.h"

#include "common/path_text.h"

namespace driver {

// All ten are relative to the driver root and lie in the serial-port staging folder.
const std::array<const char*, 10> kSerialDriverLeftovers{
    "LXDriver\\UsbDriver.exe",  "LXDriver\\ftd2xx.dll",    "LXDriver\\Usbvcommtp.inf", "LXDriver\\Usbvcommtp.cat",
    "LXDriver\\vrx246m.005",    "LXDriver\\vrx246u.005",   "LXDriver\\vrx246m.006",    "LXDriver\\vrx246u.006",
    "LXDriver\\vrx246m2.006",   "LXDriver\\vrx246u2.006"};

std::string DriverRootOf(const std::string& systemFolder, common::LeadByteTest isLeadByte) {
    return common::WithBackslash(systemFolder, isLeadByte);
}

const char* DriverCaptionFor(texts::LanguageIndex language) {
    // Every language IsChinese accepts gets the Chinese caption; all others get the English one.
    return texts::IsChinese(language) ? "安装驱动..." : "Installing the driver...";
}

}  // namespace driver
