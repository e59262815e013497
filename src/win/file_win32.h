#pragma once
// The file layer: an open file that throws FileError when a read or write
// fails half-way, so callers can tell an I/O fault from a refused open.
#include <windows.h>
#include <cstdint>
#include <stdexcept>
#include <string>
#include "common/file_error.h"
#include "win/unique_resource_win32.h"

namespace win {

// The one file error of the program and the packer; code is the system's (GetLastError).
using FileError = common::FileError;

// "what: path (error code)", as the file layer reports a failed call.
FileError FileErrorOf(const std::string& what, const std::string& path, DWORD code);

class File {
public:
    enum class Share { None, Read, ReadWrite };  // what others may do meanwhile
    // Both return a closed File when the platform refuses; they never throw.
    static File OpenRead(const std::string& path, Share share = Share::Read);
    static File CreateAlways(const std::string& path);

    bool IsOpen() const { return static_cast<bool>(handle_); }
    const std::string& Path() const { return path_; }
    uint64_t Length() const;
    void Seek(uint64_t position);
    // Reads exactly size bytes; a short read or a platform error throws FileError.
    void ReadExact(void* buffer, size_t size);
    // Writes all size bytes or throws FileError.
    void Write(const void* buffer, size_t size);
    void Close() { handle_.reset(); }
    HANDLE Handle() const { return handle_.get(); }

private:
    File(UniqueFile handle, std::string path) : handle_(std::move(handle)), path_(std::move(path)) {}
    [[noreturn]] void Fail(const char* what, DWORD code) const;

    UniqueFile handle_;
    std::string path_;
};

// Full path of this program's executable (ANSI, at most MAX_PATH characters).
std::string OwnExecutablePath();

// Full path of this program's executable in the wide API: every name, any length.
std::wstring OwnExecutablePathWide();

// Whether OwnExecutablePath names this program: false when its path has a
// character that the ANSI code page lacks, or is too long for MAX_PATH.
bool OwnExecutablePathHeldInAnsi();

}  // namespace win
