/*
 * Lead-byte tests for the ANSI code pages the program scans, and the step from one character to
 * the next that keeps a double-byte pair together.
 */
#include "common/lead_byte.h"

namespace common {

bool NoLeadBytes(unsigned char) { return false; }

bool GbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

bool Big5LeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }  // Windows' Big5 has GBK's range

size_t NextCharacter(std::string_view text, size_t position, LeadByteTest isLeadByte) {
    // The position must be inside the text. A lead byte in the last place has no trail byte, so
    // the step is one byte and never passes the end.
    const bool twoBytes = isLeadByte(static_cast<unsigned char>(text[position])) && position + 1 < text.size();
    return position + (twoBytes ? 2 : 1);
}

}  // namespace common
