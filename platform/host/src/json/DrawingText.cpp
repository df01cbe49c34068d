// The drawing file's text to its JSON value, with the form's limits checked while the parser runs. The value is
// built here from the parser's events: each object's members are gathered and moved into it once complete, so
// that no member is copied when another one arrives (copying a deeply nested one overflowed the stack), and a key
// given twice is found through a hash set rather than a search of the object.
#include "DrawingText.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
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
      m_sink->element(top.key, m_frames[1].count++, std::move(v));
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
// arrays and objects a 32-bit count and the elements (an object's each a key as a text, then the value). Values
// come from a parse that checked them, so unpacking trusts the form.
template <class T>
void putRaw(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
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
    case Json::value_t::array:
      out += 'a';
      putRaw(out, static_cast<std::uint32_t>(j.size()));
      for (const Json& e : j) pack(out, e);
      return;
    case Json::value_t::object:
      out += 'o';
      putRaw(out, static_cast<std::uint32_t>(j.size()));
      for (const auto& item : j.items()) {
        putText(out, item.key());
        pack(out, item.value());
      }
      return;
    default:
      out += 'n';
  }
}

class Unpacker {
 public:
  explicit Unpacker(const std::string& packed) : m_p(packed.data()) {}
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
        elements.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) elements.push_back(value());
        return a;
      }
      case 'o': {
        Json o = Json::object();
        auto& members = static_cast<Json::object_t::Container&>(o.get_ref<Json::object_t&>());
        const auto n = raw<std::uint32_t>();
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

std::string packJson(const Json& value) {
  std::string out;
  pack(out, value);
  return out;
}

Json unpackJson(const std::string& packed) {
  if (packed.empty()) return nullptr;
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
