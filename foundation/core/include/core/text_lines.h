// The lines of a text file read whole, for the readers of lists and exports.
#pragma once

#include <string_view>
#include <vector>

// Each line of bytes without its line end (LF or CR LF), in order. A last line
// without a line end counts; an empty text has no lines.
std::vector<std::string_view> TextLines(std::string_view bytes);
