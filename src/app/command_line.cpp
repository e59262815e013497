/*
 * Turns the program's arguments into a CommandLine. No arguments keeps the window, and any "/?" or
 * "-?" asks for the usage; everything else must form a quiet, unattended request. SplitSwitches
 * first breaks the arguments into a map of lower-cased names to optional values and rejects
 * repeats. A SwitchReader then removes each switch as ParseCommandLine and ReadInstallChoices ask
 * for it, keeping only the first problem it is told of; any switch still unread at the end is
 * reported as not understood. The install switches follow the path dialog's own enabled states, so
 * a quiet request is refused a choice the window would not offer.
 */
#include "app/command_line.h"

#include <map>

#include "install/install_path_choices.h"

namespace app {
namespace {

using plan::InstallType;

// Folds only ASCII letters; bytes of multi-byte UTF-8 characters lie outside 'A'..'Z' and pass
// through unchanged.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Switch name (lower case, without its "/" or "-") to its value; a switch
// without "=" has no value.
using Switches = std::map<std::string, std::optional<std::string>>;

std::optional<Switches> SplitSwitches(const std::vector<std::string>& arguments, std::string& problem) {
    Switches switches;
    for (const std::string& argument : arguments) {
        if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) {
            problem = "not a switch: " + argument;
            return std::nullopt;
        }
        const size_t equals = argument.find('=');
        // The name runs from after the prefix to just before "=": for "/Dir=C:\x", equals is 4,
        // substr(1, 3) gives "Dir", lowered to "dir", and the value is "C:\x". Without "=", npos
        // as the length takes the rest.
        const std::string name = Lower(argument.substr(1, equals == std::string::npos ? equals : equals - 1));
        std::optional<std::string> value;
        if (equals != std::string::npos) value = argument.substr(equals + 1);
        // emplace fails when the name is already present, so "/quiet /QUIET" is reported as given
        // twice, since both lower to "quiet".
        if (!switches.emplace(name, value).second) {
            problem = "given twice: " + argument;
            return std::nullopt;
        }
    }
    return switches;
}

// Lookup ignores case. "usbdriver" is the only name whose flag is true; its InstallType is
// Product, but ParseCommandLine then reads no install choices for it.
std::optional<std::pair<bool, InstallType>> TypeNamed(const std::string& name) {
    static const std::map<std::string, std::pair<bool, InstallType>> kTypes = {
        {"product", {false, InstallType::Product}},
        {"coreldraw", {false, InstallType::CorelDraw}},
        {"autocad", {false, InstallType::AutoCad}},
        {"illustrator", {false, InstallType::Illustrator}},
        {"usbdriver", {true, InstallType::Product}}};
    const auto found = kTypes.find(Lower(name));
    if (found == kTypes.end()) return std::nullopt;
    return found->second;
}

std::optional<int> LanguageCodeNamed(const std::string& value) {
    // Exactly one digit from '1' to '4'; "01", "0" or "5" give nothing.
    if (value.size() != 1 || value[0] < '1' || value[0] > '4') return std::nullopt;
    return value[0] - '0';
}

// Takes the named switch out of switches: a flag must have no value, any other switch one.
class SwitchReader {
public:
    explicit SwitchReader(Switches switches) : switches_(std::move(switches)) {}

