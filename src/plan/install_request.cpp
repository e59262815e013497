/*
 * Maps a Type list row to an install type, refuses requests whose path cannot be used, and picks
 * the one message shown when an installation ends.
 */
#include "plan/install_request.h"

#include "texts/message_set.h"

namespace plan {

std::optional<InstallType> InstallTypeOfRow(int row) {
    switch (row) {
    case 0: return InstallType::Product;
    case 1: return InstallType::CorelDraw;
    case 2: return InstallType::AutoCad;
    case 3: return InstallType::Illustrator;
    default: return std::nullopt;
    }
}

std::optional<InstallOutcome> PathRefusal(const InstallRequest& request) {
    if (request.pathHeld || request.findHost) return std::nullopt;
    return InstallOutcome{false, texts::MessageSetFor(request.language).pathError};
}

std::string MessageAtTheEnd(const InstallOutcome& outcome, const std::string& successMessage) {
    if (outcome.succeeded) return successMessage;
    // A failure whose message was already shown while the installation ran is not shown again, so
    // this yields an empty text.
    return outcome.said ? std::string() : outcome.message;
}

}  // namespace plan
