#pragma once
// The wide string of every display text and name.
#include <QString>
#include <string>

#include "OdString.h"
#include "VnKernel.h"

class VN_KERNEL_API CVnString {
 public:
  CVnString() = default;
  CVnString(const wchar_t* s) : m_s(s ? s : L"") {}
  CVnString(const std::wstring& s) : m_s(s) {}
  CVnString(const OdString& s) : m_s(s.str()) {}
  CVnString(const QString& s) : m_s(s.toStdWString()) {}

  operator OdString() const { return OdString(m_s); }
  operator QString() const { return QString::fromStdWString(m_s); }
  OdString toOdString() const { return OdString(m_s); }
  QString toQString() const { return QString::fromStdWString(m_s); }
  std::string toUtf8() const { return toQString().toStdString(); }
  const wchar_t* c_str() const { return m_s.c_str(); }
  const std::wstring& str() const { return m_s; }

  bool isEmpty() const { return m_s.empty(); }
  int length() const { return static_cast<int>(m_s.size()); }
  CVnString& makeUpper() {
    m_s = toQString().toUpper().toStdWString();
    return *this;
  }

  CVnString& operator+=(const CVnString& o) {
    m_s += o.m_s;
    return *this;
  }
  friend CVnString operator+(const CVnString& a, const CVnString& b) { return CVnString(a.m_s + b.m_s); }
  // Exact, case-sensitive comparison.
  friend bool operator==(const CVnString& a, const CVnString& b) { return a.m_s == b.m_s; }
  friend bool operator!=(const CVnString& a, const CVnString& b) { return a.m_s != b.m_s; }
  friend bool operator<(const CVnString& a, const CVnString& b) { return a.m_s < b.m_s; }

 private:
  std::wstring m_s;
};
