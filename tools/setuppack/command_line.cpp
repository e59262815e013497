/*
 * Turns setuppack's command line into one of four commands. The first word is looked up in a fixed
 * command table. A "--help" or "-h" anywhere in the rest prints that command's help. Otherwise
 * Parse matches the remaining words against the command's value-taking options and its single
 * installer argument, and RunCommand dispatches to the build or examine functions. Exit codes
 * follow the exception type: UsageError prints the command help and gives kExitUsage, Failure and
 * FileError print only their message and give kExitFailed, and success gives kExitOk.
 */
#include "command_line.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "build.h"
#include "code_page.h"
#include "errors.h"
#include "examine.h"

namespace setuppack {
namespace {

// kMainHelp goes to standard error after a usage mistake and to standard output when help is asked
// for.
const char kMainHelp[] =
    "Usage: setuppack COMMAND ARGUMENTS\n"
    "Appends a payload archive to Setup.exe, and reads the archive of an installer.\n"
    "\n"
    "Commands:\n"
    "  build    write an installer: a stub followed by the files of a payload folder\n"
    "  list     list the entries of an installer\n"
    "  verify   check an installer's archive, and compare it with a payload folder\n"
    "  extract  write every entry of an installer into a folder\n"
    "\n"
    "'setuppack COMMAND --help' describes a command. Exit status: 0 success,\n"
    "1 refused or failed (the reason goes to standard error), 2 wrong usage.\n";

const char kBuildHelp[] =
    "Usage: setuppack build --stub SETUP_EXE --payload DIR --out INSTALLER [--codepage N]\n"
    "Writes SETUP_EXE, zero filler, every file below DIR as an entry, the offset table and\n"
    "the offset count. The installer's length is a multiple of 8, so that a signing tool\n"
    "adds no padding between the count and the signature. Where SETUP_EXE reserves an\n"
    "integrity block, it receives the CRC-32 and length of everything after the stub.\n"
    "Entry order: within every folder its own files, then its sub-folders, each sorted by\n"
    "byte-wise stored name. Names are relative to DIR with backslash separators.\n"
    "Refused, with every reason listed: empty files, names of 400 or more bytes, more than\n"
    "599 files, a folder without files of its own, names that leave the installation folder\n"
    "or hold characters Windows forbids, names differing only in letter case, links, non-ASCII\n"
    "names without --codepage, and installers of 4 GiB or more.\n"
    "  --codepage N  store names in Windows code page N (936, 1250, 1251 or 1252)\n";

const char kListHelp[] =
    "Usage: setuppack list INSTALLER [--codepage N]\n"
    "Prints one line per entry, fields separated by a tab:\n"
    "  INDEX  FOLDER  NAME  SIZE\n"
    "INDEX counts from 0 in table order; FOLDER is the entry folder with backslashes (empty\n"
    "for a file at the top); NAME is the file name; SIZE is the data size in bytes.\n"
    "With --codepage N, names are read in code page N and printed as UTF-8; otherwise their\n"
    "bytes are printed as stored. A signed installer is read without its signature.\n"
    "What the integrity block says (no checksum, matches, does not match) goes to standard error.\n";

const char kVerifyHelp[] =
    "Usage: setuppack verify INSTALLER [--payload DIR] [--codepage N]\n"
    "Checks the archive as the installer does (count, offset table, every entry and name)\n"
    "and that each extraction creates an entry's parent folder before the entry, and that\n"
    "the archive matches the checksum in the stub's integrity block, where one is stored. With\n"
    "--payload, also checks that every entry equals the file of that name in DIR and that\n"
    "DIR holds no file the archive lacks. Exit status 0 only when all is well.\n";

const char kExtractHelp[] =
    "Usage: setuppack extract INSTALLER --out DIR [--codepage N]\n"
    "Checks every entry, then writes all of them (whatever the installer's extraction mode\n"
    "would skip) to DIR/FOLDER/NAME, creating folders as needed and replacing files.\n"
    "Non-ASCII names need the --codepage N the installer was built with.\n";

// A separate type lets RunSetupPack tell wrong usage from a refusal, since only wrong usage
// reprints the help and exits with kExitUsage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Command {
    const char* help;
    std::vector<std::string> options;  // each takes a value
    // True for commands that take exactly one positional installer path, which Parse then
    // requires.
    bool takesInstaller;
};

const std::map<std::string, Command>& Commands() {
    // The table is built on the first call and shared afterwards. Its four names are the only
    // commands RunCommand handles.
    static const std::map<std::string, Command> commands = {
        {"build", {kBuildHelp, {"--stub", "--payload", "--out", "--codepage"}, false}},
        {"list", {kListHelp, {"--codepage"}, true}},
        {"verify", {kVerifyHelp, {"--payload", "--codepage"}, true}},
        {"extract", {kExtractHelp, {"--out", "--codepage"}, true}},
    };
    return commands;
}

struct Arguments {
    std::optional<std::string> installer;
    std::map<std::string, std::string> options;

