#pragma once
// Copying a byte range from one open file to the end of another: written from
// a mapping of the source where the system can map it, else inside the kernel
// where it can, else through the one copy buffer.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace setuppack {

class Progress;

// The one buffer a command copies and sums through.
constexpr size_t kCopyBufferSize = size_t{1024} * 1024;

struct CopySteps {
    // Writes up to size bytes of the source from position to the target from a
    // mapping of the source; returns how many, 0 when it cannot map (the rest goes the other ways).
    std::function<size_t(uint64_t position, uint64_t size)> fromMapping;
    // Copies up to size bytes from the source at position to the target inside
    // the kernel; returns how many, 0 when it cannot (the rest goes through the buffer).
    std::function<size_t(uint64_t position, size_t size)> inKernel;
    std::function<void(uint64_t position, char* buffer, size_t size)> read;  // exactly size bytes or throws
    std::function<void(const char* buffer, size_t size)> write;
};

void CopyRange(const CopySteps& steps, uint64_t position, uint64_t size, std::vector<char>& buffer, Progress* progress);

}  // namespace setuppack
