/*
 * Builds an ordered list of steps: each public method appends one Step through Add, setting its
 * kind, its main path and only the fields that kind uses. The other strings stay empty and count
 * stays zero. Append places another plan's steps after these, and StopWith makes a plan of one
 * message step. Describe turns a step, or each step of a plan, into one readable line from the
 * same fields the builders filled. Nothing here touches the system; the plan only records what is
 * to be done.
 */
#include "plan/plan.h"

namespace plan {

// The returned reference points into steps_ and holds only until the next push_back may
// reallocate, so each caller sets its extra fields at once, before adding another step.
Step& Plan::Add(StepKind kind, const std::string& path) {
    // Step{} starts every string empty and count at zero; the executor reads an empty icon as no
    // icon.
    Step step{};
    step.kind = kind;
    step.path = path;
    steps_.push_back(std::move(step));
    return steps_.back();
}

void Plan::CreateFolder(const std::string& folder) { Add(StepKind::CreateFolder, folder); }

void Plan::ExtractProduct(const std::string& root, const std::string& failureMessage) {
    Add(StepKind::ExtractProduct, root).message = failureMessage;
}

void Plan::ExtractDriver(const std::string& root, const std::string& failureMessage) {
    Add(StepKind::ExtractDriver, root).message = failureMessage;
}

void Plan::EmptyFolder(const std::string& folder) { Add(StepKind::EmptyFolder, folder); }

void Plan::RemoveFolder(const std::string& folder) { Add(StepKind::RemoveFolder, folder); }

void Plan::CopyFolderFiles(const std::string& from, const std::string& to) {
    // Every copy keeps the location it changes in path and its origin in source, so path is always
    // the thing written or removed.
    Add(StepKind::CopyFolderFiles, to).source = from;
}

void Plan::RewriteFolderFiles(const std::string& from, const std::string& to) {
    Add(StepKind::RewriteFolderFiles, to).source = from;
}

void Plan::CopyOneFile(const std::string& from, const std::string& to) { Add(StepKind::CopyOneFile, to).source = from; }

void Plan::CopyIfAbsent(const std::string& from, const std::string& to) {
    Add(StepKind::CopyIfAbsent, to).source = from;
}

void Plan::RemoveFile(const std::string& file) { Add(StepKind::RemoveFile, file); }

void Plan::WriteProfileKey(const std::string& file, const std::string& section, const std::string& key,
                           const std::string& value) {
    Step& step = Add(StepKind::WriteProfileKey, file);
    step.section = section;
    step.key = key;
    step.value = value;
}

void Plan::CreateShortcut(const std::string& link, const std::string& target, const std::string& description,
                          const std::string& icon) {
    Step& step = Add(StepKind::CreateShortcut, link);
    // The shortcut's target goes in source, as a copy's origin does; the link itself is the path.
    step.source = target;
    step.description = description;
    step.icon = icon;
}

void Plan::StartAndWait(const std::string& program, unsigned barSteps, const std::string& failureMessage) {
    Step& step = Add(StepKind::StartAndWait, program);
    // count serves two kinds: bar steps here, milliseconds for Pause.
    step.count = barSteps;
    step.message = failureMessage;
}

void Plan::StageDriver(const std::string& sourceFolder) { Add(StepKind::StageDriver, sourceFolder); }

void Plan::StartProgram(const std::string& program, const std::string& failureMessage) {
    Add(StepKind::StartProgram, program).message = failureMessage;
}

// Pause and the message steps have no path, so theirs stays empty.
void Plan::Pause(unsigned milliseconds) { Add(StepKind::Pause, {}).count = milliseconds; }

void Plan::ShowMessageAndStop(const std::string& message) { Add(StepKind::ShowMessageAndStop, {}).message = message; }

void Plan::SetResult() { Add(StepKind::SetResult, {}); }

// Copies the other plan's steps after the last of these; other is left unchanged.
void Plan::Append(const Plan& other) { steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end()); }

Plan StopWith(const std::string& message) {
    Plan plan;
    plan.ShowMessageAndStop(message);
    return plan;
}

std::string Describe(const Step& step) {
    switch (step.kind) {
    case StepKind::CreateFolder: return "create folder " + step.path;
    case StepKind::ExtractProduct: return "extract product into " + step.path + " else say " + step.message;
    case StepKind::ExtractDriver: return "extract driver into " + step.path + " else say " + step.message + " and stop";
    case StepKind::EmptyFolder: return "empty folder " + step.path;
    case StepKind::RemoveFolder: return "remove folder " + step.path;
    case StepKind::CopyFolderFiles: return "copy files " + step.source + " -> " + step.path;
    case StepKind::RewriteFolderFiles: return "rewrite files " + step.source + " -> " + step.path;
    case StepKind::CopyOneFile: return "copy file " + step.source + " -> " + step.path;
    case StepKind::CopyIfAbsent: return "copy file " + step.source + " -> " + step.path + " if absent";
    case StepKind::RemoveFile: return "delete file " + step.path;
    case StepKind::WriteProfileKey:
        return "write [" + step.section + "] " + step.key + "=" + step.value + " in " + step.path;
    case StepKind::CreateShortcut:
        // An empty icon adds nothing to the line, so "shortcut a -> b (c)" means no icon was
        // given.
        return "shortcut " + step.path + " -> " + step.source + " (" + step.description + ")" +
               (step.icon.empty() ? std::string() : " icon " + step.icon);
    case StepKind::StartAndWait:
        return "start " + step.path + " and wait, the bar in " + std::to_string(step.count) + " steps, else say " +
               step.message + " and skip the next step";
    case StepKind::StageDriver: return "stage the driver files of " + step.path + " as the system is then";
    case StepKind::StartProgram: return "start " + step.path + " else say " + step.message;
    case StepKind::Pause: return "pause " + std::to_string(step.count) + " ms";
    case StepKind::ShowMessageAndStop: return "say " + step.message + " and stop";
    case StepKind::SetResult: return "set result";
    }
    // Each enumerator returns inside the switch, so only a kind value outside them reaches this
    // line.
    return "unknown step";
}

std::vector<std::string> Describe(const Plan& plan) {
    std::vector<std::string> lines;
    // Lines keep the plan's step order, one per step, so tests can compare them index by index.
    for (const Step& step : plan.Steps()) lines.push_back(Describe(step));
    return lines;
}

}  // namespace plan
