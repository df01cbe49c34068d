#pragma once
// The SDK's wide string.
#include <cstring>
#include <string>

#ifndef OD_SDK_API
#define OD_SDK_API __attribute__((visibility("default")))
#endif

class OD_SDK_API OdString {
 public:
  OdString() = default;
  OdString(const wchar_t* s) : m_s(s ? s : L"") {}
  OdString(const std::wstring& s) : m_s(s) {}
  // Narrow text is taken as UTF-8; what is not UTF-8 becomes U+FFFD.
  OdString(const char* s);
  // The whole string, an embedded NUL included.
  static OdString fromUtf8(const std::string& s);
  // The same from size bytes at s, without a narrow copy made of them.
  static OdString fromUtf8(const char* s, std::size_t size);

  const wchar_t* c_str() const { return m_s.c_str(); }
  operator const wchar_t*() const { return m_s.c_str(); }
  const std::wstring& str() const { return m_s; }
  std::string toUtf8() const;

  int getLength() const { return static_cast<int>(m_s.size()); }
  bool isEmpty() const { return m_s.empty(); }
  wchar_t getAt(int i) const { return m_s.at(static_cast<size_t>(i)); }
  OdString& makeUpper();
  OdString& makeLower();
  int compare(const OdString& o) const { return m_s.compare(o.m_s); }
  int iCompare(const OdString& o) const;
  // The text as iCompare compares it: two strings compare equal exactly when these are equal.
  std::wstring folded() const;
  // The same into out, whose room a caller that folds many texts keeps.
  void foldInto(std::wstring& out) const;
  int find(const OdString& sub, int start = 0) const {
    auto p = m_s.find(sub.m_s, static_cast<size_t>(start));
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
  }
  OdString mid(int start, int count = -1) const {
    return OdString(
        m_s.substr(static_cast<size_t>(start), count < 0 ? std::wstring::npos : static_cast<size_t>(count)));
  }
  OdString left(int count) const { return mid(0, count); }

  OdString& operator+=(const OdString& o) {
    m_s += o.m_s;
    return *this;
  }
  friend OdString operator+(const OdString& a, const OdString& b) { return OdString(a.m_s + b.m_s); }
  friend bool operator==(const OdString& a, const OdString& b) { return a.m_s == b.m_s; }
  friend bool operator!=(const OdString& a, const OdString& b) { return a.m_s != b.m_s; }
  friend bool operator<(const OdString& a, const OdString& b) { return a.m_s < b.m_s; }
  friend bool operator==(const OdString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
  friend bool operator!=(const OdString& a, const wchar_t* b) { return !(a == b); }

  static const OdString kEmpty;

 private:
  std::wstring m_s;
};
