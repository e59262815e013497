#pragma once
// A start with switches: the usage, or a quiet installation that shows
// nothing and ends with an exit code.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/setup_config.h"

namespace app {

// The arguments after the program's name, split by the system's rules, in UTF-8.
std::vector<std::string> ProgramArguments();

// The usage in a message box in the distribution's language.
void ShowUsage(const SetupConfig& config);

// Runs what a command line other than none asks for; returns the exit code.
int RunCommandLine(const CommandLine& command, const SetupConfig& config, const std::string& setupFolder);

}  // namespace app
