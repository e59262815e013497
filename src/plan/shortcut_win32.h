#pragma once
// Shortcut (.lnk) files written through the shell-link object. Every string is
// ANSI (system code page). The result is the first failure of making the link,
// asking for its save interface or saving it (a missing folder, no rights):
// the installation does not stop for it, but its log names it.
#include <windows.h>

#include <string>

namespace plan {

// A shortcut that keeps the target's own icon.
HRESULT CreateLink(const std::string& target, const std::string& linkFile, const std::string& description);

// A shortcut showing the first icon of iconFile.
HRESULT CreateLinkWithIcon(const std::string& target, const std::string& linkFile, const std::string& description,
                           const std::string& iconFile);

}  // namespace plan
