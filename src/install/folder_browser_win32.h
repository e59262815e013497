#pragma once
// The shell's folder-browse window: it preselects a folder, shows the
// selected folder's path in the status line and returns the chosen folder's
// file-system path.
#include <windows.h>
#include <shlobj.h>

#include <string>

namespace install {

class FolderBrowser {
public:
    // The title comes from the string table; none is shown when it cannot be loaded.
    FolderBrowser(HWND owner, PCIDLIST_ABSOLUTE root, UINT titleId);
    // The record points into this object, so it stays where it is.
    FolderBrowser(const FolderBrowser&) = delete;
    FolderBrowser& operator=(const FolderBrowser&) = delete;

    // Ignored while the browse window is open.
    void SetFlags(UINT flags);
    void SetInitialFolder(const std::string& folder) { initialFolder_ = folder; }

    // Shows the window and waits for it; true when a folder with a
    // file-system path was chosen. The path is wide: the ANSI one would hide
    // characters the code page lacks.
    bool Browse();
    const std::wstring& Path() const { return path_; }

private:
    static int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM lParam, LPARAM data);
    void OnInitialised();
    void OnSelectionChanged(PCIDLIST_ABSOLUTE item);

    std::string title_;
    std::string initialFolder_;
    BROWSEINFOA info_{};
    char displayName_[MAX_PATH] = {};
    std::wstring path_;
    HWND browseWindow_ = nullptr;
};

}  // namespace install
