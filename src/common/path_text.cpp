/*
 * Splits ANSI paths at backslash characters. Each scan steps with NextCharacter, so a trail byte
 * of 0x5C is never taken for a separator. LastBackslash is the base of the folder and title
 * helpers, and FolderLevels walks the separators after the root.
 */
#include "common/path_text.h"

namespace common {

size_t LastBackslash(const std::string& path, LeadByteTest isLeadByte) {
    size_t last = std::string::npos;
    for (size_t i = 0, next = 0; i < path.size(); i = next) {
        next = NextCharacter(path, i, isLeadByte);
        // next == i + 1 marks a single-byte character; a two-byte character is never a separator.
        if (next == i + 1 && path[i] == '\\') last = i;
    }
    return last;
}

bool EndsWithBackslash(const std::string& path, LeadByteTest isLeadByte) {
    // A path whose last character is a double-byte pair ending in 0x5C gives false, because its
    // last backslash character lies before it.
    return !path.empty() && LastBackslash(path, isLeadByte) == path.size() - 1;
}

std::string WithBackslash(const std::string& folder, LeadByteTest isLeadByte) {
    return EndsWithBackslash(folder, isLeadByte) ? folder : folder + '\\';
}

std::string FolderOf(const std::string& path, LeadByteTest isLeadByte) {
    const size_t last = LastBackslash(path, isLeadByte);
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string FileTitleOf(const std::string& path, LeadByteTest isLeadByte) {
    const size_t last = LastBackslash(path, isLeadByte);
    std::string name = last == std::string::npos ? path : path.substr(last + 1);
    const size_t dot = name.rfind('.');  // '.' is never the trail byte of a double-byte character
    // A leading dot counts as part of the name: ".profile" stays ".profile", and "a.b.exe" gives
    // "a.b".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

namespace {

// Where the first folder below the root starts.
size_t RootLength(const std::string& path, LeadByteTest isLeadByte) {
    if (path.rfind("\\\\", 0) == 0) {  // \\server\share\ : two more backslashes after the first two
        size_t separators = 0;
        for (size_t i = 2, next = 0; i < path.size(); i = next) {
            next = NextCharacter(path, i, isLeadByte);
            if (next == i + 1 && path[i] == '\\' && ++separators == 2) return next;
        }
        return path.size();
    }
    // "D:\" gives 3 and a leading single backslash gives 1. A relative path gives 0, so its first
    // folder is a level too.
    if (path.size() >= 3 && path[1] == ':' && path[2] == '\\') return 3;
    return !path.empty() && path[0] == '\\' ? 1 : 0;
}

}  // namespace

std::vector<std::string> FolderLevels(const std::string& folder, LeadByteTest isLeadByte) {
    const std::string path = WithBackslash(folder, isLeadByte);
    std::vector<std::string> levels;
    // "D:\A\B" becomes "D:\A\B\" and the scan starts at 3. It records "D:\A\" at the backslash at
    // 4 and "D:\A\B\" at 6.
    for (size_t i = RootLength(path, isLeadByte), next = 0; i < path.size(); i = next) {
        next = NextCharacter(path, i, isLeadByte);
        if (next == i + 1 && path[i] == '\\') levels.push_back(path.substr(0, next));
    }
    return levels;
}

}  // namespace common
