/*
 * Runs a line-based command language over a Windows program under test. RunLine splits a line into
 * words and passes them to Execute. Execute looks up the first word in a table of member handlers,
 * and each handler checks its word count before it acts. Handlers share two pieces of state:
 * process_, set by start, and current_, the window set by the wait-* commands. Every control
 * command looks its ID up inside current_, so a script must wait for a window before it reads or
 * clicks anything in it.
 */
#include "guidriver/script.h"

#include <map>

#include "guidriver/find.h"
#include "guidriver/screenshot.h"
#include "res/resource.h"

namespace guidriver {

namespace {

// Default wait when a command gives no SECONDS; Duration counts milliseconds, so this is 30 s.
constexpr Duration kDefaultTimeout(30000);

// Results stay on one line: line breaks and tabs are written as \n and \t.
std::string OneLine(const std::string& text) {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "\r\n" pair becomes a single \n: "a\r\nb" gives "a\nb", not "a\n\nb".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r')
            line += "\\n";
        else if (text[i] == '\t')
            line += "\\t";
        else
            line += text[i];
    }
    return line;
}

// Separates items with '|'; {"Setup","Error"} gives "Setup|Error", and an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string list;
    for (size_t i = 0; i < items.size(); ++i) list += (i ? "|" : "") + items[i];
    return list;
}

int Number(const std::string& word) {
    size_t used = 0;
    int value = 0;
    try {
        // Base 0 takes decimal, 0x hex and leading-0 octal, so "0x10" and "16" both give 16, and
        // "010" gives 8.
        value = std::stoi(word, &used, 0);
    } catch (const std::exception&) {
        used = 0;
    }
    // Trailing characters fail the whole word: for "12s" stoi stops after 2 characters, so it
    // throws. A parse failure sets used to 0, so only an empty word gets past this check, and it
    // reads as 0.
    if (used != word.size()) throw DriverError("not a number: " + word);
    return value;
}

// An id as a number, or by its name in Setup's res/resource.h (or the
// system's), so that a shell scenario says "click IDC_INSTALL" and cannot
// drift from the program.
int IdArgument(const std::string& word) {
// Stringizes each macro, so every map key is exactly the identifier's spelling and every value is
// its compiled value.
#define NAMED_ID(name) \
    { #name, name }
    static const std::map<std::string, int> named = {
        NAMED_ID(IDOK),
        NAMED_ID(IDCANCEL),
        NAMED_ID(SC_CLOSE),
        NAMED_ID(IDM_ABOUTBOX),
        NAMED_ID(IDC_TYPE_LIST),
        NAMED_ID(IDC_LANGUAGE_LIST),
        NAMED_ID(IDC_INSTALL),
        NAMED_ID(IDC_INSTALL_PATH),
        NAMED_ID(IDC_BROWSE),
        NAMED_ID(IDC_DRIVER_HIDDEN),
        NAMED_ID(IDC_DRIVER_PROGRESS),
        NAMED_ID(IDC_AUTO_INSTALL),
        NAMED_ID(IDC_VERSION_LIST),
        NAMED_ID(IDC_VERSION_LABEL),
        NAMED_ID(IDC_PATH_LABEL),
        NAMED_ID(IDC_TYPE_LABEL),
        NAMED_ID(IDC_LANGUAGE_LABEL),
        NAMED_ID(IDC_USB_DRIVER),
        NAMED_ID(IDC_PATH_EXAMPLE),
    };
#undef NAMED_ID
    const auto found = named.find(word);
    // Names match exactly and case-sensitively; any other word must parse as a Number, so "click
    // 1001" also works.
    return found != named.end() ? found->second : Number(word);
}

Duration TimeoutArgument(const std::vector<std::string>& words, size_t index) {
    if (words.size() <= index) return kDefaultTimeout;
    // Widened to long long before multiplying so that large second counts don't overflow int; "5"
    // gives 5000 ms.
    return Duration(static_cast<long long>(Number(words[index])) * 1000);
}

Key KeyNamed(const std::string& name) {
    // Key names are lowercase and matched exactly, so "Esc" is rejected.
    static const std::map<std::string, Key> keys = {{"esc", Key::Escape},  {"enter", Key::Enter}, {"tab", Key::Tab},
                                                    {"space", Key::Space}, {"up", Key::Up},       {"down", Key::Down}};
    const auto found = keys.find(name);
    if (found == keys.end()) throw DriverError("unknown key " + name + " (esc, enter, tab, space, up, down)");
    return found->second;
}

std::string Flag(bool state) { return state ? "1" : "0"; }

std::string SizeText(const ImageSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// Counts include the command word itself, so "start a.exe" is 2 words against least 2.
void RequireWords(const std::vector<std::string>& words, size_t least, size_t most, const char* usage) {
    if (words.size() < least || words.size() > most) throw DriverError(std::string("usage: ") + usage);
}

}  // namespace

// Splits on spaces, tabs and CR. A quoted word may hold blanks, and a doubled quote inside it
// stands for one quote: `type 5 "say ""hi"""` gives type, 5, say "hi". An unclosed quote runs to
// the end of the line, and `""` gives an empty word.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            for (++i; i < line.size(); ++i) {
                if (line[i] != '"') {
                    word += line[i];
                    continue;
                }
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    word += '"';
                    ++i;
                    continue;
                }
                // Steps past the closing quote. The next character, even a non-blank one, starts a
                // new word, so `"a b"c` gives "a b" and "c".
                ++i;
                break;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

