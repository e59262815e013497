/*
 * Plans a CorelDRAW plug-in installation for one row of a fixed version table. The row picks the
 * registry keys and views searched for CorelDRAW's Destination, the program folder (Programs or
 * Programs64) and the macro file. Manual mode builds the folders under the typed path, and
 * automatic mode builds them under the registered destination. Both modes end in Place, which lays
 * down the same ordered steps.
 */
#include "plugins/corel_plan.h"

#include <iterator>

#include "common/path_text.h"

namespace plugins {
namespace {

// One row of the version list; its position in kVersions is the version index that the dialog and
// the lookups use.
struct CorelVersion {
    const char* row;  // as the path dialog's version list shows it
    const char* firstKey;
    const char* secondKey;  // nullptr: one key only
    const char* programFolder;
    const char* macroFile;
};

constexpr const char* kSuite11 = "SOFTWARE\\Corel\\Setup\\Corel Graphics Suite 11";
constexpr const char* kStandalone11 = "SOFTWARE\\Corel\\Setup\\CorelDRAW SA 11";
constexpr const char* kSuite16 = "SOFTWARE\\Corel\\Setup\\CorelDRAW Graphics Suite 16";
constexpr const char* kTechnical16 = "SOFTWARE\\Corel\\Setup\\CorelDRAW Technical Suite 16";
constexpr const char* kSuite17 = "SOFTWARE\\Corel\\Setup\\CorelDRAW Graphics Suite 17";
constexpr const char* kTechnical17 = "SOFTWARE\\Corel\\Setup\\CorelDRAW Technical Suite 17";

constexpr CorelVersion kVersions[] = {
    {"CorelDraw 11", kSuite11, kStandalone11, "Programs", "VRXCorel11.gms"},
    {"CorelDraw 12", "SOFTWARE\\Corel\\Setup\\CorelDRAW Graphics Suite 12", nullptr, "Programs", "VRXCorel12.gms"},
    {"CorelDraw X3", "SOFTWARE\\Corel\\Setup\\CorelDRAW Graphics Suite 13", nullptr, "Programs", "VRXCorelX34.gms"},
    {"CorelDraw X4", "SOFTWARE\\Corel\\Setup\\CorelDRAW Graphics Suite 14", nullptr, "Programs", "VRXCorelX34.gms"},
    {"CorelDraw X5", "SOFTWARE\\Corel\\Setup\\CorelDRAW Graphics Suite 15", nullptr, "Programs", "VRXCorelX5.gms"},
    {"CorelDraw X6(32bit)", kSuite16, kTechnical16, "Programs", "VRXCorelEx.gms"},
    {"CorelDraw X6(64bit)", kSuite16, kTechnical16, "Programs64", "VRXCorelEx64.gms"},
    {"CorelDraw X7/X8(32bit)", kSuite17, kTechnical17, "Programs", "VRXCorelEx.gms"},
    {"CorelDraw X7/X8(64bit)", kSuite17, kTechnical17, "Programs64", "VRXCorelEx64.gms"},
};

// Earlier installations may have left any of these behind.
constexpr const char* kMacroFolderLeftovers[] = {"VRXCorel11.gms",   "VRXCorel12.gms", "VRXCorelEx.gms",
                                                 "VRXCorelEx64.gms", "VRXCorelX5.gms", "VRXCorelX34.gms",
                                                 "VRXCorel.gms"};
// The per-generation macros that the VRXCorel folder brings into the program folder. Unlike the
// leftover list, this one leaves out VRXCorel.gms.
constexpr const char* kVersionMacros[] = {"VRXCorel11.gms", "VRXCorel12.gms",  "VRXCorelEx.gms",
                                          "VRXCorelX5.gms", "VRXCorelX34.gms", "VRXCorelEx64.gms"};

// Any index outside 0..8 gives nullptr, and each caller checks for it.
const CorelVersion* VersionAt(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kVersions))) return nullptr;
    return &kVersions[index];
}

struct CorelFolders {
    std::string programs;  // ends in a backslash
    std::string macros;
};

std::string CorelFolderOf(const PluginInputs& inputs) {
    return common::WithBackslash(inputs.installPath, inputs.isLeadByte);
}

// A destination that ends in a backslash gives a doubled one; Windows takes it.
CorelFolders FoldersFromDestination(const std::string& destination, const CorelVersion& version) {
    return {destination + "\\" + version.programFolder + "\\", destination + "\\Draw\\GMS\\"};
}

CorelFolders FoldersUnder(const std::string& corelFolder, const CorelVersion& version) {
    return {corelFolder + version.programFolder + "\\", corelFolder + "Draw\\GMS\\"};
}

