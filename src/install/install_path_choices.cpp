/*
 * Maps an install type to what the path dialog offers: the version caption, the version rows taken
 * from the plug-ins' own tables, the preselected row, the example path, and the starting control
 * states.
 */
#include "install/install_path_choices.h"

#include "plugins/corel_plan.h"
#include "plugins/illustrator_plan.h"

namespace install {

texts::VersionLabel VersionLabelFor(InstallType type) {
    return type == InstallType::Illustrator ? texts::VersionLabel::Illustrator : texts::VersionLabel::CorelDraw;
}

VersionChoice VersionChoiceFor(InstallType type) {
    if (type == InstallType::Illustrator) {
        // Illustrator preselects row 2 of its table, and every other type preselects row 1 of the
        // Corel table.
        return {plugins::IllustratorVersionRows(), 2, "eg:  C:\\Program Files\\Adobe Illustrator CS6"};
    }
    // Product and AutoCad also get the Corel rows, but with an empty example path.
    const char* example =
        type == InstallType::CorelDraw ? "eg:  C:\\Program Files\\Corel\\CorelDRAW Graphics Suite X6" : "";
    return {plugins::CorelVersionRows(), 1, example};
}

InstallPathStates InstallPathStatesFor(InstallType type) {
    switch (type) {
    case InstallType::Product: return {false, false, false};
    case InstallType::CorelDraw: return {true, true, true};
    case InstallType::AutoCad: return {false, true, true};
    case InstallType::Illustrator: return {true, false, false};
    }
    // Reached only for a value outside the four enumerators.
    return {true, true, false};  // the template's own states
}

}  // namespace install
