/*
 * Formats the run log's lines: the request and command being carried out, one line per step, and a
 * closing outcome line. A step line has a fixed-width status word and, on failure, the error code
 * and any system text. Messages and paths are quoted with their line breaks turned into blanks, so
 * each entry stays on one line.
 */
#include "plan/run_log.h"

#include <cstdio>

namespace plan {
namespace {

const char* TypeName(InstallType type) {
    switch (type) {
    case InstallType::Product: return "Product";
    case InstallType::CorelDraw: return "CorelDRAW plug-in";
    case InstallType::AutoCad: return "AutoCAD plug-in";
    case InstallType::Illustrator: return "Illustrator plug-in";
    }
    return "unknown type";
}

const char* StatusWord(StepStatus status) {
    switch (status) {
    // Each status word is padded to eight characters, so the descriptions after it line up.
    case StepStatus::Done: return "ok      ";
    case StepStatus::Failed: return "failed  ";
    case StepStatus::Skipped: return "skipped ";
    }
    return "?       ";
}

// Windows error codes read in decimal, HRESULTs in hexadecimal.
std::string ErrorCode(std::uint32_t code) {
    char text[16];
    // 5 prints as "5" and 0x80070005 as "0x80070005"; 16 bytes hold the longest form plus its NUL.
    std::snprintf(text, sizeof text, code > 0xFFFF ? "0x%08X" : "%u", static_cast<unsigned>(code));
    return text;
}

// One line per entry: a message's line breaks become blanks.
std::string Quoted(const std::string& text) {
    std::string line = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR before an LF is dropped and the LF becomes a blank, so "a\r\nb" becomes "a b" and
        // not "a  b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return line + "\"";
}

}  // namespace

std::string RequestLine(const InstallRequest& request, const std::string& utf8Path) {
    // A path the code page could not hold is logged from its UTF-8 form and flagged.
    return std::string("install ") + TypeName(request.type) + ", language row " + std::to_string(request.language.row) +
           ", path " + Quoted(utf8Path) + (request.pathHeld ? "" : " (not held by the code page)") + ", auto " +
           (request.findHost ? "yes" : "no") + ", version row " + std::to_string(request.versionIndex);
}

std::string CommandLine(InstallType type, texts::LanguageIndex language) {
    return std::string("command: install ") + TypeName(type) + ", language row " + std::to_string(language.row);
}

std::string DriverCommandLine(texts::LanguageIndex language) {
    return "command: install the USB driver, language row " + std::to_string(language.row);
}

std::string StepLine(const std::string& description, const StepResult& result, const std::string& systemText) {
    std::string line = StatusWord(result.status) + description;
    if (result.status == StepStatus::Failed) {
        // Example: "failed  copy file a -> b (error 5: text)"; the colon and text appear only when
        // systemText is not empty.
        line += " (error " + ErrorCode(result.systemError) + (systemText.empty() ? "" : ": " + systemText) + ")";
    }
    return line;
}

std::string OutcomeLine(const InstallOutcome& outcome, const std::string& successMessage) {
    const std::string& said = outcome.succeeded ? successMessage : outcome.message;
    // A failure whose message was already said reads "failed"; one that was not reads "stopped".
    // An empty message is logged as "nothing".
    const char* ending = outcome.succeeded ? "succeeded" : outcome.said ? "failed" : "stopped";
    return std::string("outcome: ") + ending + ", says " + (said.empty() ? std::string("nothing") : Quoted(said));
}

}  // namespace plan
