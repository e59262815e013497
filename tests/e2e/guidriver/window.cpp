/*
 * Wraps one window handle and drives it the way a user would. Reads go through messages that
 * SendTo bounds with a timeout, so a hung program raises DriverError instead of blocking the test.
 * Actions first call RequireUsable: the window must exist and be visible and enabled, and no modal
 * window may disable its root. Clicks, keys and system commands are posted rather than sent, so a
 * modal window they open does not hold up the driver. The wait methods poll until their condition
 * holds or the timeout runs out, then throw.
 */
#include "guidriver/window.h"

#include "guidriver/text.h"

namespace guidriver {

namespace {

// Milliseconds that each sent message may take before SendTo reports that the window does not
// answer.
constexpr UINT kAnswerTimeoutMs = 10000;
// ID of the static control that MessageText expects to find in a message box.
constexpr int kMessageTextId = 0xFFFF;
// How long PressKey waits for the root window to become active before it posts the key anyway.
constexpr Duration kActivationTimeout(5000);

// Ignores case, so the class name "EDIT" matches "Edit".
bool SameClass(const std::string& a, const char* b) { return ::lstrcmpiA(a.c_str(), b) == 0; }

LRESULT SendTo(HWND target, UINT message, WPARAM wParam, LPARAM lParam, const std::string& who) {
    DWORD_PTR result = 0;
    // SendMessageTimeoutW returns 0 both on a timeout and on a failed send; either way the error
    // names the window and the message number.
    if (!::SendMessageTimeoutW(target, message, wParam, lParam, SMTO_NORMAL, kAnswerTimeoutMs, &result)) {
        throw DriverError(who + " does not answer (message " + std::to_string(message) + ")");
    }
    return static_cast<LRESULT>(result);
}

UINT VirtualKeyOf(Key key) {
    switch (key) {
    case Key::Escape: return VK_ESCAPE;
    case Key::Enter: return VK_RETURN;
    case Key::Tab: return VK_TAB;
    case Key::Space: return VK_SPACE;
    case Key::Up: return VK_UP;
    case Key::Down: return VK_DOWN;
    }
    // Only reached for a value outside the enum.
    return 0;
}

// Keyboard message parameters as the system fills them for a single press.
LPARAM KeyParameters(UINT virtualKey, bool release) {
    // Bits 0 to 15 hold a repeat count of 1, and bits 16 to 23 hold the key's scan code.
    LPARAM value = 1 | (static_cast<LPARAM>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16);
    // Bit 24 marks the arrow keys as extended keys.
    if (virtualKey == VK_UP || virtualKey == VK_DOWN) value |= LPARAM(1) << 24;
    // For a key-up, bit 30 (previous state down) and bit 31 (transition) are both set.
    if (release) value |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    return value;
}

}  // namespace

// False for a null handle and for a handle whose window has been destroyed.
bool Window::Exists() const { return handle_ && ::IsWindow(handle_); }

DWORD Window::ProcessId() const {
    DWORD id = 0;
    ::GetWindowThreadProcessId(handle_, &id);
    return id;
}

std::string Window::ClassName() const {
    wchar_t name[256] = {};
    ::GetClassNameW(handle_, name, 256);
    return Narrow(name);
}

// Returns 0 for windows that have no control ID, such as top-level windows.
int Window::Id() const { return ::GetDlgCtrlID(handle_); }

std::string Window::Describe() const {
    // A child is named by its ID and any other window by its caption; all error messages use this
    // wording.
    if (::GetWindowLongW(handle_, GWL_STYLE) & WS_CHILD) return "control " + std::to_string(Id());
    return "window \"" + Text() + "\"";
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendTo(handle_, message, wParam, lParam, Describe());
}

// Edit and combo boxes keep their text themselves and must be asked; every
// other window's text is read without a message, so it reads even while the
// program is busy and not answering messages.
std::string Window::Text() const {
    if (!Exists()) throw DriverError("the window is gone");
    const std::string className = ClassName();
    if (SameClass(className, "Edit") || SameClass(className, "ComboBox")) {
        // One extra character makes room for the terminator; the resize then trims the text to the
        // length actually copied.
        std::wstring text(static_cast<size_t>(Send(WM_GETTEXTLENGTH)) + 1, L'\0');
        text.resize(static_cast<size_t>(Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        return Narrow(text);
    }
    // A fixed 32768-character buffer, trimmed to the length that InternalGetWindowText reports.
    std::wstring text(32768, L'\0');
    text.resize(static_cast<size_t>(::InternalGetWindowText(handle_, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

std::optional<Window> Window::FindControl(int id) const {
    HWND control = ::GetDlgItem(handle_, id);
    // No child with this ID gives nullopt; Control turns that into an error.
    if (!control) return std::nullopt;
    return Window(control);
}

Window Window::Control(int id) const {
    if (auto control = FindControl(id)) return *control;
    throw DriverError(Describe() + " has no control " + std::to_string(id));
}

std::vector<Window> Window::Children() const {
    std::vector<Window> children;
    // Only direct children, in z-order; grandchildren are not included.
    for (HWND child = ::GetWindow(handle_, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        children.emplace_back(child);
    }
    return children;
}

bool Window::IsList() const {
    const std::string className = ClassName();
    return SameClass(className, "ComboBox") || SameClass(className, "ListBox");
}

std::vector<std::string> Window::Items() const {
    if (!IsList()) throw DriverError(Describe() + " is not a list");
    const bool combo = SameClass(ClassName(), "ComboBox");
    const LRESULT count = Send(combo ? CB_GETCOUNT : LB_GETCOUNT);
    std::vector<std::string> items;
    for (LRESULT row = 0; row < count; ++row) {
        const LRESULT length = Send(combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, row);
        // A negative length (an error result) is treated as an empty row.
        std::wstring item(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
        const LRESULT copied = Send(combo ? CB_GETLBTEXT : LB_GETTEXT, row, reinterpret_cast<LPARAM>(item.data()));
        // A negative copy count also leaves the row as an empty string.
        item.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
        items.push_back(Narrow(item));
    }
    return items;
}

int Window::SelectedRow() const {
    if (!IsList()) throw DriverError(Describe() + " is not a list");
    const bool combo = SameClass(ClassName(), "ComboBox");
    // Returns -1 when no row is selected.
    return static_cast<int>(Send(combo ? CB_GETCURSEL : LB_GETCURSEL));
}

// Checks only the window's own style bit; RequireUsable uses IsWindowVisible, which also looks at
// the parents.
bool Window::IsVisible() const { return (::GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE) != 0; }

bool Window::IsEnabled() const { return (::GetWindowLongW(handle_, GWL_STYLE) & WS_DISABLED) == 0; }

// An indeterminate check box counts as not checked.
bool Window::IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

bool Window::IsActive() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(handle_, nullptr), &info) && info.hwndActive == handle_;
}

std::optional<Window> Window::FocusedControl() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(handle_, nullptr), &info)) return std::nullopt;
    HWND focus = info.hwndFocus;
    // Focus on the window itself, or on a window outside its descendants, means no focused
    // control.
    if (!focus || focus == handle_ || !::IsChild(handle_, focus)) return std::nullopt;
    // The focus may sit in a part of a control (the edit field of a combo box).
    while (::GetParent(focus) != handle_) focus = ::GetParent(focus);
    return Window(focus);
}

void Window::RequireUsable() const {
    if (!Exists()) throw DriverError("the window is gone");
    // Checked in order: gone, then hidden, then disabled, and only then the root window below.
    if (!::IsWindowVisible(handle_)) throw DriverError(Describe() + " is hidden");
    if (!::IsWindowEnabled(handle_)) throw DriverError(Describe() + " is disabled");
    HWND root = ::GetAncestor(handle_, GA_ROOT);
    if (root != handle_ && !::IsWindowEnabled(root)) {
        throw DriverError(Window(root).Describe() + " is disabled (a modal window is open)");
    }
}

// As a user's choice in the drop-down list: the row is selected and the
// owner gets the selection-change notification before this returns.
void Window::SelectRow(int row) const {
    RequireUsable();
    // Items also throws when this window is not a list.
    const auto count = static_cast<int>(Items().size());
    if (row < 0 || row >= count) {
        throw DriverError(Describe() + " has no row " + std::to_string(row) + " (rows: " + std::to_string(count) + ")");
    }
    const bool combo = SameClass(ClassName(), "ComboBox");
    // Setting the selection with this message does not notify the owner by itself; the next step
    // does that.
    Send(combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(row));
    const WORD notification = combo ? CBN_SELCHANGE : LBN_SELCHANGE;
    // Sent, not posted, with the same ID, code and handle that the control would pass itself, so
    // the owner has handled the change before this returns.
    SendTo(::GetParent(handle_), WM_COMMAND, MAKEWPARAM(Id(), notification), reinterpret_cast<LPARAM>(handle_),
           "the owner of " + Describe());
}

// Returns the first exact, case-sensitive match, so with duplicate rows the lowest one is chosen.
int Window::SelectText(const std::string& text) const {
    const auto items = Items();
    for (size_t row = 0; row < items.size(); ++row) {
        if (items[row] == text) {
            SelectRow(static_cast<int>(row));
            return static_cast<int>(row);
        }
    }
    throw DriverError(Describe() + " has no row \"" + text + "\"");
}

void Window::Type(const std::string& text) const {
    RequireUsable();
    const std::wstring wide = Widen(text);
    // Replaces the whole text in one message rather than typing key by key.
    Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// Posted, not sent: the click may open a modal window that runs until the
// test closes it.
void Window::Click() const {
    RequireUsable();
    // PostMessage fails only when the message cannot be queued; whether the click worked is not
    // checked here.
    if (!::PostMessageW(handle_, BM_CLICK, 0, 0)) throw DriverError("cannot click " + Describe());
}

void Window::Focus() const {
    RequireUsable();
    // With lParam TRUE, wParam is the control to focus, so the dialog moves its focus there the
    // way a Tab press would.
    SendTo(::GetParent(handle_), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(handle_), TRUE, "the owner of " + Describe());
}

// The key goes where the keyboard focus of the window is, through the
// program's own message loop, as a real key press does.
void Window::PressKey(Key key) const {
    RequireUsable();
    const Window root(::GetAncestor(handle_, GA_ROOT));
    // A dialog that has just opened takes the focus when it is activated.
    PollUntil(kActivationTimeout, [&] { return root.IsActive(); });
    // Falls back to the root window when no control inside it has the focus.
    const HWND target = root.FocusedControl().value_or(root).Handle();
    const UINT virtualKey = VirtualKeyOf(key);
    if (!::PostMessageW(target, WM_KEYDOWN, virtualKey, KeyParameters(virtualKey, false))) {
        throw DriverError("cannot send a key to " + root.Describe());
    }
    // The key-down may already have closed the window (Esc, Enter): then its
    // key-up has nowhere to go, and that is no failure.
    if (!::PostMessageW(target, WM_KEYUP, virtualKey, KeyParameters(virtualKey, true)) && ::IsWindow(target)) {
        throw DriverError("cannot send a key to " + root.Describe());
    }
}

void Window::SystemCommand(UINT command) const {
    RequireUsable();
    // Posted, so a command like SC_CLOSE that opens a confirmation window does not hold up the
    // caller.
    if (!::PostMessageW(handle_, WM_SYSCOMMAND, command, 0)) {
        throw DriverError("cannot send system command " + std::to_string(command) + " to " + Describe());
    }
}

std::string Window::MessageText() const {
    const Window text = Control(kMessageTextId);
    // The static-class check rejects windows that merely have a control with this ID.
    if (!SameClass(text.ClassName(), "Static")) throw DriverError(Describe() + " is not a message box");
    return text.Text();
}

// The click is posted, so this returns before the box closes; callers use WaitUntilClosed next.
void Window::PressOk() const { Control(IDOK).Click(); }

void Window::WaitUntilClosed(Duration timeout) const {
    if (!PollUntil(timeout, [&] { return !Exists(); })) {
        // Seconds come from integer division, so a 2500 ms timeout is printed as "2 s".
        throw DriverError(Describe() + " is still open after " + std::to_string(timeout.count() / 1000) + " s");
    }
}

void Window::WaitForText(const std::string& text, Duration timeout) const {
    if (!PollUntil(timeout, [&] { return Text() == text; })) {
        // Reads the text once more so that the error shows what the control says at the end.
        throw DriverError(Describe() + " reads \"" + Text() + "\", not \"" + text + "\", after " +
                          std::to_string(timeout.count() / 1000) + " s");
    }
}

}  // namespace guidriver
