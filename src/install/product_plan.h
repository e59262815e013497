#pragma once
// The installation of the product itself under the folder the user chose.
#include <optional>
#include <string>

#include "common/lead_byte.h"
#include "plan/installer_inputs.h"
#include "plan/plan.h"

namespace install {

// The request's inputs (messages.productBusy is shown when the product's
// files cannot be written) and what only the product needs.
struct ProductInstallInputs : plan::InstallerInputs {
    std::string productName;  // names the two product shortcuts
    // The shell's desktop and programs folders; none when the shell cannot name one.
    std::optional<std::string> desktopFolder;
    std::optional<std::string> programsFolder;
};

// install path + "\" unless it ends in one, + "BeamDraft\".
std::string ProductFolderOf(const std::string& installPath, common::LeadByteTest isLeadByte);

plan::Plan PlanProductInstall(const ProductInstallInputs& inputs);

}  // namespace install
