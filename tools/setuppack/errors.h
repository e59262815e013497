#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "common/file_error.h"

namespace setuppack {

// A refusal: the inputs are not what an archive may carry, or an archive fails a check.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened, read or written: the program's file error, "path: what".
using common::FileError;

// The problems of a refusal, one a line.
std::string Lines(const std::vector<std::string>& lines);

}  // namespace setuppack
