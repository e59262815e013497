// The driver run planned from the system facts, step by step.
#include "driver/driver_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace driver {
namespace {

const std::string kRoot = "C:\\Windows\\system32\\";
const std::string kSource = kRoot + "LXDriver\\";

DriverRunFacts Windows10(bool is64Bit) {
    DriverRunFacts facts;
    facts.systemFolder = "C:\\Windows\\system32";
    facts.staging = {"C:\\Windows\\", WindowsVersion{10, 0}, is64Bit, std::nullopt};
    return facts;
}

std::vector<std::string> Cleanup() {
    std::vector<std::string> lines;
    for (const char* name : {"UsbDriver.exe", "ftd2xx.dll", "Usbvcommtp.inf", "Usbvcommtp.cat", "vrx246m.005",
                             "vrx246u.005", "vrx246m.006", "vrx246u.006", "vrx246m2.006", "vrx246u2.006"}) {
        lines.push_back("delete file " + kSource + name);
    }
    return lines;
}

TEST(DriverRunPlan, ExtractsStagesRunsBothInstallersThenDeletesTheSerialSources) {
    std::vector<std::string> expected = {
        "extract driver into " + kRoot + " else say error! and stop",
        "copy file " + kSource + "VrxWdf1.d -> C:\\Windows\\system32\\WdfCoInstaller01011.dll",
        "copy file " + kSource + "VrxWin1.d -> C:\\Windows\\system32\\winusbcoinstaller2.dll",
        "copy file " + kSource + "Usbvcommtp.inf -> C:\\Windows\\inf\\Usbvcommtp.inf",
        "copy file " + kSource + "Usbvcommtp.cat -> C:\\Windows\\inf\\Usbvcommtp.cat",
        "start " + kSource + "UsbDriver.exe and wait, the bar in 22 steps, else say error! and skip the next step",
        "start " + kRoot + "VRXDriver\\InstallDriver.exe else say error!",
        "pause 100 ms",
    };
    for (const std::string& line : Cleanup()) expected.push_back(line);
    expected.push_back("set result");
    EXPECT_EQ(plan::Describe(PlanDriverRun(Windows10(true), 22, common::NoLeadBytes)), expected);
}

TEST(DriverRunPlan, TheStagingFollowsTheFactsAndTheBarItsSteps) {
    const std::vector<std::string> lines = plan::Describe(PlanDriverRun(Windows10(false), 5, common::NoLeadBytes));
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[1], "copy file " + kSource + "VrxWdf0.d -> C:\\Windows\\system32\\WdfCoInstaller01011.dll");
    EXPECT_EQ(lines[5], "start " + kSource +
                            "UsbDriver.exe and wait, the bar in 5 steps, else say error! and skip "
                            "the next step");
}

TEST(DriverRunPlan, ASystemFolderEndingInABackslashOrADoubleByteCharacterGetsOneBackslash) {
    DriverRunFacts facts = Windows10(true);
    facts.systemFolder = "C:\\Windows\\system32\\";
    EXPECT_EQ(plan::Describe(PlanDriverRun(facts, 22, common::NoLeadBytes)).front(),
              "extract driver into " + kRoot + " else say error! and stop");
    facts.systemFolder = "C:\\\xB1\x5C";  // the trail byte is no separator
    EXPECT_EQ(plan::Describe(PlanDriverRun(facts, 22, common::GbkLeadByte)).front(),
              "extract driver into C:\\\xB1\x5C\\ else say error! and stop");
}

TEST(DriverRunPlan, WithoutASystemFolderItOnlySaysTheError) {
    EXPECT_EQ(plan::Describe(PlanDriverRun(DriverRunFacts{}, 22, common::NoLeadBytes)),
              std::vector<std::string>{"say error! and stop"});
}

}  // namespace
}  // namespace driver
