// The drawing file's text to its JSON value, with the form's limits checked while the parser runs. The value is
// built here from the parser's events: each object's members are gathered and moved into it once complete, so
// that no member is copied when another one arrives (copying a deeply nested one overflowed the stack), and a key
// given twice is found through a hash set rather than a search of the object.
#include "DrawingText.h"

#include <simdjson.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "VnHost.h"
#include "VnHostText.h"

namespace vnhost::json {

namespace {

// Objects of more members than this find a key given twice by hash.
constexpr size_t kSearchedMembers = 16;

class Builder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  Builder(const std::string& source, DrawingSink* sink) : m_source(source), m_sink(sink) { m_frames.reserve(16); }
  Json take() { return std::move(m_root); }

  bool null() { return put(Json(nullptr)); }
  bool boolean(bool b) { return put(Json(b)); }
  bool number_integer(number_integer_t v) { return put(Json(v)); }
  bool number_unsigned(number_unsigned_t v) { return put(Json(v)); }
  bool number_float(number_float_t v, const string_t&) { return put(Json(v)); }
  bool string(string_t& s) {
    if (s.find('\0') != string_t::npos) fail("a NUL character in a text", where());
    return put(Json(std::move(s)));
  }
  bool binary(binary_t&) { fail("binary data", where()); }

  bool start_object(std::size_t) { return open(true); }
  bool key(string_t& k) {
    Frame& f = m_frames.back();
    if (k.find('\0') != string_t::npos) fail("a NUL character in a key", where());
    if (given(f, k)) fail("the key \"" + shownValue(k) + "\" is given twice", where());
    f.key = std::move(k);
    return true;
  }
  bool end_object() {
    Frame f = std::move(m_frames.back());
    m_frames.pop_back();
    Json object = Json::object();
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    members.reserve(f.members.size());
    for (auto& m : f.members) members.emplace_back(std::move(m.first), std::move(m.second));
    return put(std::move(object));
  }
  bool start_array(std::size_t) { return open(false); }
  bool end_array() {
    Json array = std::move(m_frames.back().array);
    m_frames.pop_back();
    return put(std::move(array));
  }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
    // 406: the number is out of a double's range.
    if (e.id == 406) fail("a number a double cannot hold (" + shownValue(token) + ")", where());
    // The library's own prefix ("[json.exception.parse_error.101] ") says nothing to a person.
    std::string what = e.what();
    size_t end = what.find("] ");
    what = end == std::string::npos ? what : what.substr(end + 2);
    throw BadInput(m_source + ": not a readable drawing (" + shownValue(what, 160) + ", at byte " +
                   std::to_string(position) + ")");
  }

 private:
  struct Frame {
    bool object = false;
    Json array;
    // The elements of an array so far.
    size_t count = 0;
    std::vector<std::pair<std::string, Json>> members;
    std::string key;
    std::unordered_set<std::string> keys;
  };

  bool open(bool object) {
    if (m_frames.size() >= static_cast<size_t>(kMaxNesting))
      fail("nesting deeper than the drawing form holds (" + std::to_string(kMaxNesting) + " levels)", where());
    m_frames.emplace_back();
    m_frames.back().object = object;
    if (!object) m_frames.back().array = Json::array();
    return true;
  }

  bool put(Json&& v) {
    if (m_sink && streamed(v)) return true;
    if (m_frames.empty()) {
      m_root = std::move(v);
    } else if (m_frames.back().object) {
      Frame& f = m_frames.back();
      f.members.emplace_back(std::move(f.key), std::move(v));
      f.key.clear();
    } else {
      m_frames.back().array.push_back(std::move(v));
      ++m_frames.back().count;
    }
    return true;
  }

  // Hands a top-level member, or an element of a top-level array, to the sink. The top level keeps each member's
  // key (for keys given twice) without its value.
  bool streamed(Json& v) {
    const size_t depth = m_frames.size();
    if (depth == 0) {
      if (!v.is_object()) m_sink->member("", std::move(v));
      return true;
    }
    Frame& top = m_frames.front();
    if (!top.object) return false;
    if (depth == 1) {
      m_sink->member(top.key, std::move(v));
      top.members.emplace_back(std::move(top.key), Json());
      top.key.clear();
      return true;
    }
    if (depth == 2 && !m_frames[1].object && (top.key == "records" || top.key == "objects")) {
      const std::string packed = packJson(v);
      const bool object = packedMembers(packed, m_members);
      m_sink->element(top.key, m_frames[1].count++, packed, object ? &m_members : nullptr);
      return true;
    }
    return false;
  }

  static bool given(Frame& f, const std::string& k) {
    if (f.members.size() < kSearchedMembers) {
      for (const auto& m : f.members)
        if (m.first == k) return true;
      return false;
    }
    if (f.keys.empty())
      for (const auto& m : f.members) f.keys.insert(m.first);
    return !f.keys.insert(k).second;
  }

