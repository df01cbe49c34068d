#pragma once
// The drawing file's text and its limits: what the loader refuses before any key is read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "VnHostJson.h"

namespace vnhost::json {

// Larger files are refused unread, and a save that would be larger is refused unwritten.
std::size_t maxDrawingBytes();
// "larger than a drawing file may be (256 MB)".
std::string tooLargeText();
// The drawing form nests about a dozen levels deep (a table cell's field within a field); the rest of the
// limit leaves room for fields nested in fields.
constexpr int kMaxNesting = 64;
// How deep fields may nest in fields.
constexpr int kMaxFieldNesting = 16;

// Parses a drawing file's text into one JSON value. BadInput naming the place (objects[3].xData) for a text that
// is no JSON, holds a NUL byte, a NUL in a string, a number a double cannot hold, a key given twice in one
// object, more than kMaxNesting levels of nesting or more than maxDrawingBytes() bytes.
Json parseDrawingText(const std::string& text, const std::string& source);

// A member of a packed object, read without unpacking it: its key and its packed value.
struct PackedMember {
  std::string_view key;
  std::string_view value;
  // The value's text, when it is one.
  bool text(std::string_view& out) const;
};

// What a streamed parse hands out: each element of the top level's "records" and "objects" arrays as soon as it
// is complete, packed (packJson), with its members as packedMembers lists them (null for an element that is no
// object), and every other top-level member (those arrays themselves empty) whole. A top level that is no object
// comes whole as the member "".
class DrawingSink {
 public:
  virtual ~DrawingSink() = default;
  virtual void member(const std::string& key, Json&& value) = 0;
  // members and the views in it are valid until the next element.
  virtual void element(const std::string& key, std::size_t index, std::string_view packed,
                       const std::vector<PackedMember>* members) = 0;
};

// Parses as parseDrawingText does, with the same refusals, without building the whole document.
void streamDrawingText(const std::string& text, const std::string& source, DrawingSink& sink);
// The same for a file read from fd in pieces, the whole text never held.
void streamDrawingFile(int fd, const std::string& source, DrawingSink& sink);

// The same, faster, for plain well-formed text within the limits: false for any other text, with what the sink
// was handed so far to be dropped; the caller then parses it again with the functions above, whose refusals say
// what is wrong. The file is read from its current position.
bool streamDrawingTextFast(const std::string& text, DrawingSink& sink);
bool streamDrawingFileFast(int fd, DrawingSink& sink);

// A JSON value in a compact form and back, for values kept between the loader's stages.
std::string packJson(const Json& value);
Json unpackJson(const std::string& packed);
Json unpackJson(const char* packed, std::size_t size);

// The members of a packed object in order; false for a packed value that is no object.
bool packedMembers(std::string_view packed, std::vector<PackedMember>& out);

// Plain packed values read in place; each is false for a value of another kind, which its JSON value then
// reports. A number as a JSON value's get<double>() gives it.
bool packedNumber(std::string_view packed, double& out);
// An integer in min..max, as integerFromJson takes it.
bool packedInteger(std::string_view packed, long long min, long long max, long long& out);
bool packedBool(std::string_view packed, bool& out);
bool packedText(std::string_view packed, std::string_view& out);
bool packedNull(std::string_view packed);
// An array of numbers, at most `most` of them, into out.
bool packedNumbers(std::string_view packed, double* out, std::size_t most, std::size_t& count);

// The elements of a packed array, or the keys and values of a packed object, read in turn in place.
class PackedReader {
 public:
  // False for a value of another kind.
  bool array(std::string_view packed);
  bool object(std::string_view packed);
  std::size_t size() const { return m_count; }
  // An object's next key; its value comes next.
  std::string_view key();
  std::string_view value();

 private:
  const char* m_p = nullptr;
  std::size_t m_count = 0;
};

}  // namespace vnhost::json