bool Script::RunLine(const std::string& line) {
    const Words words = SplitWords(line);
    // Blank lines and lines whose first word starts with '#' are skipped and count as success.
    if (words.empty() || words[0][0] == '#') return true;
    try {
        // Any std::exception from a handler, including out_of_range from words.at or a map lookup,
        // becomes a "fail" line instead of escaping.
        const std::string result = OneLine(Execute(words));
        report_(result.empty() ? "ok" : "ok " + result);
        return true;
    } catch (const std::exception& error) {
        report_("fail " + OneLine(error.what()));
        return false;
    }
}

const Window& Script::Current() const {
    // Fails both before any wait-* command and after the window has been destroyed.
    if (!current_.Exists()) throw DriverError("no current window (wait for one first)");
    return current_;
}

Window Script::CurrentControl(const Words& words, size_t index) const {
    // words.at throws when the ID word is missing; RunLine reports that as a failure.
    return Current().Control(IdArgument(words.at(index)));
}

StartedProcess& Script::Process() {
    if (!process_) throw DriverError("no process was started");
    return *process_;
}

std::string Script::Start(const Words& words) {
    RequireWords(words, 2, 4, "start EXE [FOLDER [ARGUMENTS]]");
    // Folder and arguments are passed as empty strings when they are not given.
    process_ = StartedProcess::Start(words[1], words.size() > 2 ? words[2] : "", words.size() > 3 ? words[3] : "");
    // Forgets the previous program's window, so no later command acts on it.
    current_ = Window();
    return std::to_string(process_->Id());
}

std::string Script::WaitExit(const Words& words) {
    RequireWords(words, 1, 2, "wait-exit [SECONDS]");
    const Duration timeout = TimeoutArgument(words, 1);
    // An empty optional means the process did not exit within the timeout; otherwise the exit code
    // is returned.
    const auto code = Process().WaitForExit(timeout);
    // The timeout is printed in whole seconds: 30000 ms gives "30 s".
    if (!code) throw DriverError("the process still runs after " + std::to_string(timeout.count() / 1000) + " s");
    return std::to_string(*code);
}

std::string Script::Detach(const Words& words) {
    RequireWords(words, 1, 1, "detach");
    Process().Detach();
    return {};
}