  // Where the parser is, as the drawing's keys name it: objects[3].xData.
  std::string where() const {
    std::string at;
    for (const Frame& f : m_frames) {
      if (f.object && !f.key.empty())
        at += (at.empty() ? "" : ".") + shownValue(f.key);
      else if (!f.object)
        at += "[" + std::to_string(f.count) + "]";
    }
    return at.empty() ? "the top level" : at;
  }

  [[noreturn]] void fail(const std::string& what, const std::string& at) const {
    throw BadInput(m_source + ": " + at + ": " + what);
  }

  std::string m_source;
  DrawingSink* m_sink;
  std::vector<Frame> m_frames;
  Json m_root;
  std::vector<PackedMember> m_members;
};

std::size_t g_maxDrawingBytes = std::size_t(256) << 20;

void checkText(const std::string& text, const std::string& source) {
  if (text.size() > maxDrawingBytes()) throw BadInput(source + ": " + tooLargeText());
  size_t nul = text.find('\0');
  if (nul != std::string::npos)
    throw BadInput(source + ": not a readable drawing (a NUL byte at byte " + std::to_string(nul) + ")");
}

}  // namespace

std::size_t maxDrawingBytes() {
  return g_maxDrawingBytes;
}

std::string tooLargeText() {
  const std::size_t limit = maxDrawingBytes();
  return "larger than a drawing file may be (" +
         (limit >= (1u << 20) ? std::to_string(limit >> 20) + " MB)" : std::to_string(limit) + " bytes)");
}

Json parseDrawingText(const std::string& text, const std::string& source) {
  checkText(text, source);
  Builder builder(source, nullptr);
  Json::sax_parse(text, &builder);
  return builder.take();
}

void streamDrawingText(const std::string& text, const std::string& source, DrawingSink& sink) {
  checkText(text, source);
  Builder builder(source, &sink);
  Json::sax_parse(text, &builder);
}

namespace {

// The packed form: a tag byte, then for numbers their 8 bytes, for texts a 32-bit length and the bytes, for
// arrays and objects a 32-bit count, the 32-bit size of what follows and the elements (an object's each a key as
// a text, then the value): the size lets a reader pass over a value without reading into it. Values come from a
// parse that checked them, so unpacking trusts the form.
template <class T>
void putRaw(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The size of what was written after the size at `at`, written there.
void putSizeSince(std::string& out, std::size_t at) {
  const auto size = static_cast<std::uint32_t>(out.size() - at - sizeof(std::uint32_t));
  std::memcpy(&out[at], &size, sizeof size);
}

void putText(std::string& out, const std::string& text) {
  putRaw(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

void pack(std::string& out, const Json& j) {
  switch (j.type()) {
    case Json::value_t::boolean:
      out += j.get<bool>() ? 't' : 'f';
      return;
    case Json::value_t::number_integer:
      out += 'i';
      putRaw(out, j.get<std::int64_t>());
      return;
    case Json::value_t::number_unsigned:
      out += 'u';
      putRaw(out, j.get<std::uint64_t>());
      return;
    case Json::value_t::number_float:
      out += 'd';
      putRaw(out, j.get<double>());
      return;
    case Json::value_t::string:
      out += 's';
      putText(out, j.get_ref<const std::string&>());
      return;
    case Json::value_t::array: {
      out += 'a';
      putRaw(out, static_cast<std::uint32_t>(j.size()));
      const std::size_t sizeAt = out.size();
      putRaw(out, std::uint32_t(0));
      for (const Json& e : j) pack(out, e);
      putSizeSince(out, sizeAt);
      return;
    }
    case Json::value_t::object: {
      out += 'o';
      putRaw(out, static_cast<std::uint32_t>(j.size()));
      const std::size_t sizeAt = out.size();
      putRaw(out, std::uint32_t(0));
      for (const auto& item : j.items()) {
        putText(out, item.key());
        pack(out, item.value());
      }
      putSizeSince(out, sizeAt);
      return;
    }
    default:
      out += 'n';
  }
}

class Unpacker {
 public:
  explicit Unpacker(const char* packed) : m_p(packed) {}
  Json value() {
    switch (*m_p++) {
      case 't':
        return true;
      case 'f':
        return false;
      case 'i':
        return raw<std::int64_t>();
      case 'u':
        return raw<std::uint64_t>();
      case 'd':
        return raw<double>();
      case 's':
        return text();
      case 'a': {
        Json a = Json::array();
        auto& elements = a.get_ref<Json::array_t&>();
        const auto n = raw<std::uint32_t>();
        raw<std::uint32_t>();  // the size
        elements.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) elements.push_back(value());
        return a;
      }
      case 'o': {
        Json o = Json::object();
        auto& members = static_cast<Json::object_t::Container&>(o.get_ref<Json::object_t&>());
        const auto n = raw<std::uint32_t>();
        raw<std::uint32_t>();  // the size
        members.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
          std::string key = text();
          members.emplace_back(std::move(key), value());
        }
        return o;
      }
      default:
        return nullptr;
    }
  }

 private:
  template <class T>
  T raw() {
    T v;
    std::memcpy(&v, m_p, sizeof v);
    m_p += sizeof v;
    return v;
  }
  std::string text() {
    const auto n = raw<std::uint32_t>();
    std::string s(m_p, n);
    m_p += n;
    return s;
  }
  const char* m_p;
};

}  // namespace

namespace {

// A file read in pieces for the parser, which asks for one character at a time: only a piece is held at once.
// A NUL byte or a byte past the limit ends the read.
class FileReader {
 public:
  FileReader(int fd, const std::string& source) : m_fd(fd), m_source(source) {}
  bool atEnd() {
    if (m_pos < m_len) return false;
    fill();
    return m_len == 0;
  }
  char take() {
    const char c = m_buffer[m_pos++];
    if (c == '\0')
      throw BadInput(m_source + ": not a readable drawing (a NUL byte at byte " + std::to_string(m_offset + m_pos - 1) +
                     ")");
    return c;
  }

