// The driver run planned from the system facts, step by step.
#include "driver/driver_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace driver {
namespace {

const std::string kRoot = "C:\\Windows\\system32\\";
const std::string kSource = kRoot + "LXDriver\\";

const std::optional<std::string> kSystemFolder = "C:\\Windows\\system32";

std::vector<std::string> Cleanup() {
    std::vector<std::string> lines;
    for (const char* name : {"UsbDriver.exe", "ftd2xx.dll", "Usbvcommtp.inf", "Usbvcommtp.cat", "vrx246m.005",
                             "vrx246u.005", "vrx246m.006", "vrx246u.006", "vrx246m2.006", "vrx246u2.006"}) {
        lines.push_back("delete file " + kSource + name);
    }
    return lines;
}

// The staging is planned when the run reaches it (PlanDriverStaging): the
// files to stage are there then, and the system is as the installers find it.
TEST(DriverRunPlan, ExtractsStagesRunsBothInstallersThenDeletesTheSerialSources) {
    std::vector<std::string> expected = {
        "extract driver into " + kRoot + " else say error! and stop",
        "stage the driver files of " + kSource + " as the system is then",
        "start " + kSource + "UsbDriver.exe and wait, the bar in 22 steps, else say error! and skip the next step",
        "start " + kRoot + "VRXDriver\\InstallDriver.exe else say error!",
        "pause 100 ms",
    };
    for (const std::string& line : Cleanup()) expected.push_back(line);
    expected.push_back("set result");
    EXPECT_EQ(plan::Describe(PlanDriverRun(kSystemFolder, 22, common::NoLeadBytes)), expected);
    EXPECT_EQ(
        plan::Describe(PlanDriverRun(kSystemFolder, 5, common::NoLeadBytes))[2],
        "start " + kSource + "UsbDriver.exe and wait, the bar in 5 steps, else say error! and skip the next step");
}

TEST(DriverRunPlan, ASystemFolderEndingInABackslashOrADoubleByteCharacterGetsOneBackslash) {
    EXPECT_EQ(plan::Describe(PlanDriverRun("C:\\Windows\\system32\\", 22, common::NoLeadBytes)).front(),
              "extract driver into " + kRoot + " else say error! and stop");
    // The trail byte is no separator.
    EXPECT_EQ(plan::Describe(PlanDriverRun("C:\\\xB1\x5C", 22, common::GbkLeadByte)).front(),
              "extract driver into C:\\\xB1\x5C\\ else say error! and stop");
}

TEST(DriverRunPlan, WithoutASystemFolderItOnlySaysTheError) {
    EXPECT_EQ(plan::Describe(PlanDriverRun(std::nullopt, 22, common::NoLeadBytes)),
              std::vector<std::string>{"say error! and stop"});
}

}  // namespace
}  // namespace driver
