/*
 * Adds plug-in steps to a plan: dropping a folder, and passing the plug-in inputs to the shared
 * plan helpers for supplied folders and language.
 */
#include "plugins/plugin_steps.h"

namespace plugins {

void DropFolder(plan::Plan& plan, const std::string& folder) {
    // Emptying comes first, so that the removal that follows can succeed.
    plan.EmptyFolder(folder);
    plan.RemoveFolder(folder);
}

void PlaceSuppliedFolders(plan::Plan& plan, const std::string& target, const PluginInputs& inputs) {
    plan::PlaceSuppliedFolders(plan, target, inputs.setupFolder, plan::Documentation::Left);
}

void WriteLanguage(plan::Plan& plan, const std::string& target, const PluginInputs& inputs) {
    plan::WriteLanguage(plan, target, inputs.languageCode);
}

}  // namespace plugins
