#pragma once
// The check every command makes first, in the window and unattended alike.
#include "payload/extract_win32.h"
#include "plan/run_log.h"
#include "texts/language.h"
#include "win/message_box_win32.h"

namespace app {

// Once per command, before anything is asked or written: a program that
// cannot name its own folder reads neither its archive nor the supplied
// folders, and a damaged download would install damaged files or fail with a
// misleading message. False when it said so (through show) and logged it.
bool PayloadIntact(const payload::ExtractSource& source, texts::LanguageIndex language, const win::MessageSink& show,
                   const plan::LogSink& log);

}  // namespace app
