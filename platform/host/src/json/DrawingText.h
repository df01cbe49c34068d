#pragma once
// The drawing file's text and its limits: what the loader refuses before any key is read.
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  inline bool text(std::string_view& out) const;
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
inline bool packedNumber(std::string_view packed, double& out);
// An integer in min..max, as integerFromJson takes it.
inline bool packedInteger(std::string_view packed, long long min, long long max, long long& out);
inline bool packedBool(std::string_view packed, bool& out);
inline bool packedText(std::string_view packed, std::string_view& out);
inline bool packedNull(std::string_view packed);
// An array of numbers, at most `most` of them, into out.
bool packedNumbers(std::string_view packed, double* out, std::size_t most, std::size_t& count);

// The elements of a packed array, or the keys and values of a packed object, read in turn in place.
class PackedReader {
 public:
  // False for a value of another kind.
  inline bool array(std::string_view packed);
  inline bool object(std::string_view packed);
  std::size_t size() const { return m_count; }
  // An object's next key; its value comes next.
  inline std::string_view key();
  inline std::string_view value();

 private:
  const char* m_p = nullptr;
  std::size_t m_count = 0;
};

// Read per value by the bindings, so inline.
namespace packed_form {

// A packed array's or object's tag, count and size.
constexpr std::size_t kContainerHead = 9;

// The 32-bit count or length at p.
inline std::uint32_t countAt(const char* p) {
  std::uint32_t n;
  std::memcpy(&n, p, sizeof n);
  return n;
}

// Past the packed value at p.
inline const char* past(const char* p) {
  switch (*p++) {
    case 'i':
    case 'u':
    case 'd':
      return p + 8;
    case 's':
      return p + 4 + countAt(p);
    case 'a':
    case 'o':
      return p + 8 + countAt(p + 4);
    default:
      return p;
  }
}

// The number at p (a tag and 8 bytes), as a JSON value's get<double>() converts it.
inline bool numberAt(const char* p, double& out) {
  switch (*p) {
    case 'd':
      std::memcpy(&out, p + 1, sizeof out);
      return true;
    case 'i': {
      std::int64_t i;
      std::memcpy(&i, p + 1, sizeof i);
      out = static_cast<double>(i);
      return true;
    }
    case 'u': {
      std::uint64_t u;
      std::memcpy(&u, p + 1, sizeof u);
      out = static_cast<double>(u);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace packed_form

inline bool packedNumber(std::string_view packed, double& out) {
  return packed.size() == 9 && packed_form::numberAt(packed.data(), out);
}

inline bool packedText(std::string_view packed, std::string_view& out) {
  if (packed.size() < 5 || packed[0] != 's') return false;
  out = packed.substr(5, packed_form::countAt(packed.data() + 1));
  return true;
}

inline bool PackedMember::text(std::string_view& out) const {
  return packedText(value, out);
}

inline bool packedInteger(std::string_view packed, long long min, long long max, long long& out) {
  if (packed.size() != 9) return false;
  if (packed[0] == 'u') {
    std::uint64_t u;
    std::memcpy(&u, packed.data() + 1, sizeof u);
    if (max < 0 || u > static_cast<unsigned long long>(max)) return false;
    out = static_cast<long long>(u);
    return out >= min;
  }
  if (packed[0] != 'i') return false;
  std::int64_t i;
  std::memcpy(&i, packed.data() + 1, sizeof i);
  out = i;
  return out >= min && out <= max;
}

inline bool packedBool(std::string_view packed, bool& out) {
  if (packed.size() != 1 || (packed[0] != 't' && packed[0] != 'f')) return false;
  out = packed[0] == 't';
  return true;
}

inline bool packedNull(std::string_view packed) {
  return packed.size() == 1 && packed[0] == 'n';
}

inline bool PackedReader::array(std::string_view packed) {
  if (packed.size() < packed_form::kContainerHead || packed[0] != 'a') return false;
  m_count = packed_form::countAt(packed.data() + 1);
  m_p = packed.data() + packed_form::kContainerHead;
  return true;
}

inline bool PackedReader::object(std::string_view packed) {
  if (packed.size() < packed_form::kContainerHead || packed[0] != 'o') return false;
  m_count = packed_form::countAt(packed.data() + 1);
  m_p = packed.data() + packed_form::kContainerHead;
  return true;
}

inline std::string_view PackedReader::key() {
  const std::uint32_t n = packed_form::countAt(m_p);
  const std::string_view k(m_p + 4, n);
  m_p += 4 + n;
  return k;
}

inline std::string_view PackedReader::value() {
  const char* start = m_p;
  m_p = packed_form::past(m_p);
  return {start, static_cast<std::size_t>(m_p - start)};
}

}  // namespace vnhost::json
