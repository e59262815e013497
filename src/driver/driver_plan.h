#pragma once
// The driver run as a plan: both driver folders written out below the system
// folder, the files staged, the serial-port installer run while the bar
// moves, the USB driver installer started, and the serial-port sources
// deleted again. Paths are ANSI; folder paths end in a backslash.
#include <optional>
#include <string>

#include "common/lead_byte.h"
#include "driver/driver_staging.h"
#include "plan/plan.h"

namespace driver {

// The system folder with a backslash: both driver folders go directly below it.
std::string DriverRootOf(const std::string& systemFolder, common::LeadByteTest isLeadByte);

// The system folder has no backslash at its end; without one the plan only
// says the error. The staging is planned when the run reaches it, from the
// system's facts read then (PlanDriverStaging). The serial-port installer is
// waited for while the bar moves in barSteps steps. An installer that does not
// start says the error; after the serial-port one the USB installer is not
// started. The sources go whatever the installers did; the co-installer images
// and the USB driver package stay.
plan::Plan PlanDriverRun(const std::optional<std::string>& systemFolder, unsigned barSteps,
                         common::LeadByteTest isLeadByte);

}  // namespace driver
