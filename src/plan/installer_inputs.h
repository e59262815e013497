#pragma once
// What every installer plans from, made from the install request, and the
// steps the installers share once their target folder is known.
// Paths are ANSI; folder paths end in a backslash.
#include <string>

#include "common/lead_byte.h"
#include "plan/install_request.h"
#include "plan/plan.h"
#include "texts/language.h"
#include "texts/message_set.h"

namespace plan {

struct InstallerInputs {
    std::string installPath;  // as typed or browsed in the path dialog
    bool findHost = false;    // look the host up in the registry
    int versionIndex = -1;    // row of the path dialog's version list
    texts::LanguageIndex language{texts::kSimplifiedChineseRow};
    texts::LanguageCode languageCode;
    std::string setupFolder;  // holds the supplied folders
    texts::MessageSet messages{};
    common::LeadByteTest isLeadByte = common::NoLeadBytes;
};

InstallerInputs InstallerInputsFor(const InstallRequest& request, const std::string& setupFolder,
                                   common::LeadByteTest isLeadByte);

// The supplied folders under target (the documentation only where asked),
// filled one level deep from the setup folder.
enum class Documentation { Left, Supplied };
void PlaceSuppliedFolders(Plan& plan, const std::string& target, const std::string& setupFolder,
                          Documentation documentation);

// The language written into the settings of the installation at target.
void WriteLanguage(Plan& plan, const std::string& target, texts::LanguageCode code);

}  // namespace plan