 private:
  void fill() {
    m_offset += m_len;
    m_pos = m_len = 0;
    for (;;) {
      ssize_t n = ::read(m_fd, m_buffer, sizeof m_buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw BadInput(m_source + ": cannot read the drawing (" + std::strerror(errno) + ")");
      m_len = static_cast<size_t>(n);
      break;
    }
    if (m_offset + m_len > maxDrawingBytes()) throw BadInput(m_source + ": " + tooLargeText());
  }

  int m_fd;
  const std::string& m_source;
  char m_buffer[1 << 16];
  size_t m_pos = 0, m_len = 0, m_offset = 0;
};

// The parser's view of a FileReader; the default one is the end.
class FileIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;
  explicit FileIterator(FileReader* reader = nullptr) : m_reader(reader) {}
  char operator*() const { return m_reader->take(); }
  FileIterator& operator++() { return *this; }
  bool operator==(const FileIterator& other) const { return done() == other.done(); }
  bool operator!=(const FileIterator& other) const { return !(*this == other); }

 private:
  bool done() const { return !m_reader || m_reader->atEnd(); }
  FileReader* m_reader;
};

}  // namespace

void streamDrawingFile(int fd, const std::string& source, DrawingSink& sink) {
  auto reader = std::make_unique<FileReader>(fd, source);
  Builder builder(source, &sink);
  Json::sax_parse(FileIterator(reader.get()), FileIterator(), &builder);
}

namespace {

// The fast reader: the top level and the arrays of objects split by a scan of their brackets, each element and
// member parsed with simdjson. It reads only well-formed text within the limits and gives up (Unsure) on
// anything else, so that the exact refusals come from the parse above.
struct Unsure {};

// What the scan for a value's end stops at.
enum : std::uint8_t { kPlain, kQuote, kEscape, kOpen, kClose, kNul };
// Objects of up to this many members find a key given twice by a search, which beats hashing.
constexpr size_t kSearchedFastMembers = 64;

// The scan for a value's end, 64 bytes at a time. What a block leaves to the next: whether it ends in a text and
// whether its last byte escapes the next one; and whether any block had an escape.
struct ScanCarry {
  std::uint64_t inText = 0, escaped = 0;
  bool escapes = false;
};

// The brackets outside texts in a block, a bit each, and which of them open.
struct Brackets {
  std::uint64_t all, open;
};

// The bytes a backslash escapes: a run of backslashes escapes every other one of them and, when the run is odd,
// the byte after it. carry says whether the first byte is escaped, and is set to whether the next block's is.
std::uint64_t escapedIn(std::uint64_t backslashes, std::uint64_t& carry) {
  constexpr std::uint64_t kEven = 0x5555555555555555;
  backslashes &= ~carry;
  const std::uint64_t follows = backslashes << 1 | carry;
  // A run starting on an odd bit, added to itself, carries past its end; one on an even bit is flipped below.
  const std::uint64_t oddStarts = backslashes & ~kEven & ~follows;
  std::uint64_t evenRuns;
  carry = __builtin_add_overflow(oddStarts, backslashes, &evenRuns) ? 1 : 0;
  return (kEven ^ (evenRuns << 1)) & follows;
}

// The quotes of a block that are no escaped ones. A NUL byte anywhere is refused.
std::uint64_t openingAndClosingQuotes(std::uint64_t quotes, std::uint64_t backslashes, bool nul, ScanCarry& c) {
  if (nul) throw Unsure();
  if (backslashes | c.escaped) {
    c.escapes = true;
    quotes &= ~escapedIn(backslashes, c.escaped);
  }
  return quotes;
}

// The brackets outside the texts, inText having a bit from each opening quote to before its closing one. A
// backslash outside a text is refused.
Brackets outsideTexts(std::uint64_t open, std::uint64_t close, std::uint64_t backslashes, std::uint64_t inText,
                      ScanCarry& c) {
  inText ^= c.inText;
  c.inText = static_cast<std::uint64_t>(static_cast<std::int64_t>(inText) >> 63);
  if (backslashes & ~inText) throw Unsure();
  return {(open | close) & ~inText, open};
}

#if defined(__SSE2__)
// A bit for each of the 64 bytes at p equal to c (a set of 16 bytes each).
std::uint64_t bitsOf(const __m128i (&b)[4], __m128i c) {
  std::uint64_t bits = 0;
  for (unsigned k = 0; k < 4; ++k)
    bits |= std::uint64_t(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b[k], c)))) << (16 * k);
  return bits;
}

