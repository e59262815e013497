/*
 * Turns registry bytes read into a fixed buffer into text, bounded by the first NUL and the
 * buffer's size.
 */
#include "plugins/registry_text.h"

#include <algorithm>
#include <cstring>

namespace plugins {

std::string RegistryText(const char* buffer, std::size_t length, std::size_t capacity) {
    if (capacity == 0) return {};
    // Length 260 in a 260-byte buffer gives end 259.
    const std::size_t end = std::min(length, capacity - 1);
    const void* nul = std::memchr(buffer, '\0', end);
    return std::string(buffer, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buffer) : end);
}

}  // namespace plugins
