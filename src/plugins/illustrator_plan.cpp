/*
 * Plans an Illustrator plug-in installation. Both support folders must exist. The product is then
 * extracted into Contents\Windows, the stale modules and the other hosts' folders are cleared, and
 * the module for the chosen row is copied from VRXAi into the plug-ins folder.
 */
#include "plugins/illustrator_plan.h"

#include <iterator>

#include "common/path_text.h"

namespace plugins {
namespace {

// A row's position in kVersions is its version index, and its module is the file copied into
// Plug-ins.
struct IllustratorVersion {
    const char* row;  // as the path dialog's version list shows it
    const char* module;
};

// By the row of the version list.
constexpr IllustratorVersion kVersions[] = {
    {"CS5", "VRXPlugin_C5OnlyWin32.aip"},          {"CS6(32bit)", "VRXPlugin_C6Win32.aip"},
    {"CS6(64bit)", "VRXPlugin_C6X64.aip"},         {"CC(32bit)", "VRXPlugin_CCWin32.aip"},
    {"CC(64bit)", "VRXPlugin_CCX64.aip"},          {"CC 2014(32bit)", "VRXPlugin_CC2014Win32.aip"},
    {"CC 2014(64bit)", "VRXPlugin_CC2014X64.aip"}, {"CC 2015(32bit)", "VRXPlugin_CC2015Win32.aip"},
    {"CC 2015(64bit)", "VRXPlugin_CC2015X64.aip"}, {"CC 2017(32bit)", "VRXPlugin_CC2017Win32.aip"},
    {"CC 2017(64bit)", "VRXPlugin_CC2017X64.aip"},
};

// Every module an installation may have left, this generation's and earlier ones.
constexpr const char* kStaleModules[] = {
    "VRXPlugin_C3OnlyWin32.aip", "VRXPlugin_C4OnlyWin32.aip", "VRXPlugin_C5OnlyWin32.aip", "VRXPlugin_C6Win32.aip",
    "VRXPlugin_C6X64.aip",       "VRXPlugin_CCWin32.aip",     "VRXPlugin_CCX64.aip",       "VRXPlugin_CC2014Win32.aip",
    "VRXPlugin_CC2014X64.aip",   "VRXPlugin_CC2015Win32.aip", "VRXPlugin_CC2015X64.aip",   "VRXPlugin_CC2017Win32.aip",
    "VRXPlugin_CC2017X64.aip",   "VrxPlugin64.aip",           "VrxPlugin64En.aip",         "VrxPlugin.aip",
    "VrxPluginEn.aip",
};

// CorelDRAW macro names cleared from the contents folder.
constexpr const char* kStaleMacros[] = {"VRXCorel11.gms", "VRXCorel12.gms", "VRXCorelEx.gms", "VRXCorelX5.gms"};

void PlaceModule(plan::Plan& plan, int versionIndex, const std::string& moduleFolder,
                 const std::string& pluginsFolder) {
    // An index outside the table adds no copy step, yet the rest of the plan still runs and drops
    // VRXAi.
    if (versionIndex < 0 || versionIndex >= static_cast<int>(std::size(kVersions))) return;
    const char* module = kVersions[versionIndex].module;
    plan.CopyOneFile(moduleFolder + module, pluginsFolder + module);
}

}  // namespace

std::vector<const char*> IllustratorVersionRows() {
    std::vector<const char*> rows;
    for (const IllustratorVersion& version : kVersions) rows.push_back(version.row);
    return rows;
}

IllustratorFolders IllustratorFoldersOf(const PluginInputs& inputs) {
    const std::string folder = common::WithBackslash(inputs.installPath, inputs.isLeadByte);
    // Both are returned without a trailing backslash so they can be tested as folders; the planner
    // adds one before joining names.
    return {folder + "Support Files\\Contents\\Windows", folder + "Support Files\\Required\\Plug-ins"};
}

plan::Plan PlanIllustratorInstall(const PluginInputs& inputs, const IllustratorFacts& facts) {
    // If either folder is missing, the run stops with the path error before any step.
    if (!facts.contentsExists || !facts.pluginsExists) return plan::StopWith(inputs.messages.pathError);
    const IllustratorFolders folders = IllustratorFoldersOf(inputs);
    const std::string contents = folders.contents + "\\";
    const std::string pluginsFolder = folders.plugins + "\\";
    const std::string moduleFolder = contents + "VRXAi\\";
    plan::Plan plan;
    plan.ExtractProduct(contents, inputs.messages.closeIllustrator);
    DropFolder(plan, contents + "VRXCad\\");
    DropFolder(plan, contents + "VRXCorel\\");
    // The stale list names every module in the table, so the chosen module is removed first and
    // then copied fresh, before VRXAi is dropped.
    RemoveFiles(plan, pluginsFolder, kStaleModules);
    PlaceModule(plan, inputs.versionIndex, moduleFolder, pluginsFolder);
    DropFolder(plan, moduleFolder);
    RemoveFiles(plan, contents, kStaleMacros);
    PlaceSuppliedFolders(plan, contents, inputs);
    WriteLanguage(plan, contents, inputs);
    plan.SetResult();
    return plan;
}

}  // namespace plugins