Brackets scan64(const char* p, ScanCarry& c) {
  __m128i b[4], folded[4];
  __m128i any = _mm_setzero_si128(), nul = _mm_setzero_si128();
  const __m128i backslash = _mm_set1_epi8('\\');
  for (unsigned k = 0; k < 4; ++k) {
    b[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    // '[' and ']' are '{' and '}' without the one bit.
    folded[k] = _mm_or_si128(b[k], _mm_set1_epi8(0x20));
    any = _mm_or_si128(any, _mm_cmpeq_epi8(b[k], backslash));
    nul = _mm_or_si128(nul, _mm_cmpeq_epi8(b[k], _mm_setzero_si128()));
  }
  const std::uint64_t backslashes = _mm_movemask_epi8(any) ? bitsOf(b, backslash) : 0;
  std::uint64_t inText =
      openingAndClosingQuotes(bitsOf(b, _mm_set1_epi8('"')), backslashes, _mm_movemask_epi8(nul) != 0, c);
  for (unsigned shift = 1; shift < 64; shift *= 2) inText ^= inText << shift;
  return outsideTexts(bitsOf(folded, _mm_set1_epi8('{')), bitsOf(folded, _mm_set1_epi8('}')), backslashes, inText, c);
}
#else
Brackets scan64(const char* p, ScanCarry& c) {
  std::uint64_t quotes = 0, backslashes = 0, open = 0, close = 0;
  bool nul = false;
  for (unsigned i = 0; i < 64; ++i) {
    const std::uint64_t bit = std::uint64_t(1) << i;
    switch (p[i]) {
      case '"':
        quotes |= bit;
        break;
      case '\\':
        backslashes |= bit;
        break;
      case '{':
      case '[':
        open |= bit;
        break;
      case '}':
      case ']':
        close |= bit;
        break;
      case '\0':
        nul = true;
        break;
      default:
        break;
    }
  }
  std::uint64_t inText = openingAndClosingQuotes(quotes, backslashes, nul, c);
  for (unsigned shift = 1; shift < 64; shift *= 2) inText ^= inText << shift;
  return outsideTexts(open, close, backslashes, inText, c);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define VN_SCAN_AVX2 1
// The same with 32 bytes a step, the texts' bits made by a carry-less multiply, on machines that have them.
__attribute__((target("avx2,pclmul"))) std::uint64_t bitsOf(const __m256i (&b)[2], __m256i c) {
  return std::uint64_t(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b[0], c)))) |
         std::uint64_t(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b[1], c)))) << 32;
}

__attribute__((target("avx2,pclmul"))) Brackets scan64Avx2(const char* p, ScanCarry& c) {
  const __m256i b[2] = {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32))};
  const __m256i folded[2] = {_mm256_or_si256(b[0], _mm256_set1_epi8(0x20)),
                             _mm256_or_si256(b[1], _mm256_set1_epi8(0x20))};
  const __m256i backslash = _mm256_set1_epi8('\\');
  const __m256i any = _mm256_or_si256(_mm256_cmpeq_epi8(b[0], backslash), _mm256_cmpeq_epi8(b[1], backslash));
  const __m256i nul =
      _mm256_or_si256(_mm256_cmpeq_epi8(b[0], _mm256_setzero_si256()), _mm256_cmpeq_epi8(b[1], _mm256_setzero_si256()));
  const std::uint64_t backslashes = _mm256_movemask_epi8(any) ? bitsOf(b, backslash) : 0;
  const std::uint64_t quotes =
      openingAndClosingQuotes(bitsOf(b, _mm256_set1_epi8('"')), backslashes, _mm256_movemask_epi8(nul) != 0, c);
  const std::uint64_t inText = static_cast<std::uint64_t>(
      _mm_cvtsi128_si64(_mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(quotes)), _mm_set1_epi8(-1), 0)));
  return outsideTexts(bitsOf(folded, _mm256_set1_epi8('{')), bitsOf(folded, _mm256_set1_epi8('}')), backslashes, inText,
                      c);
}
#endif

// The scan this machine runs fastest.
using Scan64 = Brackets (*)(const char*, ScanCarry&);
Scan64 fastestScan64() {
#if defined(VN_SCAN_AVX2)
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul")) return scan64Avx2;
#endif
  return scan64;
}

// A quote, bracket or NUL byte met by the scan: true when it closes the value the scan began with.
bool closes(std::uint8_t kind, bool& inText, int& level) {
  switch (kind) {
    case kQuote:
      inText = !inText;
      return false;
    case kOpen:
      level += inText ? 0 : 1;
      return false;
    case kClose:
      return !inText && --level == 0;
    default:
      throw Unsure();
  }
}

