#pragma once
// The three plug-in installers: each reads what it needs from the system,
// plans, applies the plan and returns how it ended.
#include <string>

#include "plan/install_request.h"
#include "plan/plan_executor_win32.h"

namespace plugins {

// setupFolder holds the supplied folders and ends in a backslash.
plan::InstallOutcome InstallCorelDraw(const plan::InstallRequest& request, const std::string& setupFolder,
                                      const plan::ExecutorSeams& seams);
plan::InstallOutcome InstallAutoCad(const plan::InstallRequest& request, const std::string& setupFolder,
                                    const plan::ExecutorSeams& seams);
plan::InstallOutcome InstallIllustrator(const plan::InstallRequest& request, const std::string& setupFolder,
                                        const plan::ExecutorSeams& seams);

}  // namespace plugins
