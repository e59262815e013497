#include "plan/folder_ops_win32.h"

#include <windows.h>

#include <cstdint>
#include <new>
#include <vector>

#include "common/path_text.h"
#include "plan/folder_paths.h"
#include "win/file_win32.h"
#include "win/sent_messages_win32.h"
#include "win/text_win32.h"
#include "win/unique_resource_win32.h"

namespace plan {
namespace {

std::string BaseOf(const std::string& folder) { return common::WithBackslash(folder, win::AnsiLeadByte); }

DWORD ErrorUnless(BOOL done) { return done ? ERROR_SUCCESS : ::GetLastError(); }

// Calls act(file name) for every file directly in the folder, hidden and
// system files included; act returns the system's error code of that file.
// A folder that does not exist lists nothing. The first error is returned.
// Messages sent to the window meanwhile are answered between files: a
// folder of many files must not make Windows take the program for hung.
template <typename Action>
DWORD ForEachFileIn(const std::string& folderBase, Action&& act) {
    WIN32_FIND_DATAA found;
    win::UniqueFind find(::FindFirstFileA(EveryEntryPattern(folderBase).c_str(), &found));
    if (!find) return ERROR_SUCCESS;
    DWORD firstError = ERROR_SUCCESS;
    win::SentMessageAnswerer answerer;
    do {
        if (IsDotsEntry(found.cFileName) || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        answerer.AnswerWhenDue();
        const DWORD error = act(std::string(found.cFileName));
        if (firstError == ERROR_SUCCESS) firstError = error;
    } while (::FindNextFileA(find.get(), &found));
    return firstError;
}

std::vector<char> WholeFileBuffer(const win::File& file) {
    const uint64_t length = file.Length();
    try {
        if (static_cast<size_t>(length) != length) throw std::bad_alloc();
        return std::vector<char>(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        throw win::FileErrorOf("not enough memory to copy", file.Path(), ERROR_NOT_ENOUGH_MEMORY);
    }
}

// One read and one write of the whole file. The source is held exclusively so
// a program that has it open (a running product) makes us pass it over.
DWORD RewriteFile(const std::string& from, const std::string& to) {
    win::File source = win::File::OpenRead(from, win::File::Share::None);
    if (!source.IsOpen()) return ::GetLastError();
    // The buffer is got before the target is replaced, so running short of
    // memory ends the command with a file error and leaves the target intact.
    std::vector<char> buffer = WholeFileBuffer(source);
    win::File target = win::File::CreateAlways(to);
    if (!target.IsOpen()) return ::GetLastError();
    source.ReadExact(buffer.data(), buffer.size());
    target.Write(buffer.data(), buffer.size());
    return ERROR_SUCCESS;
}

}  // namespace

std::uint32_t CopyFolderFiles(const std::string& source, const std::string& destination) {
    // An empty destination would put the files into the root of the current drive.
    if (source.empty() || destination.empty()) return ERROR_SUCCESS;
    const std::string from = BaseOf(source);
    const std::string to = BaseOf(destination);
    return ForEachFileIn(from, [&](const std::string& name) {
        return ErrorUnless(::CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE));
    });
}

std::uint32_t RewriteFolderFiles(const std::string& source, const std::string& destination) {
    if (source.empty() || destination.empty()) return ERROR_SUCCESS;
    const std::string from = BaseOf(source);
    const std::string to = BaseOf(destination);
    return ForEachFileIn(from, [&](const std::string& name) { return RewriteFile(from + name, to + name); });
}

std::uint32_t EmptyFolder(const std::string& folder) {
    if (folder.empty()) return ERROR_SUCCESS;
    const std::string base = BaseOf(folder);
    return ForEachFileIn(base,
                         [&](const std::string& name) { return ErrorUnless(::DeleteFileA((base + name).c_str())); });
}

}  // namespace plan