    std::optional<std::string> Option(const std::string& name) const {
        const auto found = options.find(name);
        // Returns a copy of the value, or nothing when the option was not given.
        return found == options.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::string Required(const std::string& name) const {
        if (auto value = Option(name)) return *value;
        throw UsageError("missing " + name);
    }
};

// Each known option consumes the next word as its value, even one starting with '-', so "--out -x"
// sets out to "-x". A lone "-" counts as a positional word. For list, the words "a.exe --codepage
// 936" give the installer a.exe and codepage 936.
Arguments Parse(const Command& command, const std::vector<std::string>& words) {
    Arguments arguments;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool known = std::find(command.options.begin(), command.options.end(), word) != command.options.end();
        if (known) {
            if (i + 1 >= words.size()) throw UsageError(word + " needs a value");
            // emplace leaves an existing key in place and reports false, which is how a repeated
            // option is caught.
            if (!arguments.options.emplace(word, words[++i]).second) throw UsageError(word + " given twice");
        } else if (word.size() > 1 && word[0] == '-') {
            throw UsageError("unknown option " + word);
        } else if (command.takesInstaller && !arguments.installer) {
            arguments.installer = word;
        } else {
            throw UsageError("unexpected argument " + word);
        }
    }
    // A takesInstaller command without its positional word is a usage error here, so RunCommand
    // can dereference installer.
    if (command.takesInstaller && !arguments.installer) throw UsageError("missing INSTALLER");
    return arguments;
}

// Accepts only decimal digits, and any code page SupportedCodePage rejects is a usage error. An
// empty value skips the loop and is judged as 0.
std::optional<CodePage> CodePageOption(const Arguments& arguments) {
    const auto text = arguments.Option("--codepage");
    if (!text) return std::nullopt;
    unsigned number = 0;
    for (char c : *text) {
        // The bound is checked before the multiply, so the number never passes 100000 * 10 + 9 and
        // unsigned arithmetic cannot overflow.
        if (c < '0' || c > '9' || number > 100000) throw UsageError("--codepage needs a number, not " + *text);
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    auto codePage = SupportedCodePage(number);
    if (!codePage) throw UsageError("code page " + *text + " is not supported; use one of " + SupportedCodePages());
    return codePage;
}

void RunCommand(const std::string& name, const Arguments& arguments, std::ostream& out, std::ostream& err) {
    // The code page is parsed before dispatch, so a bad --codepage is a usage error for every
    // command.
    const auto codePage = CodePageOption(arguments);
    if (name == "build") {
        // Progress goes to the error stream. mapWindowSize keeps its default because the aggregate
        // leaves it out.
        BuildInstaller(
            {arguments.Required("--stub"), arguments.Required("--payload"), arguments.Required("--out"), codePage},
            err);
    } else if (name == "list") {
        ListInstaller(*arguments.installer, codePage, out, err);
    } else if (name == "verify") {
        VerifyInstaller(*arguments.installer, arguments.Option("--payload"), codePage, out);
    } else {
        // Only extract reaches this branch, since build, list and verify are handled above and the
        // table has no other name.
        ExtractInstaller(*arguments.installer, arguments.Required("--out"), codePage, err);
    }
}

// Matches help anywhere, even as an option's value, so "extract a.exe --out --help" prints the
// help.
bool AsksForHelp(const std::vector<std::string>& words) {
    return std::find(words.begin(), words.end(), "--help") != words.end() ||
           std::find(words.begin(), words.end(), "-h") != words.end();
}

}  // namespace

int RunSetupPack(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // No arguments at all is wrong usage, so the main help goes to the error stream.
    if (arguments.empty()) {
        err << kMainHelp;
        return kExitUsage;
    }
    // Help is recognised only as the first word here. Elsewhere "--help" would be looked up as a
    // command name.
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        out << kMainHelp;
        return kExitOk;
    }
    const auto command = Commands().find(arguments[0]);
    if (command == Commands().end()) {
        err << "setuppack: unknown command " << arguments[0] << "\n" << kMainHelp;
        return kExitUsage;
    }
    const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
    // Help is checked before Parse, so "build --help" works without the required options.
    if (AsksForHelp(words)) {
        out << command->second.help;
        return kExitOk;
    }
    try {
        RunCommand(command->first, Parse(command->second, words), out, err);
        return kExitOk;
    } catch (const UsageError& error) {
        err << "setuppack " << command->first << ": " << error.what() << "\n" << command->second.help;
        return kExitUsage;
    } catch (const Failure& failure) {
        err << "setuppack " << command->first << ": " << failure.what() << "\n";
    } catch (const FileError& error) {
        err << "setuppack " << command->first << ": " << error.what() << "\n";
    }
    // The Failure and FileError handlers fall through to here.
    return kExitFailed;
}

}  // namespace setuppack