    bool Flag(const std::string& name) {
        const auto found = switches_.find(name);
        if (found == switches_.end()) return false;
        // A flag given as "/name=x" still counts as set and is erased, but the recorded problem
        // makes the whole parse fail.
        if (found->second) Fail("/" + name + " takes no value");
        switches_.erase(found);
        return true;
    }
    std::optional<std::string> Value(const std::string& name) {
        const auto found = switches_.find(name);
        if (found == switches_.end()) return std::nullopt;
        std::optional<std::string> value = found->second;
        // "/dir=" gives an empty value, which is refused like a missing one.
        if (!value || value->empty()) Fail("/" + name + " needs a value");
        switches_.erase(found);
        return value;
    }
    void Fail(const std::string& problem) {
        // Only the first failure is kept, so later checks never replace the earliest message.
        if (problem_.empty()) problem_ = problem;
    }
    // The problem, once every switch has been read: one left over is unknown here.
    const std::string& Problem() {
        // The map is ordered, so the name reported is the alphabetically first of those left.
        if (problem_.empty() && !switches_.empty()) problem_ = "not understood here: /" + switches_.begin()->first;
        return problem_;
    }

private:
    Switches switches_;
    std::string problem_;
};

// The path dialog's choices for the type, changed where a switch says so and
// the dialog would let the user.
void ReadInstallChoices(SwitchReader& reader, UnattendedRequest& request) {
    plan::InstallRequest& install = request.install;
    const install::InstallPathStates states = install::InstallPathStatesFor(install.type);
    const bool automatic = reader.Flag("auto");
    const bool manual = reader.Flag("manual");
    if ((automatic || manual) && !states.autoEnabled) reader.Fail("/auto and /manual need CorelDRAW or AutoCAD");
    if (automatic && manual) reader.Fail("/auto and /manual together");
    // /auto turns the host lookup on, /manual turns it off, and with neither the dialog's default
    // box state stands; for a type whose box starts checked and no switches, findHost is true.
    install.findHost = automatic || (states.autoChecked && !manual);

    install.typedPath = install::kInitialInstallPath;
    if (const std::optional<std::string> dir = reader.Value("dir")) {
        // Path entry depends on findHost, so for a type whose lookup starts on, /dir is only
        // accepted together with /manual.
        if (!install::PathEntryEnabled(install.findHost)) reader.Fail("/dir while the host is looked up");
        install.typedPath = *dir;
    }

    const install::VersionChoice versions = install::VersionChoiceFor(install.type);
    install.versionIndex = versions.defaultRow;
    if (const std::optional<std::string> label = reader.Value("version")) {
        if (!states.versionListEnabled) reader.Fail("/version needs CorelDRAW or Illustrator");
        // Reset to -1 so that a label matching no row is caught below; labels compare without
        // case, and if two rows matched, the later one would win.
        install.versionIndex = -1;
        for (size_t row = 0; row < versions.rows.size(); ++row) {
            if (Lower(versions.rows[row]) == Lower(*label)) install.versionIndex = static_cast<int>(row);
        }
        if (install.versionIndex < 0) reader.Fail("no such version: " + *label);
    }
    // Read for every type so that it is never left over; it is then refused for anything but the
    // product.
    request.allUsers = reader.Flag("allusers");
    if (request.allUsers && install.type != InstallType::Product) reader.Fail("/allusers needs the product");
}

CommandLine NotUnderstood(bool quiet, const std::string& problem) {
    CommandLine command;
    command.kind = CommandLine::Kind::NotUnderstood;
    command.quiet = quiet;
    command.problem = problem;
    return command;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine command;
    // Empty arguments leave the default kind, Window.
    if (arguments.empty()) return command;
    for (const std::string& argument : arguments) {
        // Checked before any splitting, so "/?" wins even beside arguments that are not switches.
        if (argument == "/?" || argument == "-?") {
            command.kind = CommandLine::Kind::Usage;
            return command;
        }
    }
    std::string problem;
    std::optional<Switches> switches = SplitSwitches(arguments, problem);
    if (!switches) return NotUnderstood(false, problem);
    SwitchReader reader(std::move(*switches));
    const bool quiet = reader.Flag("quiet");
    // quiet is false here, so the caller shows the usage along with the refusal.
    if (!quiet) return NotUnderstood(false, "every switch but /? needs /quiet");

    UnattendedRequest& request = command.request;
    const std::optional<std::string> typeName = reader.Value("type");
    const auto type = typeName ? TypeNamed(*typeName) : std::nullopt;
    // A missing /type and an unknown type name both end here; since /quiet was given, no usage is
    // shown, and switches after it are not checked.
    if (!type) return NotUnderstood(true, typeName ? "no such type: " + *typeName : "/quiet needs /type");
    request.usbDriver = type->first;
    request.install.type = type->second;
    if (const std::optional<std::string> language = reader.Value("lang")) {
        request.languageCode = LanguageCodeNamed(*language);
        if (!request.languageCode) reader.Fail("/lang is 1 to 4");
    }
    if (const std::optional<std::string> log = reader.Value("log")) request.logFile = *log;
    // The USB driver reads no install switches, so any given with it are left over and reported as
    // not understood.
    if (!request.usbDriver) ReadInstallChoices(reader, request);
    // Called only after every read, so leftover switches count as a problem.
    if (!reader.Problem().empty()) return NotUnderstood(true, reader.Problem());
    command.kind = CommandLine::Kind::Quiet;
    command.quiet = true;
    return command;
}

}  // namespace app
