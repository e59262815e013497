/*
 * Plans an AutoCAD plug-in installation from facts gathered elsewhere. Manual mode serves the
 * typed folder when its marker was found. Automatic mode serves every registered location, and
 * AutoCadLocations merges the 32-bit and 64-bit registry views into that list. Serve lays down the
 * same steps in each folder.
 */
#include "plugins/autocad_plan.h"

#include <algorithm>

#include "common/path_text.h"

namespace plugins {
namespace {

constexpr const char* kStartupFiles[] = {"VRXSrtCad.dll", "VRXStart.bmp", "acad.dvb"};
constexpr const char* kFonts[] = {"Fs.shx", "gbcbig.shx", "HT.SHX", "Hztxt.shx", "Khz.shx", "txt.shx"};

bool SameProduct(const AutoCadProduct& a, const AutoCadProduct& b) {
    return a.keyPath == b.keyPath && a.location == b.location;
}

bool NamedIn(const std::vector<AutoCadProduct>& products, const AutoCadProduct& product) {
    return std::any_of(products.begin(), products.end(),
                       [&](const AutoCadProduct& other) { return SameProduct(other, product); });
}

std::string AutoCadFolderOf(const PluginInputs& inputs) {
    return common::WithBackslash(inputs.installPath, inputs.isLeadByte);
}

// The font paths join a suffix that starts with a backslash to a folder that
// ends in one; Windows reads the doubled separator as one.
void CopyFonts(plan::Plan& plan, const std::string& folder) {
    for (const char* font : kFonts) {
        plan.CopyOneFile(folder + "\\VRXFonts\\" + font, folder + "\\Fonts\\" + font);
    }
}

// The order matters: the start-up files and the language's acad.lsp are copied out of VRXCad
// before that folder is dropped. VRXCorel, which the CorelDRAW plug-in uses, is dropped as well.
void Serve(plan::Plan& plan, const PluginInputs& inputs, const std::string& folder) {
    const std::string cad = folder + "VRXCad\\";
    plan.ExtractProduct(folder, inputs.messages.closeAutoCad);
    for (const char* name : kStartupFiles) plan.CopyOneFile(cad + name, folder + name);
    plan.CopyOneFile(cad + (texts::IsChinese(inputs.language) ? "acad_CH.lsp" : "acad_EN.lsp"), folder + "acad.lsp");
    DropFolder(plan, cad);
    DropFolder(plan, folder + "VRXCorel\\");
    PlaceSuppliedFolders(plan, folder, inputs);
    WriteLanguage(plan, folder, inputs);
    CopyFonts(plan, folder);
}

plan::Plan PlanManual(const PluginInputs& inputs, const AutoCadFacts& facts) {
    if (!facts.markerFound) return plan::StopWith(inputs.messages.pathError);
    plan::Plan plan;
    Serve(plan, inputs, AutoCadFolderOf(inputs));
    plan.SetResult();
    return plan;
}

// Every product found is served; none found is still a completed run.
plan::Plan PlanAutomatic(const PluginInputs& inputs, const AutoCadFacts& facts) {
    if (!facts.locations) return plan::StopWith(inputs.messages.autoCadMissing);
    plan::Plan plan;
    // Each registered location gets a backslash appended, because Serve joins names straight onto
    // the folder.
    for (const std::string& location : *facts.locations) Serve(plan, inputs, location + "\\");
    plan.SetResult();
    return plan;
}

}  // namespace

std::optional<std::vector<std::string>> AutoCadLocations(const AutoCadView& view32, const AutoCadView& view64) {
    if (!view32 && !view64) return std::nullopt;
    std::vector<std::string> locations;
    const std::vector<AutoCadProduct> none;
    // A view that did not open counts as empty, so when only the 64-bit view is open, all of its
    // products are kept.
    const std::vector<AutoCadProduct>& first = view32 ? *view32 : none;
    locations.reserve(first.size() + (view64 ? view64->size() : 0));
    for (const AutoCadProduct& product : first) locations.push_back(product.location);
    if (view64) {
        for (const AutoCadProduct& product : *view64) {
            // A product is skipped only when both its key and its location match. For example,
            // 32-bit {A, L1} and 64-bit {A, L1}, {B, L2} give L1, L2, while the same location
            // under another key is listed twice.
            if (!NamedIn(first, product)) locations.push_back(product.location);
        }
    }
    return locations;
}

std::string AutoCadMarkerToTest(const PluginInputs& inputs) { return AutoCadFolderOf(inputs) + "acad.exe"; }

plan::Plan PlanAutoCadInstall(const PluginInputs& inputs, const AutoCadFacts& facts) {
    return inputs.findHost ? PlanAutomatic(inputs, facts) : PlanManual(inputs, facts);
}

}  // namespace plugins
