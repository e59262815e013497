#pragma once
// What every plug-in planner is handed, and the steps they share once the
// host's folder is known.
#include <string>

#include "plan/installer_inputs.h"
#include "plan/plan.h"

namespace plugins {

using PluginInputs = plan::InstallerInputs;

// Empties a folder the installation does not keep and removes it when it is
// then empty (a sub-folder keeps it).
void DropFolder(plan::Plan& plan, const std::string& folder);

// The language, resources and configuration folders under target, filled one
// level deep from the setup folder, and the language written into the settings.
void PlaceSuppliedFolders(plan::Plan& plan, const std::string& target, const PluginInputs& inputs);
void WriteLanguage(plan::Plan& plan, const std::string& target, const PluginInputs& inputs);

// Deletes each name from folder, in the order given.
template <size_t N>
void RemoveFiles(plan::Plan& plan, const std::string& folder, const char* const (&names)[N]) {
    for (const char* name : names) plan.RemoveFile(folder + name);
}

}  // namespace plugins
