#pragma once
// A file that could not be opened, read or written, as the program's file
// layer and the packer both report it: the text for people, the file, and
// the system's error code where it gave one.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace common {

class FileError : public std::runtime_error {
public:
    FileError(const std::string& text, const std::string& path, std::uint32_t code = 0)
        : std::runtime_error(text), path_(path), code_(code) {}
    const std::string& path() const { return path_; }
    std::uint32_t code() const { return code_; }  // 0: none given

private:
    std::string path_;
    std::uint32_t code_;
};

}  // namespace common
