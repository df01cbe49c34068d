#pragma once
// Reading and writing a row of a face, solid, trace, shape, mesh or multiline as the palette does, with the extra
// variant the host hands per-vertex rows; and the listing's lines as "label" strings.
#include <string>
#include <vector>

#include "VnTestSupport.h"

namespace vnshapes {

inline CVnVariant readAt(const OdDbObjectId& id, const char* key, const CVnVariant& extra) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  vntest::Rows rows = vntest::requestRows(o.get());
  return vntest::get(o.get(), rows.byKey(key), extra);
}

inline int writeAt(const OdDbObjectId& id, const char* key, const CVnVariant& value, const CVnVariant& extra) {
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  vntest::Rows rows = vntest::requestRows(o.get());
  return vntest::set(o.get(), rows.byKey(key), value, extra);
}

// The labels of the listing after the header line and the layer line.
inline std::vector<std::string> bodyLabels(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  std::vector<std::string> out;
  std::vector<CVnPrintLine> lines = vntest::listing(o.get(), false);
  for (size_t i = 2; i < lines.size(); ++i) out.push_back(lines[i].label.toUtf8());
  return out;
}

inline CVnVariant list(std::initializer_list<CVnVariant> values) {
  CVnVariantCollection c;
  int k = 0;
  for (const CVnVariant& v : values) c.Add(v, CVnVariant(k++));
  c.SetCurrentIndex(-1);
  return CVnVariant(c);
}

// The SDK calls made in f, as the trace records them.
template <class F>
std::vector<std::string> traced(F f) {
  odTraceLog().clear();
  odTraceEnable(true);
  f();
  odTraceEnable(false);
  std::vector<std::string> out = odTraceLog();
  odTraceLog().clear();
  return out;
}

}  // namespace vnshapes
