/*
 * Windows side of the platform layer: converts text between UTF-8 and code pages by way of UTF-16,
 * reads the wide command line as UTF-8 arguments, and backs SystemFile with Win32 handles. Paths
 * go to UTF-16 before CreateFileW, and reads and positioned writes go through Whole, which splits
 * large transfers into DWORD-sized pieces and gives each piece its own OVERLAPPED offset. Here
 * CopyInKernel moves nothing and Map returns an empty view.
 */
#include "platform.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace setuppack {
namespace {

// Sizes the result with a null buffer, then converts into a string of that length;
// MB_ERR_INVALID_CHARS makes any invalid byte sequence fail with nullopt rather than become
// replacement characters.
std::optional<std::wstring> ToWide(const std::string& text, unsigned codePage) {
    // Checked first, since a zero length from MultiByteToWideChar would otherwise read as failure.
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
}

std::optional<std::string> FromWide(const std::wstring& wide, unsigned codePage) {
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    const bool utf8 = codePage == CP_UTF8;
    // UTF-8 rejects unpaired surrogates by flag; other code pages refuse best-fit look-alikes and
    // report through usedDefault any character swapped for the default.
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    // Must stay null for CP_UTF8, which the API rejects otherwise.
    BOOL* usedDefaultOut = utf8 ? nullptr : &usedDefault;
    const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefaultOut);
    // A file name with a character absent from the target code page fails here instead of turning
    // into a default character.
    if (length <= 0 || usedDefault) return std::nullopt;
    std::string text(static_cast<size_t>(length), '\0');
    // The sizing call already checked usedDefault, so this call passes null.
    WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

std::optional<std::string> Convert(const std::string& text, unsigned from, unsigned to) {
    const auto wide = ToWide(text, from);
    if (!wide) return std::nullopt;
    return FromWide(*wide, to);
}

HANDLE Handle(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

intptr_t Open(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    const auto wide = ToWide(path, CP_UTF8);
    // A path that cannot be converted acts like a failed open.
    if (!wide) return reinterpret_cast<intptr_t>(INVALID_HANDLE_VALUE);
    return reinterpret_cast<intptr_t>(
        CreateFileW(wide->c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Splits the 64-bit offset into DWORD halves; 0x100000010 gives OffsetHigh 1 and Offset 0x10.
OVERLAPPED At(uint64_t position) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    return at;
}

// Repeats step(bytes, piece, &moved, done) until all size bytes went through
// it, in pieces that fit the DWORD of ReadFile and WriteFile; false on a fault
// or when it makes no progress (the end of the file for a read).
template <typename Byte, typename Step>
bool Whole(Byte* bytes, size_t size, Step step) {
    for (uint64_t done = 0; done < size;) {
        // Pieces are capped at 1 GiB, so 3.5 GiB goes as at least four calls, more if a call moves
        // less than asked.
        const auto piece = static_cast<DWORD>(std::min<uint64_t>(size - done, 1u << 30));
        DWORD moved = 0;
        if (!step(bytes + done, piece, &moved, done) || moved == 0) return false;
        done += moved;
    }
    return true;
}

struct LocalFreeDeleter {
    // CommandLineToArgvW returns one block that LocalFree releases whole.
    void operator()(wchar_t** block) const { LocalFree(block); }
};

}  // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
    // The ANSI argv cannot carry every file name; the wide command line can.
    int count = 0;
    std::unique_ptr<wchar_t*, LocalFreeDeleter> wide(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> arguments;
    // Index 0 is the program name and is skipped; an argument that fails conversion becomes an
    // empty string, and a null array gives no arguments.
    for (int i = 1; wide && i < count; ++i) arguments.push_back(FromWide(wide.get()[i], CP_UTF8).value_or(""));
    return arguments;
}

std::optional<std::string> Utf8ToCodePage(const std::string& utf8, unsigned codePage) {
    return Convert(utf8, CP_UTF8, codePage);
}

std::optional<std::string> CodePageToUtf8(const std::string& bytes, unsigned codePage) {
    return Convert(bytes, codePage, CP_UTF8);
}

SystemFile SystemFile::OpenToRead(const std::string& path) {
    // Other handles may still read and write the file while it is read.
    return SystemFile(Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING));
}

SystemFile SystemFile::CreateToWrite(const std::string& path) {
    // No sharing while open, and CREATE_ALWAYS truncates an existing file.
    return SystemFile(Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS));
}

std::optional<uint64_t> SystemFile::Length() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(Handle(handle_), &size)) return std::nullopt;
    return static_cast<uint64_t>(size.QuadPart);
}

bool SystemFile::ReadAt(uint64_t position, void* buffer, size_t size) {
    return Whole(static_cast<char*>(buffer), size, [&](char* bytes, DWORD piece, DWORD* moved, uint64_t done) {
        // The read never depends on the file pointer, because each piece carries its own offset.
        OVERLAPPED at = At(position + done);
        return ReadFile(Handle(handle_), bytes, piece, moved, &at);
    });
}

bool SystemFile::Write(const void* buffer, size_t size) {
    return Whole(static_cast<const char*>(buffer), size, [&](const char* bytes, DWORD piece, DWORD* moved, uint64_t) {
        // Without OVERLAPPED, each piece lands at the current file pointer.
        return WriteFile(Handle(handle_), bytes, piece, moved, nullptr);
    });
}

// With an offset, WriteFile moves the file pointer too; build calls it last.
bool SystemFile::WriteAt(uint64_t position, const void* buffer, size_t size) {
    return Whole(static_cast<const char*>(buffer), size,
                 [&](const char* bytes, DWORD piece, DWORD* moved, uint64_t done) {
                     OVERLAPPED at = At(position + done);
                     return WriteFile(Handle(handle_), bytes, piece, moved, &at);
                 });
}

bool SystemFile::Close() {
    if (!IsOpen()) return true;
    // The handle becomes kNone before closing, so a later Close returns true even if this one
    // failed.
    return CloseHandle(Handle(std::exchange(handle_, kNone))) != 0;
}

// Windows has no call that copies a range between open files: the buffer loop does it.
size_t SystemFile::CopyInKernel(SystemFile&, uint64_t, size_t) { return 0; }

// Not mapped on Windows: its packer copies through the buffer, as before.
MappedView SystemFile::Map(uint64_t, size_t) const { return MappedView(); }

// Only clears the fields, since Map never maps anything here.
void MappedView::Unmap() {
    data_ = nullptr;
    size_ = 0;
}

// Calls read once with context and always reports success.
bool ReadMappedBytes(void (*read)(void*), void* context) {
    read(context);
    return true;
}

}  // namespace setuppack