// Texts this short are copied by a copy of this fixed size.
constexpr std::size_t kShortText = 16;

// The packed form of a piece, written in room made once for the whole piece.
class PackWriter {
 public:
  // Room for n more bytes, without clearing it: every byte of it is written before it is read. Where it begins.
  char* room(std::size_t n) {
    if (m_used + n > m_capacity) {
      const std::size_t capacity = std::max(2 * m_capacity, m_used + n + 4096);
      std::unique_ptr<char[]> grown(new char[capacity]);
      if (m_used) std::memcpy(grown.get(), m_data.get(), m_used);
      m_data = std::move(grown);
      m_capacity = capacity;
    }
    return m_data.get() + m_used;
  }
  // What was written in the room ends at end.
  void used(const char* end) { m_used = static_cast<std::size_t>(end - m_data.get()); }
  // What was written since the last clear; valid until the next write.
  std::string_view view() const { return {m_data.get(), m_used}; }
  void clear() { m_used = 0; }

 private:
  std::unique_ptr<char[]> m_data;
  std::size_t m_used = 0, m_capacity = 0;
};

class FastReader {
 public:
  FastReader(int fd, const std::string* text, DrawingSink& sink) : m_fd(fd), m_text(text), m_sink(sink) {
    if (m_text) {
      m_data = m_text->data();
      m_len = m_text->size();
      m_eof = true;
      if (m_len > maxDrawingBytes()) throw Unsure();
    }
  }

  void run() {
    if (next() != '{') throw Unsure();
    ++m_pos;
    std::vector<std::string> keys;
    if (next() == '}') {
      ++m_pos;
    } else {
      for (;;) {
        std::string key = topKey();
        for (const auto& k : keys)
          if (k == key) throw Unsure();
        keys.push_back(key);
        if (next() != ':') throw Unsure();
        ++m_pos;
        const int c = next();
        if (c == '[' && (key == "records" || key == "objects")) {
          ++m_pos;
          elements(key);
          m_sink.member(key, Json::array());
        } else {
          m_sink.member(key, member());
        }
        const int sep = next();
        ++m_pos;
        if (sep == '}') break;
        if (sep != ',') throw Unsure();
      }
    }
    if (next() != -1) throw Unsure();
  }

 private:
  void elements(const std::string& key) {
    if (next() == ']') {
      ++m_pos;
      return;
    }
    for (std::size_t i = 0;; ++i) {
      const std::string_view packed = element();
      m_sink.element(key, i, packed, m_rootObject ? &m_members : nullptr);
      const int sep = next();
      ++m_pos;
      if (sep == ']') return;
      if (sep != ',') throw Unsure();
    }
  }

  // The next character after white space, -1 at the end.
  int next() {
    for (;;) {
      while (m_pos < m_len) {
        const char c = m_data[m_pos];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return static_cast<unsigned char>(c);
        ++m_pos;
      }
      if (!fill()) return -1;
    }
  }

  // A top-level key: plain text without escapes.
  std::string topKey() {
    if (next() != '"') throw Unsure();
    ++m_pos;
    std::size_t n = 0;
    for (;; ++n) {
      if (m_pos + n == m_len && !fill()) throw Unsure();
      const char c = m_data[m_pos + n];
      if (c == '"') break;
      if (c == '\\' || static_cast<unsigned char>(c) < 0x20) throw Unsure();
    }
    std::string key(m_data + m_pos, n);
    m_pos += n + 1;
    return key;
  }

  // The object or array at the read position, parsed and handed to use. The document form picks the
  // machine's fastest parser at run time, where the on-demand one is fixed when this file is compiled.
  template <class Use>
  void piece(Use&& use) {
    const int first = next();
    if (first != '{' && first != '[') throw Unsure();
    const std::size_t end = containerEnd();
    const std::size_t n = end - m_pos;
    // The parser reads up to its padding past the piece, whatever those bytes hold: a file's buffer keeps that
    // much room past what was read, and a text is copied only when the piece ends that near the text's end.
    const char* json = m_data + m_pos;
    if (m_text && end + simdjson::SIMDJSON_PADDING > m_len) {
      if (n + simdjson::SIMDJSON_PADDING > m_paddedSize) {
        m_paddedSize = std::max(2 * m_paddedSize, n + simdjson::SIMDJSON_PADDING);
        m_padded = std::make_unique<char[]>(m_paddedSize);
      }
      std::memcpy(m_padded.get(), json, n);
      std::memset(m_padded.get() + n, ' ', simdjson::SIMDJSON_PADDING);
      json = m_padded.get();
    }
    m_pos = end;
    if (m_parser.parse(json, n, false).error()) throw Unsure();
    use(n);
  }

  // A top-level member's value (small: the header, the host state).
  Json member() {
    const std::string_view p = packed(1);
    return unpackJson(p.data(), p.size());
  }

  // An element of "records" or "objects", packed as packJson packs it, with no JSON value made on the way, its
  // members in m_members when it is an object; valid until the next piece.
  std::string_view element() { return packed(2); }

