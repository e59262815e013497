/*
 * Gives setuppack its files and folders, with every path held as a UTF-8 string and turned into a
 * std::filesystem path on use. InputFile opens only regular files and keeps their length from
 * opening. It reads at positions or through a sequential cursor, and hands out pieces of one
 * mapped window at a time. OutputFile writes sequentially or at a position, and Append builds the
 * three CopySteps for CopyRange from an InputFile and itself, summing into a ParallelCrc when one
 * is given. Failures throw FileError with the message "path: what".
 */
#include "file_system.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "copy_range.h"
#include "errors.h"
#include "parallel_crc.h"
#include "payload/integrity.h"

namespace fs = std::filesystem;

namespace setuppack {
namespace {

// u8path reads the string as UTF-8 whatever the narrow encoding of the system is.
fs::path PathOf(const std::string& utf8) { return fs::u8path(utf8); }

std::string Utf8Of(const fs::path& path) { return path.u8string(); }

[[noreturn]] void Fail(const std::string& path, const std::string& what) { throw FileError(path + ": " + what, path); }

// Only a regular file is opened: opening a pipe for reading would wait for a writer.
SystemFile OpenRegularFile(const std::string& path) {
    std::error_code error;
    // On a status error the result is not a regular file, so missing and unreadable paths fail
    // here too.
    if (!fs::is_regular_file(fs::status(PathOf(path), error))) Fail(path, "not a readable file");
    SystemFile file = SystemFile::OpenToRead(path);
    if (!file.IsOpen()) Fail(path, "not a readable file");
    return file;
}

}  // namespace

InputFile::InputFile(const std::string& path, size_t mapWindowSize)
    : path_(path), file_(OpenRegularFile(path)), mapWindowSize_(mapWindowSize) {
    // The length is taken once. Mapped bounds its windows by it, while StillHolds asks the system
    // again.
    const auto length = file_.Length();
    if (!length) Fail(path, "cannot get the file size");
    length_ = *length;
}

void InputFile::FailShort() const { Fail(path_, "read failed or the file is shorter than expected"); }

// Used after a failed write from a mapping, to tell a source that shrank below end from a write
// that failed.
bool InputFile::StillHolds(uint64_t end) const {
    const auto length = file_.Length();
    return length && *length >= end;
}

void InputFile::ReadAt(uint64_t position, void* buffer, size_t size) {
    if (!file_.ReadAt(position, buffer, size)) FailShort();
}

MappedBytes InputFile::Mapped(uint64_t position, uint64_t size) {
    // An empty result, with size 0, tells the caller to read through a buffer instead.
    if (mapWindowSize_ == 0 || position >= length_) return {};
    // Windows start at multiples of the window size: with 65536-byte windows, position 200000 maps
    // from 196608 and starts at offset 3392.
    const uint64_t start = position / mapWindowSize_ * mapWindowSize_;
    if (!window_.IsMapped() || windowStart_ != start) {
        // The old view is released before the new one is mapped, so at most one window is mapped
        // at once.
        window_ = MappedView();  // one window at a time
        // The last window is shorter: with a 300000-byte file and 65536-byte windows it starts at
        // 262144 and holds 37856 bytes.
        window_ = file_.Map(start, static_cast<size_t>(std::min<uint64_t>(mapWindowSize_, length_ - start)));
        windowStart_ = start;
        if (!window_.IsMapped()) {
            mapWindowSize_ = 0;  // a file the system cannot map goes through buffers from here on
            return {};
        }
    }
    const uint64_t offset = position - start;
    // A piece stops at the window's end, so callers loop and the next call maps the next window.
    const auto piece = static_cast<size_t>(std::min<uint64_t>(size, window_.Size() - offset));
    return {position, window_.Data() + offset, piece};
}

uint32_t InputFile::SumMapped(uint32_t crc, const MappedBytes& bytes) {
    struct Summing {
        uint32_t crc;
        const MappedBytes& bytes;
    } summing{crc, bytes};
    // The lambda captures nothing, so its state goes through the context pointer. A false result
    // from ReadMappedBytes is reported as a short read of this file.
    const bool read = ReadMappedBytes(
        [](void* context) {
            auto& s = *static_cast<Summing*>(context);
            s.crc = payload::Crc32(s.crc, s.bytes.data, s.bytes.size);
        },
        &summing);
    if (!read) FailShort();
    return summing.crc;
}

// Sums size bytes from position onward. Each piece comes from a mapping where one is available,
// otherwise it is read into the buffer.
uint32_t InputFile::Sum(uint32_t crc, uint64_t position, uint64_t size, std::vector<char>& buffer) {
    for (const uint64_t end = position + size; position < end;) {
        const MappedBytes bytes = Mapped(position, end - position);
        if (bytes.size > 0) {
            crc = SumMapped(crc, bytes);
            position += bytes.size;
            continue;
        }
        const auto piece = static_cast<size_t>(std::min<uint64_t>(end - position, buffer.size()));
        ReadAt(position, buffer.data(), piece);
        crc = payload::Crc32(crc, buffer.data(), piece);
        position += piece;
    }
    return crc;
}

void InputFile::Read(void* buffer, size_t size) {
    ReadAt(position_, buffer, size);
    // Only Read moves the cursor. ReadAt leaves it where it was.
    position_ += size;
}

OutputFile::OutputFile(const std::string& path) : path_(path), file_(SystemFile::CreateToWrite(path)) {
    if (!file_.IsOpen()) Fail(path, "cannot create the file");
}

void OutputFile::Write(const void* buffer, size_t size) {
    if (!file_.Write(buffer, size)) Fail(path_, "write failed");
}

void OutputFile::WriteMapped(InputFile& source, const MappedBytes& bytes) {
    // A write from pages that vanished because the source shrank fails (EFAULT) without a signal.
    if (file_.Write(bytes.data, bytes.size)) return;
    // When the source no longer holds these bytes, the error names the source as short rather than
    // the output as failing.
    if (!source.StillHolds(bytes.position + bytes.size)) source.FailShort();
    Fail(path_, "write failed");
}

void OutputFile::WriteAt(uint64_t position, const void* buffer, size_t size) {
    if (!file_.WriteAt(position, buffer, size)) Fail(path_, "write failed");
}

void OutputFile::Append(InputFile& source, uint64_t position, uint64_t size, std::vector<char>& buffer,
                        Progress* progress, ParallelCrc* crc) {
    const CopySteps steps = {
        [&](uint64_t at, uint64_t piece) -> size_t {
            const MappedBytes bytes = source.Mapped(at, piece);
            if (bytes.size == 0) return 0;
            const auto write = [&] { WriteMapped(source, bytes); };
            if (crc)
                crc->Add([&] { return source.SumMapped(0, bytes); }, bytes.size, write);
            else
                write();
            return bytes.size;
        },
        // A copy inside the kernel never shows the bytes to sum.
        [&](uint64_t at, size_t piece) { return crc ? 0 : file_.CopyInKernel(source.file_, at, piece); },
        [&](uint64_t at, char* bytes, size_t piece) { source.ReadAt(at, bytes, piece); },
        [&](const char* bytes, size_t piece) {
            // Buffered pieces are summed after they are written.
            Write(bytes, piece);
            if (crc) crc->Add(bytes, piece);
        },
    };
    CopyRange(steps, position, size, buffer, progress);
}

void OutputFile::Close() {
    // A write error that shows only when the file is closed fails here as well.
    if (!file_.Close()) Fail(path_, "write failed when closing");
}

// Walks the folder recursively. symlink_status does not follow links, so links, like anything that
// is neither a regular file nor a folder, land in others by name. An error from opening or
// advancing the iterator fails the listing.
PayloadFolder ListPayloadFolder(const std::string& path) {
    PayloadFolder folder;
    std::error_code error;
    fs::directory_iterator it(PathOf(path), error), end;
    if (error) Fail(path, "cannot list the folder: " + error.message());
    for (; it != end; it.increment(error)) {
        if (error) Fail(path, "cannot list the folder: " + error.message());
        const std::string name = Utf8Of(it->path().filename());
        const auto status = it->symlink_status();
        if (fs::is_regular_file(status)) {
            folder.files.push_back({name, it->file_size()});
        } else if (fs::is_directory(status)) {
            PayloadFolder child = ListPayloadFolder(Utf8Of(it->path()));
            child.name = name;
            folder.folders.push_back(std::move(child));
        } else {
            folder.others.push_back(name);
        }
    }
    if (error) Fail(path, "cannot list the folder: " + error.message());
    return folder;
}

std::string JoinPath(const std::string& folder, const std::string& relative) {
    // make_preferred turns separators into the system's own, so "a/b" joins as "a\b" on Windows.
    return Utf8Of((PathOf(folder) / PathOf(relative)).make_preferred());
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(PathOf(path), error);
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // Any error, such as either path not existing, gives false.
    return fs::equivalent(PathOf(a), PathOf(b), error);
}

// True when every element of the folder's resolved path begins the path's resolved path. A path
// equal to the folder counts as inside. Elements are compared whole, so "/pa/x" is not inside
// "/p".
bool IsInside(const std::string& path, const std::string& folder) {
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(PathOf(path), error);
    if (error) return false;
    const fs::path outer = fs::weakly_canonical(PathOf(folder), error);
    if (error) return false;
    // A folder given with a trailing separator ends in an empty element.
    const auto outerEnd = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first;
    // Folder "/p/" resolves to the elements "/", "p" and an empty one, so it is still a prefix of
    // "/p/out.exe" when only that empty element fails to match.
    return outerEnd == outer.end() || (std::next(outerEnd) == outer.end() && outerEnd->empty());
}

void CreateFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(PathOf(path), error);
    // The IsFolder check also refuses a path that is not a folder afterwards, even when no error
    // code was set.
    if (error || !IsFolder(path)) Fail(path, "cannot create the folder" + (error ? ": " + error.message() : ""));
}

void RenameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(PathOf(from), PathOf(to), error);
    // The retry removes the target and renames again, and its error is the one reported.
    if (error) {  // some runtimes do not replace an existing file
        fs::remove(PathOf(to), error);
        fs::rename(PathOf(from), PathOf(to), error);
    }
    if (error) Fail(to, "cannot replace the file: " + error.message());
}

void RemoveFile(const std::string& path) {
    std::error_code error;
    // Errors are ignored, so a missing file is not an error.
    fs::remove(PathOf(path), error);
}

}  // namespace setuppack
