#include <algorithm>
#include <cwctype>
#include <mutex>

#include "OdError.h"
#include "OdString.h"
#include "OdaDefs.h"
#include "RxObject.h"

const OdString OdString::kEmpty;

namespace {

// UTF-8 to UTF-32 (wchar_t is 32-bit here). What is not UTF-8 (a stray or missing continuation byte, an overlong
// form, a surrogate, a code point above U+10FFFF, the bytes C0, C1 and F5 to FF) becomes one U+FFFD per bad
// sequence, never a character of its own.
void decodeUtf8(const unsigned char* p, const unsigned char* end, std::wstring& out) {
  // No more characters than bytes.
  out.reserve(out.size() + static_cast<std::size_t>(end - p));
  while (p < end) {
    unsigned int c = *p++;
    if (c < 0x80) {
      out.push_back(static_cast<wchar_t>(c));
      continue;
    }
    // The lead byte gives the length and the least code point that length may hold.
    int extra = 3;
    unsigned int least = 0x10000;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      least = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      least = 0x800;
    } else if (c < 0xF0 || c > 0xF4) {
      out.push_back(L'\uFFFD');
      continue;
    }
    c &= 0x3Fu >> extra;
    int taken = 0;
    for (; taken < extra && p < end && (*p & 0xC0) == 0x80; ++taken) c = (c << 6) | (*p++ & 0x3F);
    bool valid = taken == extra && c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    out.push_back(valid ? static_cast<wchar_t>(c) : L'\uFFFD');
  }
}

}  // namespace

OdString::OdString(const char* s) {
  if (!s) return;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
  decodeUtf8(p, p + std::strlen(s), m_s);
}

OdString OdString::fromUtf8(const std::string& s) {
  return fromUtf8(s.data(), s.size());
}

OdString OdString::fromUtf8(const char* s, std::size_t size) {
  OdString out;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
  const unsigned char* end = p + size;
  // Plain ASCII, most names and texts, is its characters as they are: made in one step.
  const unsigned char* q = p;
  while (q < end && *q < 0x80) ++q;
  if (q == end) {
    out.m_s = std::wstring(p, end);
    return out;
  }
  decodeUtf8(p, end, out.m_s);
  return out;
}

std::string OdString::toUtf8() const {
  std::string out;
  out.reserve(m_s.size());
  for (wchar_t wc : m_s) {
    unsigned int c = static_cast<unsigned int>(wc);
    // A surrogate or a value above U+10FFFF is no character: it is written as U+FFFD.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

OdString& OdString::makeUpper() {
  for (auto& c : m_s) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return *this;
}

OdString& OdString::makeLower() {
  for (auto& c : m_s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return *this;
}

namespace {
// Case folds one character for one, so folded texts keep their lengths.
wint_t foldChar(wchar_t c) {
  // Names are mostly ASCII, folded here as towlower folds them: a table finds each name a file refers to by it.
  if (c < 0x80) return c >= L'A' && c <= L'Z' ? static_cast<wint_t>(c + (L'a' - L'A')) : static_cast<wint_t>(c);
  return std::towlower(static_cast<wint_t>(c));
}
}  // namespace

int OdString::iCompare(const OdString& o) const {
  const std::wstring& a = m_s;
  const std::wstring& b = o.m_s;
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Equal characters are equal in any case: most compares of names are of names spelt alike.
    if (a[i] == b[i]) continue;
    const auto x = foldChar(a[i]), y = foldChar(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::wstring OdString::folded() const {
  std::wstring out;
  foldInto(out);
  return out;
}

void OdString::foldInto(std::wstring& out) const {
  out.assign(m_s);
  for (auto& c : out) c = static_cast<wchar_t>(foldChar(c));
}

OdString odResultText(OdResult res) {
  switch (res) {
    case eOk:
      return L"eOk";
    case eNotImplemented:
      return L"eNotImplemented";
    case eNotApplicable:
      return L"eNotApplicable";
    case eInvalidInput:
      return L"eInvalidInput";
    case eNullObjectId:
      return L"eNullObjectId";
    case eNotThatKindOfClass:
      return L"eNotThatKindOfClass";
    case eKeyNotFound:
      return L"eKeyNotFound";
    case eWasErased:
      return L"eWasErased";
    case eInvalidIndex:
      return L"eInvalidIndex";
    case eNotOpenForWrite:
      return L"eNotOpenForWrite";
    case eOnLockedLayer:
      return L"eOnLockedLayer";
    case eInvalidLayer:
      return L"eInvalidLayer";
    case eDuplicateKey:
      return L"eDuplicateKey";
    case eCannotBeErasedByCaller:
      return L"eCannotBeErasedByCaller";
    case eRegappIdNotFound:
      return L"eRegappIdNotFound";
    case eInvalidDwgVersion:
      return L"eInvalidDwgVersion";
    case eNullPtr:
      return L"eNullPtr";
    case eNotInitializedYet:
      return L"eNotInitializedYet";
    case eAlreadyInitialized:
      return L"eAlreadyInitialized";
    case eLoadFailed:
      return L"eLoadFailed";
  }
  return L"eUnknown";
}

namespace {
std::vector<std::string>& traceLog() {
  static std::vector<std::string> log;
  return log;
}
bool g_traceOn = false;
}  // namespace

void odTrace(const std::string& line) {
  if (g_traceOn) traceLog().push_back(line);
}
void odTraceEnable(bool on) {
  g_traceOn = on;
}
bool odTraceEnabled() {
  return g_traceOn;
}
std::vector<std::string>& odTraceLog() {
  return traceLog();
}

namespace OdDb {
bool isValidLineWeight(int code) {
  // A switch rather than a search of the codes: every entity's lineweight passes here.
  switch (code) {
    case 0:
    case 5:
    case 9:
    case 13:
    case 15:
    case 18:
    case 20:
    case 25:
    case 30:
    case 35:
    case 40:
    case 50:
    case 53:
    case 60:
    case 70:
    case 80:
    case 90:
    case 100:
    case 106:
    case 120:
    case 140:
    case 158:
    case 200:
    case 211:
    case -1:
    case -2:
    case -3:
      return true;
    default:
      return false;
  }
}
}  // namespace OdDb
