#pragma once
// Files and folders for the packer, named by UTF-8 paths on both platforms.
// Every fault throws FileError naming the path.
#include <cstdint>
#include <string>
#include <vector>

#include "payload_plan.h"
#include "platform.h"

namespace setuppack {

class ParallelCrc;
class Progress;

// Input files are read in place, through windows of this size mapped one at a
// time where the system can map them: a write from a mapping copies once,
// page cache to page cache, and memory stays bounded whatever the file's size
// (a 32-bit process finds the address space too).
constexpr size_t kMapWindowSize = size_t{16} * 1024 * 1024;

// Bytes of an input file from position, in place in its mapped window.
struct MappedBytes {
    uint64_t position = 0;
    const char* data = nullptr;
    size_t size = 0;
};

class InputFile {
public:
    // A mapWindowSize of 0 reads through buffers only (a multiple of 64 KiB otherwise).
    explicit InputFile(const std::string& path, size_t mapWindowSize = kMapWindowSize);
    const std::string& Path() const { return path_; }
    uint64_t Length() const { return length_; }
    // Both read exactly size bytes or throw.
    void ReadAt(uint64_t position, void* buffer, size_t size);
    void Read(void* buffer, size_t size);  // from where the last Read ended

    // Up to size bytes from position, as far as the window holding position
    // reaches; valid until the next call. Empty where the file cannot be mapped.
    MappedBytes Mapped(uint64_t position, uint64_t size);
    // The CRC-32 of size bytes from position, continuing crc: from mapped
    // windows where it can, through buffer where it cannot.
    uint32_t Sum(uint32_t crc, uint64_t position, uint64_t size, std::vector<char>& buffer);
    // The CRC-32 of bytes that Mapped gave, continuing crc.
    uint32_t SumMapped(uint32_t crc, const MappedBytes& bytes);

private:
    friend class OutputFile;
    [[noreturn]] void FailShort() const;
    bool StillHolds(uint64_t end) const;  // the file has not shrunk below end

    std::string path_;
    SystemFile file_;
    uint64_t length_ = 0;
    uint64_t position_ = 0;
    size_t mapWindowSize_;
    MappedView window_;
    uint64_t windowStart_ = 0;
};

class OutputFile {
public:
    explicit OutputFile(const std::string& path);  // creates or truncates
    void Write(const void* buffer, size_t size);
    // Writes bytes that source.Mapped gave; a fault in them is the source's.
    void WriteMapped(InputFile& source, const MappedBytes& bytes);
    // Appends size bytes of source from position: from its mapped windows,
    // else inside the kernel where the system can, else through buffer. Where
    // crc is given, it goes on over the bytes, a mapped piece while it is written.
    void Append(InputFile& source, uint64_t position, uint64_t size, std::vector<char>& buffer, Progress* progress,
                ParallelCrc* crc = nullptr);
    void WriteAt(uint64_t position, const void* buffer, size_t size);  // over what was written; call Write no more
    void Close();                                                      // throws when the data did not reach the file

private:
    std::string path_;
    SystemFile file_;
};

// The payload folder as a tree of names and sizes, in no particular order.
PayloadFolder ListPayloadFolder(const std::string& path);

std::string JoinPath(const std::string& folder, const std::string& relative);  // relative uses '/'
bool IsFolder(const std::string& path);
bool SameFile(const std::string& a, const std::string& b);
bool IsInside(const std::string& path, const std::string& folder);
void CreateFolders(const std::string& path);
void RenameFile(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);  // ignores a missing file

}  // namespace setuppack