std::string Script::Screenshot(const Words& words) {
    RequireWords(words, 2, 2, "screenshot FILE.bmp");
    // Reports the saved image size as "WIDTHxHEIGHT", for example "640x480".
    return SizeText(SaveScreenshot(Current().Handle(), words[1]));
}

std::string Script::ScreenshotScreen(const Words& words) {
    RequireWords(words, 2, 2, "screenshot-screen FILE.bmp");
    // Same as screenshot, but with a null handle instead of the current window's.
    return SizeText(SaveScreenshot(nullptr, words[1]));
}

std::string Script::WaitWindow(const Words& words) {
    RequireWords(words, 2, 3, "wait-window CAPTION [SECONDS]");
    // Replaces current_ only on success; on a timeout the call throws and the old window stays
    // current.
    current_ = WaitForWindow(words[1], ProcessFilter(), TimeoutArgument(words, 2));
    return current_.Text();
}

std::string Script::WaitAnyWindow(const Words& words) {
    RequireWords(words, 1, 2, "wait-any-window [SECONDS]");
    current_ = WaitForAnyWindow(ProcessFilter(), TimeoutArgument(words, 1));
    return current_.Text();
}

std::string Script::WaitMessageBox(const Words& words) {
    RequireWords(words, 1, 3, "wait-message-box [SECONDS [CAPTION]]");
    current_ = WaitForMessageBox(ProcessFilter(), TimeoutArgument(words, 1), words.size() > 2 ? words[2] : "");
    return current_.Text();
}

std::string Script::Windows(const Words& words) {
    RequireWords(words, 1, 1, "windows");
    std::vector<std::string> captions;
    // Lists the current window captions in TopLevelWindows order, joined by '|'.
    for (const auto& window : TopLevelWindows(ProcessFilter())) captions.push_back(window.Text());
    return Joined(captions);
}

std::string Script::WaitClosed(const Words& words) {
    RequireWords(words, 1, 2, "wait-closed [SECONDS]");
    // The window may close before this command comes (a key that ends a
    // dialog, under load): gone is closed, so it needs a window, not a live one.
    if (current_.Handle() == nullptr) throw DriverError("no current window (wait for one first)");
    current_.WaitUntilClosed(TimeoutArgument(words, 1));
    return {};
}

std::string Script::Caption(const Words& words) {
    RequireWords(words, 1, 1, "caption");
    return Current().Text();
}

std::string Script::ControlText(const Words& words) {
    RequireWords(words, 2, 2, "text ID");
    return CurrentControl(words, 1).Text();
}

std::string Script::Items(const Words& words) {
    RequireWords(words, 2, 2, "items ID");
    return Joined(CurrentControl(words, 1).Items());
}

std::string Script::Selected(const Words& words) {
    RequireWords(words, 2, 2, "selected ID");
    const Window list = CurrentControl(words, 1);
    const int row = list.SelectedRow();
    // The result is "-1" when nothing is selected, or the row and its text, for example "2
    // English".
    return std::to_string(row) + (row >= 0 ? " " + list.Items().at(static_cast<size_t>(row)) : "");
}

std::string Script::Visible(const Words& words) {
    RequireWords(words, 1, 2, "visible [ID]");
    // With an ID, the control is tested; without one, the current window itself is.
    return Flag(Target(words).IsVisible());
}

std::string Script::Enabled(const Words& words) {
    RequireWords(words, 1, 2, "enabled [ID]");
    return Flag(Target(words).IsEnabled());
}

std::string Script::Checked(const Words& words) {
    RequireWords(words, 2, 2, "checked ID");
    // Needs exactly one ID, so it always tests a control.
    return Flag(Target(words).IsChecked());
}

std::string Script::Focused(const Words& words) {
    RequireWords(words, 1, 1, "focused");
    const auto focus = Current().FocusedControl();
    // "0" when no control inside the current window has the focus.
    return std::to_string(focus ? focus->Id() : 0);
}

std::string Script::Focus(const Words& words) {
    RequireWords(words, 2, 2, "focus ID");
    CurrentControl(words, 1).Focus();
    return {};
}

