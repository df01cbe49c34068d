#include "VnString.h"

CVnString::CVnString(const wchar_t* s) : m_text(s && *s ? make(std::wstring(s)) : nullptr) {}
CVnString::CVnString(const std::wstring& s) : m_text(make(std::wstring(s))) {}
CVnString::CVnString(std::wstring&& s) : m_text(make(std::move(s))) {}
CVnString::CVnString(const OdString& s) : m_text(make(std::wstring(s.str()))) {}
CVnString::CVnString(const QString& s) : m_text(make(s.toStdWString())) {}

// Empty texts are not allocated: a null text reads as empty.
CVnString::Text* CVnString::make(std::wstring&& s) {
  return s.empty() ? nullptr : new Text{{1}, std::move(s)};
}

void CVnString::release(Text* t) noexcept {
  if (t->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete t;
}

// Never destroyed: strings in other libraries' statics may read it while the process ends.
const std::wstring& CVnString::empty() noexcept {
  static const std::wstring* const kEmpty = new std::wstring;
  return *kEmpty;
}

CVnString& CVnString::makeUpper() {
  if (!isEmpty()) *this = CVnString(toQString().toUpper());
  return *this;
}

CVnString& CVnString::operator+=(const CVnString& o) {
  if (isEmpty())
    *this = o;
  else if (!o.isEmpty())
    *this = CVnString(str() + o.str());
  return *this;
}
