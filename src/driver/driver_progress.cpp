/*
 * Arithmetic for the progress pauses: it scales a generator value to a pause length and busy-waits
 * on a wrapping tick count.
 */
#include "driver/driver_progress.h"

namespace driver {
namespace {
constexpr unsigned kGeneratorMax = 32767;
constexpr unsigned kTurnsPerTickReading = 16385;
}  // namespace

unsigned PauseLength(unsigned r, unsigned shortest, unsigned longest) {
    if (longest < shortest) return shortest;
    // The 64-bit product keeps r * range from overflowing. With the defaults, r = 16384 gives 250
    // + 1638400 / 32767 = 250 + 50 = 300 ms.
    return shortest + static_cast<unsigned>(std::uint64_t{r} * (longest - shortest) / kGeneratorMax);
}

// Unsigned subtraction wraps, so start 0xFFFFFFF0 and now 0x10 give 0x20.
std::uint32_t TicksSince(std::uint32_t start, std::uint32_t now) { return now - start; }

void SpinFor(std::uint32_t delay, const std::function<std::uint32_t()>& readTicks) {
    if (delay == 0) return;
    const std::uint32_t start = readTicks();
    for (unsigned turn = 1;; ++turn) {
        // Only the turn that reaches 16385 reads the clock. Resetting to 0 lets ++ bring the next
        // round back to 1, so every round is the same length.
        if (turn < kTurnsPerTickReading) continue;
        turn = 0;
        if (TicksSince(start, readTicks()) >= delay) return;
    }
}

}  // namespace driver
