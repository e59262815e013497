/*
 * Runs each plug-in installation. Each entry point reads the facts its planner needs from the
 * registry or the disk, notes them in the log, passes them to the matching planner and applies the
 * resulting plan through the given seams. The planners see only these facts, so all registry and
 * folder probing happens here.
 */
#include "plugins/plugin_installers_win32.h"

#include "plan/run_log_win32.h"
#include "plugins/autocad_plan.h"
#include "plugins/corel_plan.h"
#include "plugins/host_probe_win32.h"
#include "plugins/illustrator_plan.h"
#include "plugins/registry_win32.h"
#include "win/text_win32.h"
#include "win/wow64_win32.h"

namespace plugins {
namespace {

constexpr const char* kCorelLocationValue = "Destination";

// Paths are ANSI, so LogText turns them into UTF-8 for the log line.
std::string FolderFact(const std::string& folder, bool exists) {
    return (exists ? "folder found: " : "no folder ") + plan::LogText(folder);
}

std::optional<std::string> FindCorelDestination(int versionIndex) {
    // Lookups come in the order CorelLookups gives. The first one that yields a Destination value
    // wins, and if none does there is no destination.
    for (const RegistryLookup& lookup : CorelLookups(versionIndex, win::IsRunningOnWow64())) {
        if (auto destination =
                ReadRegistryValue(HKEY_LOCAL_MACHINE, lookup.key, kCorelLocationValue, AccessFlagOf(lookup.view))) {
            return destination;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> FindAutoCadLocations() {
    // The first access flag is read as the 32-bit view and, when there is more than one, the last
    // as the 64-bit view; otherwise the 64-bit view counts as not opened.
    const std::vector<REGSAM> views = RegistryViews();
    const AutoCadView view32 = FindAutoCadProducts(views.front());
    const AutoCadView view64 = views.size() > 1 ? FindAutoCadProducts(views.back()) : std::nullopt;
    return AutoCadLocations(view32, view64);
}

}  // namespace

plan::InstallOutcome InstallCorelDraw(const plan::InstallRequest& request, const std::string& setupFolder,
                                      const plan::ExecutorSeams& seams) {
    const PluginInputs inputs = plan::InstallerInputsFor(request, setupFolder, win::AnsiLeadByte);
    CorelFacts facts;
    if (inputs.findHost) {
        facts.destination = FindCorelDestination(inputs.versionIndex);
        plan::Note(seams.log, facts.destination ? "CorelDRAW registered in " + plan::LogText(*facts.destination)
                                                : std::string("no CorelDRAW registered for this version"));
    } else {
        const std::string folder = CorelProgramFolderToTest(inputs);
        // Manual mode tests only the Programs or Programs64 folder under the typed path.
        facts.programFolderExists = IsExistingFolder(folder);
        plan::Note(seams.log, FolderFact(folder, facts.programFolderExists));
    }
    return plan::ApplyPlan(PlanCorelInstall(inputs, facts), seams);
}

plan::InstallOutcome InstallAutoCad(const plan::InstallRequest& request, const std::string& setupFolder,
                                    const plan::ExecutorSeams& seams) {
    const PluginInputs inputs = plan::InstallerInputsFor(request, setupFolder, win::AnsiLeadByte);
    AutoCadFacts facts;
    if (inputs.findHost) {
        facts.locations = FindAutoCadLocations();
        // No list means the root opened in neither view. An empty list logs nothing and still
        // leads to a completed plan.
        if (!facts.locations) plan::Note(seams.log, "no AutoCAD registered");
        for (const std::string& location : facts.locations.value_or(std::vector<std::string>{})) {
            plan::Note(seams.log, "AutoCAD registered in " + plan::LogText(location));
        }
    } else {
        const std::string marker = AutoCadMarkerToTest(inputs);
        // Manual mode only checks that something named acad.exe exists in the typed folder.
        facts.markerFound = AnythingNamed(marker);
        plan::Note(seams.log, (facts.markerFound ? "found " : "not found: ") + plan::LogText(marker));
    }
    return plan::ApplyPlan(PlanAutoCadInstall(inputs, facts), seams);
}

plan::InstallOutcome InstallIllustrator(const plan::InstallRequest& request, const std::string& setupFolder,
                                        const plan::ExecutorSeams& seams) {
    const PluginInputs inputs = plan::InstallerInputsFor(request, setupFolder, win::AnsiLeadByte);
    const IllustratorFolders folders = IllustratorFoldersOf(inputs);
    IllustratorFacts facts;
    facts.contentsExists = IsExistingFolder(folders.contents);
    // The plug-ins folder is tested and logged only when the contents folder exists; otherwise it
    // counts as missing.
    facts.pluginsExists = facts.contentsExists && IsExistingFolder(folders.plugins);
    plan::Note(seams.log, FolderFact(folders.contents, facts.contentsExists));
    if (facts.contentsExists) plan::Note(seams.log, FolderFact(folders.plugins, facts.pluginsExists));
    return plan::ApplyPlan(PlanIllustratorInstall(inputs, facts), seams);
}

}  // namespace plugins
