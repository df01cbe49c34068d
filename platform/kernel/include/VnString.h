#pragma once
// The wide string of every display text and name.
#include <QString>
#include <atomic>
#include <string>

#include "OdString.h"
#include "VnKernel.h"

// Immutable text shared by its copies; a copy only counts a reference. The text is made and freed by the kernel
// library alone, so a string the module made may outlive the module.
class VN_KERNEL_API CVnString {
 public:
  CVnString() noexcept = default;
  CVnString(const wchar_t* s);
  CVnString(const std::wstring& s);
  CVnString(std::wstring&& s);
  CVnString(const OdString& s);
  CVnString(const QString& s);
  CVnString(const CVnString& o) noexcept : m_text(o.m_text) {
    if (m_text) m_text->refs.fetch_add(1, std::memory_order_relaxed);
  }
  CVnString(CVnString&& o) noexcept : m_text(o.m_text) { o.m_text = nullptr; }
  CVnString& operator=(const CVnString& o) noexcept {
    CVnString copy(o);
    swap(copy);
    return *this;
  }
  CVnString& operator=(CVnString&& o) noexcept {
    swap(o);
    return *this;
  }
  ~CVnString() {
    if (m_text) release(m_text);
  }
  void swap(CVnString& o) noexcept {
    Text* t = m_text;
    m_text = o.m_text;
    o.m_text = t;
  }

  operator OdString() const { return OdString(str()); }
  operator QString() const { return QString::fromStdWString(str()); }
  OdString toOdString() const { return OdString(str()); }
  QString toQString() const { return QString::fromStdWString(str()); }
  std::string toUtf8() const { return toQString().toStdString(); }
  const wchar_t* c_str() const { return str().c_str(); }
  const std::wstring& str() const { return m_text ? m_text->s : empty(); }

  bool isEmpty() const { return !m_text || m_text->s.empty(); }
  int length() const { return m_text ? static_cast<int>(m_text->s.size()) : 0; }
  // Each gives this string a new text of its own; copies keep the old one.
  CVnString& makeUpper();
  CVnString& operator+=(const CVnString& o);

  friend CVnString operator+(const CVnString& a, const CVnString& b) { return CVnString(a.str() + b.str()); }
  // Exact, case-sensitive comparison.
  friend bool operator==(const CVnString& a, const CVnString& b) { return a.m_text == b.m_text || a.str() == b.str(); }
  friend bool operator!=(const CVnString& a, const CVnString& b) { return !(a == b); }
  friend bool operator<(const CVnString& a, const CVnString& b) { return a.m_text != b.m_text && a.str() < b.str(); }

 private:
  struct Text {
    std::atomic<long> refs;
    const std::wstring s;
  };
  static Text* make(std::wstring&& s);
  static void release(Text* t) noexcept;
  static const std::wstring& empty() noexcept;

  Text* m_text = nullptr;
};
