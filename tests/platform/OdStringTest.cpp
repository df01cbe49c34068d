// The SDK string's UTF-8 decoding: what is not UTF-8 becomes U+FFFD, never a character of its own.
#include <gtest/gtest.h>

#include <string>

#include "OdString.h"

namespace {

// The number of replacement characters matters as much as their presence. C0 can never start a
// sequence, so it and the following AF are replaced one by one, while the overlong three-byte form
// becomes a single character. A sequence cut short must not swallow the next byte: E2 82 followed
// by "a" gives U+FFFD and then "a".
TEST(OdString, Utf8ThatIsNotUtf8BecomesReplacementCharacters) {
  struct Case {
    const char* what;
    std::string bytes;
    std::wstring text;
  } const cases[] = {
      {"plain and two to four bytes", "a\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80", L"a\u00F6\u20AC\U0001F600"},
      {"the last code point", "\xF4\x8F\xBF\xBF", L"\U0010FFFF"},
      {"overlong slash", "\xC0\xAF", L"\uFFFD\uFFFD"},
      {"overlong in three bytes", "\xE0\x80\xAF", L"\uFFFD"},
      {"overlong in four bytes", "\xF0\x80\x80\xAF", L"\uFFFD"},
      {"lone surrogate", "\xED\xA0\x80", L"\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD"},
      {"bytes F5 to FF", "\xF5\xF8\xFF", L"\uFFFD\uFFFD\uFFFD"},
      {"stray continuation byte",
       "a\x80"
       "b",
       L"a\uFFFDb"},
      {"sequence cut short",
       "\xE2\x82"
       "a",
       L"\uFFFDa"},
      {"sequence cut at the end", "a\xF0\x9F", L"a\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(std::wstring(OdString::fromUtf8(c.bytes).c_str()), c.text);
    // The constructor from a C string has to decode exactly as fromUtf8 does.
    EXPECT_EQ(std::wstring(OdString(c.bytes.c_str()).c_str()), c.text);
  }
  // The whole string, an embedded NUL included.
  EXPECT_EQ(OdString::fromUtf8(std::string("a\0b", 3)).getLength(), 3);
}

}  // namespace
