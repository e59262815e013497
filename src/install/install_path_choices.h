#pragma once
// What the install path dialog offers for an install type: the version list,
// the example path, and which controls the user may change.
#include <vector>

#include "plan/install_request.h"
#include "texts/window_texts.h"

namespace install {

using plan::InstallType;

// The version caption names Illustrator for its plug-in and CorelDRAW for every other type.
texts::VersionLabel VersionLabelFor(InstallType type);

// The version list of a type, its preselected row and the example path
// (empty when the type has none). The row is the version index installers get:
// the rows come from the plug-ins' own version tables.
struct VersionChoice {
    std::vector<const char*> rows;
    int defaultRow;
    const char* example;
};
VersionChoice VersionChoiceFor(InstallType type);

// Control states when the dialog opens. The version list keeps its state; the
// path box and Browse are enabled exactly while the Auto box is unchecked.
struct InstallPathStates {
    bool versionListEnabled;
    bool autoEnabled;
    bool autoChecked;
};
InstallPathStates InstallPathStatesFor(InstallType type);
inline bool PathEntryEnabled(bool autoChecked) { return !autoChecked; }

constexpr const char* kInitialInstallPath = "C:\\";

}  // namespace install
