#include "DbDimStyledEntity.h"

const OdDbDimVarValues& OdDbDimStyleOverrides::styleValues() const {
  static const OdDbDimVarValues kDefaults;
  OdDbObject* o = m_style.objectUnopened();
  if (!o) return kDefaults;
  // Every styled getter asks: the record's own class answers without the walk up the classes.
  const OdRxClass* record = OdDbDimStyleTableRecord::desc();
  const OdRxClass* c = o->isA();
  if (c != record && !o->isKindOf(record)) return kDefaults;
  return static_cast<OdDbDimStyleTableRecord*>(o)->dimVars();
}

void OdDbDimStyleOverrides::setOverride(OdDb::DimVar var, const OdDbDimVarValue& value) {
  if (static_cast<int>(var) < 0 || var >= OdDb::kDimVarCount || value.isEmpty() ||
      value.kind() != odDbDimVarTable()[var].kind)
    throw OdError(eInvalidInput, "dimension variable of another kind");
  m_overrides[var] = value;
}

OdDbDimVarValue OdDbDimStyleOverrides::effective(OdDb::DimVar var) const {
  return has(var) ? m_overrides[var] : styleValues().get(var);
}

OdDbDimVarValues OdDbDimStyleOverrides::effectiveValues() const {
  OdDbDimVarValues out = styleValues();
  for (int i = 0; i < OdDb::kDimVarCount; ++i)
    if (!m_overrides[i].isEmpty()) out.set(static_cast<OdDb::DimVar>(i), m_overrides[i]);
  return out;
}

void OdDbDimStyleOverrides::adopt(const OdDbDimVarValues& values) {
  const OdDbDimVarValues& style = styleValues();
  for (int i = 0; i < OdDb::kDimVarCount; ++i) {
    const auto v = static_cast<OdDb::DimVar>(i);
    OdDbDimVarValue value = values.get(v);
    m_overrides[i] = value == style.get(v) ? OdDbDimVarValue() : value;
  }
}
