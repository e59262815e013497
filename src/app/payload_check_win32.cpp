/*
 * Makes the two checks that stop any command before it starts: whether the executable's path
 * survives the ANSI code page, then whether the payload is intact. Each refusal is logged twice,
 * once with its reason and once as an outcome, and then passed to the caller's show sink.
 */
#include "app/payload_check_win32.h"

#include "texts/message_set.h"
#include "win/file_win32.h"
#include "win/wait_cursor_win32.h"

namespace app {

bool PayloadIntact(const payload::ExtractSource& source, texts::LanguageIndex language, const win::MessageSink& show,
                   const plan::LogSink& log) {
    const texts::MessageSet& messages = texts::MessageSetFor(language);
    if (!win::OwnExecutablePathHeldInAnsi()) {
        plan::Note(log, "stopped: the code page cannot hold the setup folder's path");
        plan::Note(log, plan::OutcomeLine({false, messages.setupFolderUnheld}, {}));
        show(messages.setupFolderUnheld);
        return false;
    }
    payload::IntegrityResult integrity;
    {
        // The wait cursor is scoped to the check alone, so it is gone before any message appears.
        win::WaitCursor waitCursor;
        integrity = payload::CheckPayloadIntegrity(source);
    }
    // Only Damaged stops the command; every other status lets it go on.
    if (integrity.status != payload::IntegrityStatus::Damaged) return true;
    plan::Note(log, "stopped: the setup is damaged: " + integrity.reason);
    plan::Note(log, plan::OutcomeLine({false, messages.setupDamaged}, {}));
    show(messages.setupDamaged);
    return false;
}

}  // namespace app
