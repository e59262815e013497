#pragma once
// The installation log: what a run did, step by step, for support to read.
// It never changes what the program does. Lines are UTF-8; the callers turn
// ANSI paths into UTF-8 before they hand them over.
#include <functional>
#include <string>

#include "plan/install_request.h"
#include "plan/plan_observer.h"

namespace plan {

// Where log lines go; empty: nowhere.
using LogSink = std::function<void(const std::string& utf8Line)>;

inline void Note(const LogSink& log, const std::string& line) {
    if (log) log(line);
}

// The first line of a command, before anything can refuse it:
// "command: install Product, language row 0", "command: install the USB driver, language row 2".
std::string CommandLine(InstallType type, texts::LanguageIndex language);
std::string DriverCommandLine(texts::LanguageIndex language);

// "install Product, language row 2, path "D:\Apps", auto no, version row -1"
std::string RequestLine(const InstallRequest& request, const std::string& utf8Path);

// "ok      create folder D:\Apps\BeamDraft\", "failed  ... (error 5: Access is denied.)", "skipped ..."
std::string StepLine(const std::string& description, const StepResult& result, const std::string& systemText);

// "outcome: succeeded, says "Install OK!"", "outcome: stopped, says "..."", or for a run that went
// on to its end after a message it said meanwhile "outcome: failed, says "...""; nothing said: "says
// nothing". A message's line breaks become blanks.
std::string OutcomeLine(const InstallOutcome& outcome, const std::string& successMessage);

}  // namespace plan
