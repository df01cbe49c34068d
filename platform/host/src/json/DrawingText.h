#pragma once
// The drawing file's text and its limits: what the loader refuses before any key is read.
#include <cstddef>
#include <string>

#include "VnHostJson.h"

namespace vnhost::json {

// Larger files are refused unread: a drawing of 200,000 objects takes about 150 MB.
constexpr std::size_t kMaxDrawingBytes = std::size_t(256) << 20;
// The drawing form nests about a dozen levels deep (a table cell's field within a field); the rest of the
// limit leaves room for fields nested in fields.
constexpr int kMaxNesting = 64;
// How deep fields may nest in fields.
constexpr int kMaxFieldNesting = 16;

// Parses a drawing file's text into one JSON value. BadInput naming the place (objects[3].xData) for a text that
// is no JSON, holds a NUL byte, a NUL in a string, a number a double cannot hold, a key given twice in one
// object, more than kMaxNesting levels of nesting or more than kMaxDrawingBytes bytes.
Json parseDrawingText(const std::string& text, const std::string& source);

}  // namespace vnhost::json
