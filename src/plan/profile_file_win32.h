#pragma once
// Windows profile (INI) files through the platform's profile functions.
// Absent (null) section or key arguments are allowed; each call says what then.
#include <string>
#include <vector>

namespace plan {

class ProfileFile {
public:
    explicit ProfileFile(std::string path) : path_(std::move(path)) {}

    // The key's value, or defaultValue when the key is missing. Without a
    // section or key it returns defaultValue and leaves the file alone.
    std::string ReadString(const char* section, const char* key, const char* defaultValue) const;
    // Writes key=value (a null value as empty); false without section or key.
    bool WriteString(const char* section, const char* key, const char* value) const;
    // Replaces list with the section's key names in file order.
    void ListKeyNames(const char* section, std::vector<std::string>* list) const;

private:
    // The section's raw lines into buffer; without a buffer, the buffer size they need.
    size_t ReadSectionLines(const char* section, char* buffer, size_t size) const;
    // Packs the key names into buffer (size + 1 bytes); without a buffer, the bytes needed.
    size_t ReadKeyNames(const char* section, char* buffer, size_t size) const;
    const char* Path() const { return path_.c_str(); }

    std::string path_;
};

}  // namespace plan