// The order matters: leftovers are cleared from both folders before VRXCorel's files are copied,
// and the chosen macro is copied as VRXCorel.gms before VRXCorel is dropped. VRXCad, which the
// AutoCAD plug-in uses, is dropped as well.
void Place(plan::Plan& plan, const PluginInputs& inputs, const CorelFolders& folders, const CorelVersion& version,
           bool createMacroFolder) {
    const std::string corel = folders.programs + "VRXCorel\\";
    plan.ExtractProduct(folders.programs, inputs.messages.closeCorelDraw);
    // Only manual mode asks for this step; automatic mode has already created the macro folder.
    if (createMacroFolder) plan.CreateFolder(folders.macros);
    DropFolder(plan, folders.programs + "VRXCad\\");
    RemoveFiles(plan, folders.macros, kMacroFolderLeftovers);
    RemoveFiles(plan, folders.programs, kVersionMacros);
    plan.CopyFolderFiles(corel, folders.programs);
    plan.CopyOneFile(corel + version.macroFile, folders.macros + "VRXCorel.gms");
    DropFolder(plan, corel);
    // The folder copy brought the version macros along; only the installed one stays.
    RemoveFiles(plan, folders.programs, kVersionMacros);
    PlaceSuppliedFolders(plan, folders.programs, inputs);
    WriteLanguage(plan, folders.programs, inputs);
    plan.SetResult();
}

plan::Plan PlanManual(const PluginInputs& inputs, const CorelFacts& facts, const CorelVersion& version) {
    if (!facts.programFolderExists) return plan::StopWith(inputs.messages.pathError);
    const std::string corelFolder = CorelFolderOf(inputs);
    plan::Plan plan;
    // Creates Draw before Place creates Draw\GMS inside it.
    plan.CreateFolder(corelFolder + "Draw\\");
    Place(plan, inputs, FoldersUnder(corelFolder, version), version, true);
    return plan;
}

plan::Plan PlanAutomatic(const PluginInputs& inputs, const CorelFacts& facts, const CorelVersion& version) {
    if (!facts.destination) return plan::StopWith(inputs.messages.corelDrawMissing);
    // The destination comes straight from the registry, so FoldersFromDestination adds its own
    // separator.
    const CorelFolders folders = FoldersFromDestination(*facts.destination, version);
    plan::Plan plan;
    plan.CreateFolder(folders.macros);  // CorelDRAW made "Draw" itself
    Place(plan, inputs, folders, version, false);
    return plan;
}

}  // namespace

std::vector<const char*> CorelVersionRows() {
    std::vector<const char*> rows;
    for (const CorelVersion& version : kVersions) rows.push_back(version.row);
    return rows;
}

std::vector<std::string> CorelRegistryKeys(int versionIndex) {
    const CorelVersion* version = VersionAt(versionIndex);
    if (!version) return {};
    // Row 0 has a second key and yields two keys; rows 1 to 4 yield one.
    if (!version->secondKey) return {version->firstKey};
    return {version->firstKey, version->secondKey};
}

std::vector<RegistryLookup> CorelLookups(int versionIndex, bool on64BitWindows) {
    const CorelVersion* version = VersionAt(versionIndex);
    // A row is 64-bit when its program folder is Programs64; an unknown index counts as 32-bit.
    const bool bits64 = version && std::string(version->programFolder) == "Programs64";
    std::vector<RegistryView> views;
    if (bits64 && on64BitWindows) views.push_back(RegistryView::Bits64);
    views.push_back(RegistryView::Bits32);
    std::vector<RegistryLookup> lookups;
    // Views form the outer loop, so every key is tried in the 64-bit view before any key in the
    // 32-bit view. Row 6 on 64-bit Windows gives Graphics Suite 16 and Technical Suite 16 in the
    // 64-bit view, then both in the 32-bit view. An unknown index has no keys and so no lookups.
    for (RegistryView view : views) {
        for (const std::string& key : CorelRegistryKeys(versionIndex)) lookups.push_back({key, view});
    }
    return lookups;
}

std::string CorelProgramFolderToTest(const PluginInputs& inputs) {
    const CorelVersion* version = VersionAt(inputs.versionIndex);
    // An unknown index still tests a Programs folder; PlanCorelInstall stops such a run in any
    // case.
    return CorelFolderOf(inputs) + (version ? version->programFolder : "Programs");
}

// A version the table does not know has no CorelDRAW to install into.
plan::Plan PlanCorelInstall(const PluginInputs& inputs, const CorelFacts& facts) {
    const CorelVersion* version = VersionAt(inputs.versionIndex);
    if (!version) return plan::StopWith(inputs.messages.corelDrawMissing);
    return inputs.findHost ? PlanAutomatic(inputs, facts, *version) : PlanManual(inputs, facts, *version);
}

}  // namespace plugins
