/*
 * Copies the request's fields into the inputs every installer plans from, adding the language's
 * code and message set, and queues the steps installers share: making and filling the supplied
 * folders and setting the language in the installed settings.
 */
#include "plan/installer_inputs.h"

namespace plan {

InstallerInputs InstallerInputsFor(const InstallRequest& request, const std::string& setupFolder,
                                   common::LeadByteTest isLeadByte) {
    InstallerInputs inputs;
    inputs.installPath = request.path;
    inputs.findHost = request.findHost;
    inputs.versionIndex = request.versionIndex;
    inputs.language = request.language;
    inputs.languageCode = texts::LanguageCodeFor(request.language);
    inputs.setupFolder = setupFolder;
    inputs.messages = texts::MessageSetFor(request.language);
    inputs.isLeadByte = isLeadByte;
    return inputs;
}

void PlaceSuppliedFolders(Plan& plan, const std::string& target, const std::string& setupFolder,
                          Documentation documentation) {
    std::vector<const char*> copied{"VRXLanguage\\", "VRXRes\\"};
    // VRXDoc is put in front, so when supplied it is created and copied before the other two
    // folders.
    if (documentation == Documentation::Supplied) copied.insert(copied.begin(), "VRXDoc\\");
    for (const char* folder : copied) plan.CreateFolder(target + folder);
    // VRXCfg stays out of the copied list because it is filled by rewriting, not by copying.
    plan.CreateFolder(target + "VRXCfg\\");
    // The configuration is rewritten so its files come out writable and new.
    plan.RewriteFolderFiles(setupFolder + "VRXCfg\\", target + "VRXCfg\\");
    for (const char* folder : copied) plan.CopyFolderFiles(setupFolder + folder, target + folder);
}

void WriteLanguage(Plan& plan, const std::string& target, texts::LanguageCode code) {
    plan.WriteProfileKey(target + "VRXCfg\\SoftCfg.ini", "BaseCfg", "Language", std::to_string(code.value));
}

}  // namespace plan
