/*
 * Text helpers for the profile layer: walking a NUL-separated list, trimming blanks, and packing
 * the key name of each "key=value" line into a new list. Characters are stepped with
 * common::NextCharacter and a lead-byte test. In a double-byte code page, a trail byte that equals
 * '=' is therefore not taken for one, and names are cut only at character boundaries.
 */
#include "plan/profile_text.h"

#include <cstring>

namespace plan {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Position of the first '=' that is a character of its own, or npos.
size_t FindEquals(std::string_view line, LeadByteTest isLeadByte) {
    // Each step skips a whole character, so a '=' byte inside a double-byte character is never
    // tested.
    for (size_t i = 0; i < line.size(); i = common::NextCharacter(line, i, isLeadByte))
        if (line[i] == '=') return i;
    return std::string::npos;
}

// The longest prefix of name of at most limit bytes that ends on a character boundary.
size_t WholeCharacters(const std::string& name, size_t limit, LeadByteTest isLeadByte) {
    size_t end = 0;
    // Example: "ab" followed by a two-byte character, limit 3. The next ends are 1, 2, then 4 > 3,
    // so the prefix ends at 2.
    for (size_t next = 0; end < name.size(); end = next) {
        next = common::NextCharacter(name, end, isLeadByte);
        if (next > limit) break;
    }
    return end;
}

}  // namespace

bool TrimBlanks(std::string& text) {
    size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) --end;
    size_t begin = 0;
    while (begin < end && IsBlank(text[begin])) ++begin;
    if (begin == 0 && end == text.size()) return false;
    text = text.substr(begin, end - begin);
    return true;
}

bool WalkStringList(const char* list, StringListVisitor visitor, void* context) {
    if (list == nullptr || visitor == nullptr) return false;
    for (const char* item = list; *item != '\0'; item += std::strlen(item) + 1) {
        if (!visitor(item, context)) return false;
    }
    return true;
}

size_t PackKeyNames(const char* sectionLines, char* buffer, size_t capacity, LeadByteTest isLeadByte) {
    struct Packing {
        char* out;
        size_t room;
        size_t count;
        LeadByteTest isLeadByte;
    } packing{buffer, capacity, 0, isLeadByte};

    auto packLine = [](const char* line, void* context) {
        auto& p = *static_cast<Packing*>(context);
        size_t equals = FindEquals(line, p.isLeadByte);
        // A missing '=' or one at the start gives no name, and the line is passed over.
        if (equals == std::string::npos || equals == 0) return true;
        std::string name(line, equals);
        TrimBlanks(name);
        if (p.out == nullptr) {
            // Sizing counts each whole trimmed name plus its NUL, so it may be more than a given
            // buffer later holds.
            p.count += name.size() + 1;
            return true;
        }
        // A full buffer takes no more names: writing on would run past its end.
        if (p.room == 0) return true;
        // room - 1 keeps a byte for the name's NUL; with one byte left, the name becomes empty.
        size_t n = p.room < 2 ? 0 : WholeCharacters(name, p.room - 1, p.isLeadByte);
        std::memcpy(p.out, name.data(), n);
        p.out[n] = '\0';
        p.out += n + 1;
        p.room -= n + 1;
        p.count += n + 1;
        return true;
    };
    WalkStringList(sectionLines, packLine, &packing);
    // count excludes the closing NUL, so it lands right after the last name, within the capacity +
    // 1 bytes the caller supplies.
    if (buffer != nullptr) buffer[packing.count] = '\0';
    return packing.count;
}

}  // namespace plan