  // The piece at the read position packed; depth is how many levels are open around it.
  std::string_view packed(int depth) {
    m_out.clear();
    piece([&](std::size_t bytes) { packTape(depth, bytes, m_out); });
    return m_out.view();
  }

  // A key met in the walk: its first bytes and length (key()), and its text as packed.
  struct Key {
    std::uint64_t print;
    std::string_view text;
  };

  // One array or object open in the walk along the tape.
  struct Open {
    char* count;          // where its count is written, its size after it
    Key* keysFrom;        // where its keys begin in m_keys
    std::uint32_t start;  // its opening word
    bool object;
    // Whether the tape's count is its own: the tape holds counts up to a limit, and an object of many keys is
    // checked for a key given twice when it closes.
    bool counted;
    bool manyKeys;
    // A bit per kind of key: only a key of a kind seen before is searched for. Kinds enough that an object of
    // a few dozen keys seldom has two of one kind.
    std::uint64_t kinds[4];
  };

  // The document just parsed from `bytes` bytes, packed by a walk along the parser's tape: a word per value (a
  // number's value in the word after it), an array's or object's opening word holding where it ends and its
  // count, a text's word where its 32-bit length and bytes are in the parser's text buffer. Depth is how many
  // levels are open around it.
  void packTape(int depth, std::size_t bytes, PackWriter& out) {
    constexpr std::uint64_t kPayload = simdjson::internal::JSON_VALUE_MASK;
    constexpr std::uint32_t kCountLimit = simdjson::internal::JSON_COUNT_MASK;
    const std::uint64_t* tape = m_parser.doc.tape.get();
    const std::uint8_t* texts = m_parser.doc.string_buf.get();
    // The root's words enclose the document; the first holds how many words there are.
    const auto last = static_cast<std::uint32_t>(tape[0]) - 1;
    // No word packs to more than 5 bytes and its text: room for all at once, and for a short text's copy of a
    // fixed size.
    char* w = out.room(std::size_t(5) * last + bytes + kShortText);
    // The arrays and objects open in the walk: no more than the nesting allows.
    Open* open = m_open.data();
    Open* const outer = open;
    Open* const deepest = outer + (kMaxNesting - depth);
    // No more keys than words.
    if (last > m_keysRoom) {
      m_keys = std::make_unique<Key[]>(last);
      m_keysRoom = last;
    }
    m_keysEnd = m_keys.get();
    bool inObject = false, wantKey = false;
    // Held here: the bytes written through w might be it, for all the compiler knows.
    const bool escaped = m_escaped;
    for (std::uint32_t i = 1; i < last; ++i) {
      const std::uint64_t word = tape[i];
      switch (word >> 56) {
        case '"': {
          const std::uint8_t* at = texts + (word & kPayload);
          std::uint32_t n;
          std::memcpy(&n, at, sizeof n);
          const char* text = reinterpret_cast<const char*>(at + sizeof n);
          if (escaped && std::memchr(text, 0, n)) throw Unsure();
          const bool isKey = wantKey;
          if (isKey)
            key(open[-1], {text, n}, w + sizeof n);
          else
            *w++ = 's';
          std::memcpy(w, &n, sizeof n);
          // The parser's text buffer keeps room past its last text.
          if (n <= kShortText)
            std::memcpy(w + sizeof n, text, kShortText);
          else
            std::memcpy(w + sizeof n, text, n);
          w += sizeof n + n;
          wantKey = !isKey && inObject;
          continue;
        }
        case 'l': {
          // As the checked parse: non-negative integers unsigned. "-0" comes as 0 here, and a signed 0 loads as
          // every 0 does.
          const std::uint64_t v = tape[++i];
          *w = static_cast<std::int64_t>(v) >= 0 ? 'u' : 'i';
          std::memcpy(w + 1, &v, sizeof v);
          w += 1 + sizeof v;
          break;
        }
        case 'u':
        case 'd':
          *w = static_cast<char>(word >> 56);
          std::memcpy(w + 1, &tape[++i], sizeof *tape);
          w += 1 + sizeof *tape;
          break;
        case 't':
        case 'f':
        case 'n':
          *w++ = static_cast<char>(word >> 56);
          break;
        case '{':
        case '[': {
          if (open == deepest) throw Unsure();
          const bool object = (word >> 56) == '{';
          const auto count = static_cast<std::uint32_t>(word >> 32) & kCountLimit;
          *w = object ? 'o' : 'a';
          std::memcpy(w + 1, &count, sizeof count);
          *open++ = {w + 1, m_keysEnd, i, object, count < kCountLimit, object && count > kSearchedFastMembers, {}};
          w += 1 + 2 * sizeof count;
          inObject = wantKey = object;
          continue;
        }
        case '}':
        case ']': {
          close(*--open, i, w);
          inObject = open != outer && open[-1].object;
          break;
        }
        default:
          throw Unsure();
      }
      wantKey = inObject;
    }
    out.used(w);
    // The outermost object's keys stay for its members: each value runs from its key to the next key.
    m_rootObject = outer->object;
    if (!m_rootObject) return;
    // Resized rather than cleared: only members past the last element's are made anew.
    const auto n = static_cast<std::size_t>(m_keysEnd - m_keys.get());
    m_members.resize(n);
    // After the last key, one where the object ends (there are fewer keys than words).
    m_keysEnd->text = {w + sizeof(std::uint32_t), 0};
    for (std::size_t k = 0; k < n; ++k) {
      const std::string_view key = m_keys[k].text;
      const char* from = key.data() + key.size();
      const char* to = m_keys[k + 1].text.data() - sizeof(std::uint32_t);
      m_members[k] = {key, {from, static_cast<std::size_t>(to - from)}};
    }
  }

