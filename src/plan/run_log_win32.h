#pragma once
// The log file of one run: a new UTF-8 file in the user's temporary folder,
// "BeamDraft Setup <date> <time>.log". A log that cannot be made or written
// is left out in silence; no later run reads it.
#include <string>
#include <vector>

#include "plan/plan.h"
#include "plan/run_log.h"
#include "win/file_win32.h"
#include "win/unique_resource_win32.h"

namespace plan {

class RunLogFile {
public:
    // A new file in folder (empty: the temporary folder); closed when it cannot be made.
    explicit RunLogFile(const std::wstring& folder = {});
    // The file named, made or added to (an unattended run's /log); closed when it cannot be opened.
    static RunLogFile AppendingTo(const std::wstring& file);

    bool IsOpen() const { return static_cast<bool>(file_); }
    const std::wstring& Path() const { return path_; }
    // One line, after the time of day.
    void Write(const std::string& utf8Line);
    // Writes into this file, which must outlive the sink.
    LogSink Sink();

private:
    RunLogFile(win::UniqueFile file, std::wstring path) : file_(std::move(file)), path_(std::move(path)) {}

    win::UniqueFile file_;
    std::wstring path_;
};

// The step as the log shows it: paths in UTF-8, a failure with the system's reason.
std::string StepLogLine(const Step& step, const StepResult& result);

// What support asks first: this program's version, the Windows version and
// whether the program runs under WoW64, and the setup folder.
std::vector<std::string> RunStartLines();

// An ANSI path as the log shows it.
std::string LogText(const std::string& ansi);

// A file error ended the command: the outcome with the message the program shows for it.
std::string FileErrorOutcomeLine(const win::FileError& error);

}  // namespace plan
