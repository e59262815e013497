#pragma once
// The CorelDRAW plug-in: the macro project of the chosen CorelDRAW generation
// into CorelDRAW's macro folder, the product's files into its program folder.
#include <optional>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "plugins/plugin_steps.h"
#include "plugins/registry_text.h"

namespace plugins {

// The versions as the path dialog lists them; a row is the version index.
std::vector<const char*> CorelVersionRows();

// HKLM keys that may hold "Destination" for the version, in the order tried;
// none for an index outside the version table.
std::vector<std::string> CorelRegistryKeys(int versionIndex);

struct RegistryLookup {
    std::string key;
    RegistryView view;
};

// Where the version's "Destination" is looked for, in order. A 32-bit row
// reads the 32-bit view only: its macro does not load into a 64-bit CorelDRAW.
// A 64-bit row tries each of its keys in the 64-bit view before the 32-bit
// view. 32-bit Windows has the 32-bit view alone.
std::vector<RegistryLookup> CorelLookups(int versionIndex, bool on64BitWindows);

// Manual mode: the folder that must exist under the typed path ("...\Programs"
// or "...\Programs64", no trailing backslash).
std::string CorelProgramFolderToTest(const PluginInputs& inputs);

struct CorelFacts {
    std::optional<std::string> destination;  // automatic mode: from the first key that gives it
    bool programFolderExists = false;        // manual mode
};

plan::Plan PlanCorelInstall(const PluginInputs& inputs, const CorelFacts& facts);

}  // namespace plugins
