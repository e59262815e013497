/*
 * Wraps the platform's ANSI file calls so that an I/O fault surfaces as a FileError carrying the
 * path and the system's error code. The two factories open a handle and hand it, with its path, to
 * a File; a refused open gives a File that is not open and throws nothing. After that, every
 * failing call goes through Fail, which throws. Reads and writes loop in chunks until every byte
 * has moved. The executable-path helpers report whether the ANSI path names this program.
 */
#include "win/file_win32.h"

#include "win/text_win32.h"

namespace win {

FileError FileErrorOf(const std::string& what, const std::string& path, DWORD code) {
    // With what "cannot read", path "a.bin" and code 38, the message is "cannot read: a.bin (error
    // 38)".
    return FileError(what + ": " + path + " (error " + std::to_string(code) + ")", path, code);
}

File File::OpenRead(const std::string& path, Share share) {
    // Share::None falls through to 0, so no other handle may open the file while this one holds
    // it.
    const DWORD shareMode = share == Share::ReadWrite ? FILE_SHARE_READ | FILE_SHARE_WRITE
                            : share == Share::Read    ? FILE_SHARE_READ
                                                      : 0;
    HANDLE h =
        ::CreateFileA(path.c_str(), GENERIC_READ, shareMode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A refused open leaves INVALID_HANDLE_VALUE in h, which the File counts as closed; the caller
    // checks IsOpen.
    return File(UniqueFile(h), path);
}

File File::CreateAlways(const std::string& path) {
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return File(UniqueFile(h), path);
}

void File::Fail(const char* what, DWORD code) const { throw FileErrorOf(what, path_, code); }

uint64_t File::Length() const {
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(handle_.get(), &size)) Fail("cannot read the size of", ::GetLastError());
    return static_cast<uint64_t>(size.QuadPart);
}

void File::Seek(uint64_t position) {
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(position);
    if (!::SetFilePointerEx(handle_.get(), to, nullptr, FILE_BEGIN)) Fail("cannot seek in", ::GetLastError());
}

void File::ReadExact(void* buffer, size_t size) {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        // One call moves at most 0x40000000 bytes, so the count always fits a DWORD; a 3 GiB read
        // in a 64-bit build takes three calls.
        DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD got = 0;
        if (!::ReadFile(handle_.get(), out, chunk, &got, nullptr)) Fail("cannot read", ::GetLastError());
        // A successful read of zero bytes means the end of the file; without this check the loop
        // would spin forever.
        if (got == 0) Fail("unexpected end of", ERROR_HANDLE_EOF);
        out += got;
        size -= got;
    }
}

void File::Write(const void* buffer, size_t size) {
    const auto* in = static_cast<const char*>(buffer);
    while (size > 0) {
        DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD put = 0;
        if (!::WriteFile(handle_.get(), in, chunk, &put, nullptr)) Fail("cannot write", ::GetLastError());
        // A write that moves nothing would likewise never finish, so it is reported as a full
        // disk.
        if (put == 0) Fail("cannot write", ERROR_DISK_FULL);
        in += put;
        size -= put;
    }
}

std::string OwnExecutablePath() {
    char path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A cut-off path makes n equal MAX_PATH; the string then keeps at most MAX_PATH - 1 characters
    // and never reads past the buffer.
    return std::string(path, n < MAX_PATH ? n : MAX_PATH - 1);
}

std::wstring OwnExecutablePathWide() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), kLongestPath);
    // n equal to the buffer size means the path was cut off, and the result is then empty. A
    // failed call returns 0, which also gives an empty result.
    path.resize(n < kLongestPath ? n : 0);
    return path;
}

bool OwnExecutablePathHeldInAnsi() {
    const std::wstring path = OwnExecutablePathWide();
    if (path.empty()) return false;
    const std::optional<std::string> ansi = ToAnsiExact(path);
    return ansi && ansi->size() < MAX_PATH;
}

}  // namespace win
