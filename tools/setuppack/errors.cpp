/*
 * Joins the lines with a newline between each pair and none at the end, so an empty list gives an
 * empty string.
 */
#include "errors.h"

namespace setuppack {

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace setuppack