  // A key of the object o, refused when o has it already; packedAt is where it is being packed.
  // The key's first 8 bytes (the parser's text buffer keeps room past its last text) and its length stand for
  // it in the search: only keys alike in them are compared.
  void key(Open& o, std::string_view key, const char* packedAt) {
    std::uint64_t print;
    std::memcpy(&print, key.data(), sizeof print);
    if (key.size() < sizeof print) print &= ~(~std::uint64_t(0) << (8 * key.size()));
    print += key.size();
    if (!o.manyKeys) {
      const auto kind = static_cast<unsigned>((print * 0x9E3779B97F4A7C15) >> 56);
      std::uint64_t& kinds = o.kinds[kind >> 6];
      const std::uint64_t bit = std::uint64_t(1) << (kind & 63);
      if (kinds & bit)
        for (const Key* k = o.keysFrom; k != m_keysEnd; ++k)
          if (k->print == print && k->text == key) throw Unsure();
      kinds |= bit;
    }
    *m_keysEnd++ = {print, {packedAt, key.size()}};
  }

  // The array or object o closed by the word at end, its packed form ending at w: its size, and its count where
  // the tape's was not its own.
  void close(const Open& o, std::uint32_t end, const char* w) {
    std::uint32_t count = 0;
    if (o.object) {
      Key* const from = o.keysFrom;
      if (o.manyKeys) {
        m_sorted.clear();
        for (const Key* k = from; k != m_keysEnd; ++k) m_sorted.push_back(k->text);
        std::sort(m_sorted.begin(), m_sorted.end());
        if (std::adjacent_find(m_sorted.begin(), m_sorted.end()) != m_sorted.end()) throw Unsure();
      }
      count = static_cast<std::uint32_t>(m_keysEnd - from);
      if (&o != m_open.data()) m_keysEnd = from;
    } else if (!o.counted) {
      const std::uint64_t* tape = m_parser.doc.tape.get();
      for (std::uint32_t j = o.start + 1; j < end; ++count) {
        const auto type = static_cast<char>(tape[j] >> 56);
        j = type == '{' || type == '[' ? static_cast<std::uint32_t>(tape[j])
                                       : j + (type == 'l' || type == 'u' || type == 'd' ? 2 : 1);
      }
    }
    if (!o.counted) std::memcpy(o.count, &count, sizeof count);
    const auto size = static_cast<std::uint32_t>(w - o.count - 2 * sizeof count);
    std::memcpy(o.count + sizeof count, &size, sizeof size);
  }

  // Where the object or array at the read position ends, reading on as needed; a NUL byte ends the scan.
  std::size_t containerEnd() {
    static const auto kinds = [] {
      std::array<std::uint8_t, 256> k{};
      k[static_cast<unsigned char>('"')] = kQuote;
      k[static_cast<unsigned char>('\\')] = kEscape;
      k[static_cast<unsigned char>('{')] = k[static_cast<unsigned char>('[')] = kOpen;
      k[static_cast<unsigned char>('}')] = k[static_cast<unsigned char>(']')] = kClose;
      k[0] = kNul;
      return k;
    }();
    std::size_t at = 0;  // from the read position, which a read moves
    int level = 0;
    m_escaped = false;
    // 64 bytes at a time while there are so many: the quotes that are no escaped ones mark the texts, and only
    // the brackets outside them count.
    static const Scan64 scan = fastestScan64();
    ScanCarry carry;
    for (;;) {
      if (m_len - (m_pos + at) < 64) {
        if (!m_eof && fill()) continue;
        break;
      }
      const Brackets b = scan(m_data + m_pos + at, carry);
      for (std::uint64_t all = b.all; all != 0; all &= all - 1) {
        const auto i = static_cast<unsigned>(__builtin_ctzll(all));
        if (b.open >> i & 1)
          ++level;
        else if (--level == 0) {
          m_escaped = carry.escapes;
          return m_pos + at + i + 1;
        }
      }
      at += 64;
    }
    m_escaped = carry.escapes;
    bool inText = carry.inText != 0;
    if (carry.escaped) {
      if (m_pos + at == m_len) throw Unsure();
      ++at;
    }
    // The last bytes, one at a time.
    for (;; ++at) {
      if (m_pos + at == m_len) throw Unsure();
      const std::uint8_t kind = kinds[static_cast<unsigned char>(m_data[m_pos + at])];
      if (kind == kEscape) {
        if (!inText) throw Unsure();
        m_escaped = true;
        ++at;
        if (m_pos + at == m_len) throw Unsure();
        continue;
      }
      if (kind != kPlain && closes(kind, inText, level)) return m_pos + at + 1;
    }
  }

