/*
 * Adds copied bytes and prints a line each time a new tenth is reached, never for totals under
 * kQuietBelow.
 */
#include "progress.h"

namespace setuppack {

namespace {

constexpr uint64_t kMiB = uint64_t{1024} * 1024;

}  // namespace

Progress::Progress(std::ostream& out, std::string action, uint64_t totalBytes)
    : out_(out), action_(std::move(action)), total_(totalBytes) {}

void Progress::Advance(uint64_t bytes) {
    done_ += bytes;
    if (total_ < kQuietBelow) return;
    // 50 of 200 MiB gives 2, printed once as 20%; a zero total never reaches this division.
    const auto tenths = static_cast<unsigned>(done_ * 10 / total_);
    if (tenths <= shownTenths_) return;
    shownTenths_ = tenths;
    out_ << "setuppack: " << action_ << ' ' << tenths * 10 << "% (" << done_ / kMiB << " of " << total_ / kMiB
         << " MiB)\n"
         << std::flush;
}

}  // namespace setuppack
