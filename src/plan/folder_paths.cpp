/*
 * Builds a folder's listing pattern and recognizes the two dot entries.
 */
#include "plan/folder_paths.h"

namespace plan {

std::string EveryEntryPattern(const std::string& folderBase) { return folderBase + "*.*"; }

bool IsDotsEntry(const std::string& name) { return name == "." || name == ".."; }

}  // namespace plan
