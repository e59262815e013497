/*
 * Builds the list of steps that install the product, recorded on a Plan that is executed
 * afterwards in the order recorded. The steps create each level of the install path and then the
 * product folder, extract the product, clear out the three plug-in folders, place the supplied
 * folders, write the language and make the shortcuts. The result is set last. The shell's folders
 * arrive as optional inputs, and their shortcut steps are left out when a folder is missing.
 */
#include "install/product_plan.h"

#include "common/path_text.h"

namespace install {

using plan::Plan;

namespace {

// For example, folder "C:\Desktop\" and name "BeamDraft" give "C:\Desktop\BeamDraft.lnk".
std::string LinkFile(const std::string& folder, const std::string& name) { return folder + name + ".lnk"; }

void RemovePluginFolders(Plan& plan, const std::string& productFolder) {
    const std::string cad = productFolder + "VRXCad\\";
    const std::string corel = productFolder + "VRXCorel\\";
    const std::string illustrator = productFolder + "VRXAi\\";
    // Each plug-in folder is emptied before it is removed; the CAD and Corel folders are handled
    // first, then the Illustrator folder.
    plan.EmptyFolder(cad);
    plan.EmptyFolder(corel);
    plan.RemoveFolder(cad);
    plan.RemoveFolder(corel);
    plan.EmptyFolder(illustrator);
    plan.RemoveFolder(illustrator);
}

// A folder the shell cannot name gets no shortcut: its path would fall back
// to the root of the current drive.
void CreateShortcuts(Plan& plan, const ProductInstallInputs& inputs, const std::string& productFolder) {
    const std::string executable = productFolder + "VRXPrograms\\BeamDraft.exe";
    const std::string uninstaller = productFolder + "VRXPrograms\\Uninstall.exe";
    const std::string icon = productFolder + "VRXRes\\title.ico";
    // The start-menu folder is created before any shortcut is placed inside it.
    if (inputs.programsFolder) plan.CreateFolder(*inputs.programsFolder + "\\BeamDraft\\");
    if (inputs.desktopFolder) {
        // The shell's folder paths are joined with an added backslash before the link name.
        plan.CreateShortcut(LinkFile(*inputs.desktopFolder + "\\", inputs.productName), executable, executable, icon);
    }
    if (inputs.programsFolder) {
        const std::string startMenu = *inputs.programsFolder + "\\BeamDraft\\";
        plan.CreateShortcut(LinkFile(startMenu, inputs.productName), executable, executable, icon);
        // The uninstall shortcut gets no separate icon, unlike the product's two shortcuts.
        plan.CreateShortcut(LinkFile(startMenu, "Uninstall"), uninstaller, uninstaller);
    }
}

}  // namespace

std::string ProductFolderOf(const std::string& installPath, common::LeadByteTest isLeadByte) {
    // For example, "D:\Tools" gives "D:\Tools\BeamDraft\" and "D:\" gives "D:\BeamDraft\". The
    // lead-byte test keeps a double-byte character that ends in 0x5C from being read as a trailing
    // backslash.
    return common::WithBackslash(installPath, isLeadByte) + "BeamDraft\\";
}

Plan PlanProductInstall(const ProductInstallInputs& inputs) {
    const std::string productFolder = ProductFolderOf(inputs.installPath, inputs.isLeadByte);
    Plan plan;
    // Every installer makes the folder it is given, however deep.
    for (const std::string& level : common::FolderLevels(inputs.installPath, inputs.isLeadByte)) {
        plan.CreateFolder(level);
    }
    plan.CreateFolder(productFolder);
    // messages.productBusy is the text shown if the product's files cannot be written during this
    // step.
    plan.ExtractProduct(productFolder, inputs.messages.productBusy);
    RemovePluginFolders(plan, productFolder);
    plan::PlaceSuppliedFolders(plan, productFolder, inputs.setupFolder, plan::Documentation::Supplied);
    plan::WriteLanguage(plan, productFolder, inputs.languageCode);
    CreateShortcuts(plan, inputs, productFolder);
    // The result step comes after all the others in the plan.
    plan.SetResult();
    return plan;
}

}  // namespace install