  // Reads more of the file, keeping what is unread from the read position; false at the end.
  bool fill() {
    if (m_eof) return false;
    if (m_pos > 0) {
      std::memmove(m_buffer.get(), m_buffer.get() + m_pos, m_len - m_pos);
      m_len -= m_pos;
      m_pos = 0;
    }
    // Grown without the zeroing a string's resize does: every byte past what is read is written by the read.
    const std::size_t piece = std::size_t(1) << 20;
    if (m_len + piece + simdjson::SIMDJSON_PADDING > m_capacity) {
      const std::size_t capacity = std::max(2 * m_capacity, m_len + piece + simdjson::SIMDJSON_PADDING);
      std::unique_ptr<char[]> grown(new char[capacity]);
      if (m_len) std::memcpy(grown.get(), m_buffer.get(), m_len);
      m_buffer = std::move(grown);
      m_capacity = capacity;
    }
    ssize_t n;
    do n = ::read(m_fd, m_buffer.get() + m_len, piece);
    while (n < 0 && errno == EINTR);
    if (n < 0) throw Unsure();
    m_read += static_cast<std::size_t>(n);
    if (m_read > maxDrawingBytes()) throw Unsure();
    m_len += static_cast<std::size_t>(n);
    m_data = m_buffer.get();
    // The room past what was read, which the parser may read, set rather than left as it was allocated.
    std::memset(m_buffer.get() + m_len, ' ', simdjson::SIMDJSON_PADDING);
    if (n == 0) m_eof = true;
    return n > 0;
  }

  int m_fd;
  const std::string* m_text;
  DrawingSink& m_sink;
  std::unique_ptr<char[]> m_buffer;
  std::size_t m_capacity = 0;
  const char* m_data = nullptr;
  std::size_t m_pos = 0, m_len = 0, m_read = 0;
  bool m_eof = false;
  std::unique_ptr<char[]> m_padded;
  std::size_t m_paddedSize = 0;
  // Whether the piece last scanned has an escape: a NUL byte ends the scan, so only an escape makes a NUL in a
  // key or a text, and a piece without one needs no search for it.
  bool m_escaped = false;
  std::array<Open, kMaxNesting> m_open;
  // The keys of the objects open in the walk, outer ones first; the outermost object's stay once it closes.
  std::unique_ptr<Key[]> m_keys;
  std::size_t m_keysRoom = 0;
  Key* m_keysEnd = nullptr;
  std::vector<std::string_view> m_sorted;
  // The members of the element last packed, when it is an object.
  std::vector<PackedMember> m_members;
  bool m_rootObject = false;
  simdjson::dom::parser m_parser;
  PackWriter m_out;
};

}  // namespace

bool streamDrawingTextFast(const std::string& text, DrawingSink& sink) {
  try {
    FastReader(-1, &text, sink).run();
    return true;
  } catch (const Unsure&) {
    return false;
  }
}

bool streamDrawingFileFast(int fd, DrawingSink& sink) {
  try {
    FastReader(fd, nullptr, sink).run();
    return true;
  } catch (const Unsure&) {
    return false;
  }
}

namespace {

using packed_form::countAt;
using packed_form::kContainerHead;

}  // namespace

bool packedMembers(std::string_view packed, std::vector<PackedMember>& out) {
  out.clear();
  PackedReader o;
  if (!o.object(packed)) return false;
  out.reserve(o.size());
  for (std::size_t i = 0; i < o.size(); ++i) {
    const std::string_view key = o.key();
    out.push_back({key, o.value()});
  }
  return true;
}

bool packedNumbers(std::string_view packed, double* out, std::size_t most, std::size_t& count) {
  if (packed.size() < kContainerHead || packed[0] != 'a') return false;
  count = countAt(packed.data() + 1);
  if (count > most || packed.size() != kContainerHead + 9 * count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!packed_form::numberAt(packed.data() + kContainerHead + 9 * i, out[i])) return false;
  return true;
}

std::string packJson(const Json& value) {
  std::string out;
  pack(out, value);
  return out;
}

Json unpackJson(const std::string& packed) {
  return unpackJson(packed.data(), packed.size());
}

Json unpackJson(const char* packed, std::size_t size) {
  if (size == 0) return nullptr;
  return Unpacker(packed).value();
}

}  // namespace vnhost::json

namespace vnhost {

Json parseJsonText(const std::string& text, const std::string& source) {
  return json::parseDrawingText(text, source);
}

std::size_t drawingSizeLimit() {
  return json::g_maxDrawingBytes;
}

void setDrawingSizeLimit(std::size_t bytes) {
  json::g_maxDrawingBytes = bytes;
}

}  // namespace vnhost
