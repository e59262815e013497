/*
 * Drives the shell's folder-browse window. The constructor fills the BROWSEINFOA record with a
 * pointer back to this object, so the static callback can reach the members. Browse runs the modal
 * window inside a COM apartment, turns the chosen item list into a wide file-system path, and
 * hands the list back to the shell's allocator. While the window is open, the callback records the
 * window's handle, preselects the initial folder when the window starts, and shows each selected
 * folder's path in the status line.
 */
#include "install/folder_browser_win32.h"

#include "win/dialog_win32.h"
#include "win/unique_resource_win32.h"

namespace install {

namespace {

// Item lists from the shell go back to the shell's allocator.
void FreeItemListOf(PIDLIST_ABSOLUTE items) {
    win::ComPtr<IMalloc> allocator;
    // The list is released through the IMalloc that SHGetMalloc hands out, not through the C
    // runtime.
    if (SUCCEEDED(::SHGetMalloc(allocator.put()))) allocator->Free(items);
}
using UniqueItemList = win::UniqueResource<win::NullIsInvalid<PIDLIST_ABSOLUTE, FreeItemListOf>>;

std::string LoadAnsiString(UINT id) {
    // Zero, and any id that turns negative as an int, count as no title; for example, 0 gives an
    // empty title and so a null lpszTitle.
    if (static_cast<int>(id) <= 0) return {};
    char text[1024] = {};
    // LoadStringA copies at most 1023 characters plus a terminator and returns the count without
    // it; a missing string gives 0 and an empty title.
    int length = ::LoadStringA(win::ResourceModule(), id, text, sizeof text);
    return length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string();
}

}  // namespace

FolderBrowser::FolderBrowser(HWND owner, PCIDLIST_ABSOLUTE root, UINT titleId) : title_(LoadAnsiString(titleId)) {
    info_.hwndOwner = owner;
    info_.pidlRoot = root;
    info_.pszDisplayName = displayName_;
    // A null title makes the shell show no title line instead of an empty one.
    info_.lpszTitle = title_.empty() ? nullptr : title_.c_str();
    info_.lpfn = BrowseCallback;
    info_.lParam = reinterpret_cast<LPARAM>(this);
}

void FolderBrowser::SetFlags(UINT flags) {
    // browseWindow_ is set by the callback and cleared when Browse returns, so flags change only
    // outside a browse.
    if (browseWindow_ == nullptr) info_.ulFlags = flags;
}

bool FolderBrowser::Browse() {
    // The apartment lives for the whole call, since the shell's browse window runs under COM.
    win::ComApartment com;
    UniqueItemList chosen(::SHBrowseForFolderA(&info_));
    bool found = false;
    if (chosen) {
        // The old path is cleared only when something was chosen; after a cancel, Path still
        // returns the previous choice.
        path_.clear();
        wchar_t path[MAX_PATH] = {};
        // A virtual folder with no file-system path fails here, so found stays false and path_
        // stays empty.
        if (::SHGetPathFromIDListW(chosen.get(), path)) {
            path_ = path;
            found = true;
        }
    }
    // Clearing the handle lets SetFlags take effect again for the next browse.
    browseWindow_ = nullptr;
    return found;
}

int CALLBACK FolderBrowser::BrowseCallback(HWND window, UINT message, LPARAM lParam, LPARAM data) {
    auto* self = reinterpret_cast<FolderBrowser*>(data);
    // Every message records the window first, so the handlers below send to the right window.
    self->browseWindow_ = window;
    if (message == BFFM_INITIALIZED) {
        self->OnInitialised();
    } else if (message == BFFM_SELCHANGED) {
        self->OnSelectionChanged(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam));
    }
    return 0;
}

void FolderBrowser::OnInitialised() {
    ::SendMessageA(browseWindow_, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(initialFolder_.c_str()));
    ::SendMessageA(browseWindow_, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(initialFolder_.c_str()));
}

void FolderBrowser::OnSelectionChanged(PCIDLIST_ABSOLUTE item) {
    wchar_t path[MAX_PATH] = {};
    // An item with no file-system path shows an empty status line rather than the previous path.
    if (!::SHGetPathFromIDListW(item, path)) path[0] = L'\0';
    ::SendMessageW(browseWindow_, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(path));
}

}  // namespace install
