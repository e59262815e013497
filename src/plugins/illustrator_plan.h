#pragma once
// The Illustrator plug-in: the product's files into Illustrator's support
// folder and the one module of the chosen version into its plug-ins folder.
#include <string>
#include <vector>

#include "plan/plan.h"
#include "plugins/plugin_steps.h"

namespace plugins {

// The versions as the path dialog lists them; a row is the version index.
std::vector<const char*> IllustratorVersionRows();

// The two folders that make a folder an Illustrator folder, without a trailing backslash.
struct IllustratorFolders {
    std::string contents;  // ...\Support Files\Contents\Windows
    std::string plugins;   // ...\Support Files\Required\Plug-ins
};
IllustratorFolders IllustratorFoldersOf(const PluginInputs& inputs);

struct IllustratorFacts {
    bool contentsExists = false;
    bool pluginsExists = false;
};

plan::Plan PlanIllustratorInstall(const PluginInputs& inputs, const IllustratorFacts& facts);

}  // namespace plugins