std::string Script::Select(const Words& words) {
    RequireWords(words, 3, 3, "select ID ROW");
    const Window list = CurrentControl(words, 1);
    const int row = Number(words[2]);
    list.SelectRow(row);
    // Reads the items again after selecting, so the result is the text of the chosen row.
    return list.Items().at(static_cast<size_t>(row));
}

std::string Script::SelectText(const Words& words) {
    RequireWords(words, 3, 3, "select-text ID TEXT");
    // Returns the index of the first row whose text matches exactly.
    return std::to_string(CurrentControl(words, 1).SelectText(words[2]));
}

std::string Script::Type(const Words& words) {
    RequireWords(words, 3, 3, "type ID TEXT");
    CurrentControl(words, 1).Type(words[2]);
    return {};
}

std::string Script::Click(const Words& words) {
    RequireWords(words, 2, 2, "click ID");
    CurrentControl(words, 1).Click();
    return {};
}

std::string Script::PressKey(const Words& words) {
    RequireWords(words, 2, 2, "key esc|enter|tab|space|up|down");
    Current().PressKey(KeyNamed(words[1]));
    return {};
}

std::string Script::SystemCommand(const Words& words) {
    RequireWords(words, 2, 2, "syscommand ID");
    // Accepts a name such as SC_CLOSE or a number, the same as a control ID.
    Current().SystemCommand(static_cast<UINT>(IdArgument(words[1])));
    return {};
}

std::string Script::MessageText(const Words& words) {
    RequireWords(words, 1, 1, "message-text");
    return Current().MessageText();
}

std::string Script::PressOk(const Words& words) {
    RequireWords(words, 1, 1, "press-ok");
    Current().PressOk();
    return {};
}

std::string Script::WaitText(const Words& words) {
    RequireWords(words, 3, 4, "wait-text ID TEXT [SECONDS]");
    const Window control = CurrentControl(words, 1);
    // Returns the text the control reads once the wait has succeeded.
    control.WaitForText(words[2], TimeoutArgument(words, 3));
    return control.Text();
}

Window Script::Target(const Words& words) const { return words.size() > 1 ? CurrentControl(words, 1) : Current(); }

std::string Script::Execute(const Words& words) {
    using Handler = std::string (Script::*)(const Words&);
    // Command names are exact and case-sensitive; the table is built once, on the first call.
    static const std::map<std::string, Handler> commands = {
        {"start", &Script::Start},
        {"wait-exit", &Script::WaitExit},
        {"detach", &Script::Detach},
        {"screenshot", &Script::Screenshot},
        {"screenshot-screen", &Script::ScreenshotScreen},
        {"wait-window", &Script::WaitWindow},
        {"wait-any-window", &Script::WaitAnyWindow},
        {"wait-message-box", &Script::WaitMessageBox},
        {"windows", &Script::Windows},
        {"wait-closed", &Script::WaitClosed},
        {"caption", &Script::Caption},
        {"text", &Script::ControlText},
        {"items", &Script::Items},
        {"selected", &Script::Selected},
        {"visible", &Script::Visible},
        {"enabled", &Script::Enabled},
        {"checked", &Script::Checked},
        {"focused", &Script::Focused},
        {"focus", &Script::Focus},
        {"select", &Script::Select},
        {"select-text", &Script::SelectText},
        {"type", &Script::Type},
        {"click", &Script::Click},
        {"key", &Script::PressKey},
        {"syscommand", &Script::SystemCommand},
        {"message-text", &Script::MessageText},
        {"press-ok", &Script::PressOk},
        {"wait-text", &Script::WaitText},
    };
    const auto found = commands.find(words[0]);
    // RunLine only calls this with at least one word, so words[0] always exists here.
    if (found == commands.end()) throw DriverError("unknown command " + words[0]);
    return (this->*found->second)(words);
}

}  // namespace guidriver
