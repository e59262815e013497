#pragma once
// Programs the plans start.
#include <string>

#include "win/unique_resource_win32.h"

namespace plan {

// The program at path, started with no arguments, nothing inherited, this
// program's environment and folder; an empty handle when it cannot start.
win::UniqueHandle StartProgram(const std::string& path);

}  // namespace plan
