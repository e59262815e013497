#pragma once
// ANSI texts (paths, entry names, profile values) may hold double-byte
// characters whose second byte looks like '\\' or '='. Whoever scans such a
// text byte by byte asks a lead-byte test of its code page.
#include <cstddef>
#include <string_view>

namespace common {

using LeadByteTest = bool (*)(unsigned char);

bool NoLeadBytes(unsigned char);   // single-byte code pages
bool GbkLeadByte(unsigned char);   // code page 936
bool Big5LeadByte(unsigned char);  // code page 950
// UTF-8 (code page 65001) has no lead bytes in this sense: no byte of a
// character after its first is below 0x80, so NoLeadBytes scans it right.

// Where the character after the one at position starts: a lead byte takes
// the byte after it along, unless it is the last byte of the text.
size_t NextCharacter(std::string_view text, size_t position, LeadByteTest isLeadByte);

}  // namespace common
