/*
 * Copies a byte range by trying three steps in order: writing from a mapping, copying inside the
 * kernel, and reading and writing through the buffer. Each step starts where the previous one
 * stopped, and a step that returns 0 hands the rest of the range to the next. Every step moves at
 * most a buffer's size at a time, and progress is advanced after each piece.
 */
#include "copy_range.h"

#include <algorithm>

#include "progress.h"

namespace setuppack {

void CopyRange(const CopySteps& steps, uint64_t position, uint64_t size, std::vector<char>& buffer,
               Progress* progress) {
    // Every way copies in pieces of the buffer's size, so progress keeps its steps.
    const uint64_t end = position + size;
    while (position < end) {
        const size_t written = steps.fromMapping(position, std::min<uint64_t>(end - position, buffer.size()));
        // One 0 ends the mapped step for the rest of the range, even if a later position could be
        // mapped.
        if (written == 0) break;
        position += written;
        if (progress) progress->Advance(written);
    }
    while (position < end) {
        const size_t piece = static_cast<size_t>(std::min<uint64_t>(end - position, buffer.size()));
        const size_t copied = steps.inKernel(position, piece);
        if (copied == 0) break;
        position += copied;
        if (progress) progress->Advance(copied);
    }
    while (position < end) {
        const size_t chunk = static_cast<size_t>(std::min<uint64_t>(end - position, buffer.size()));
        // read delivers the whole chunk or throws, so this last loop always finishes the range or
        // leaves by exception.
        steps.read(position, buffer.data(), chunk);
        steps.write(buffer.data(), chunk);
        position += chunk;
        if (progress) progress->Advance(chunk);
    }
}

}  // namespace setuppack
