/*
 * Lays an entity's own dimension variable overrides over the values of its dimension style.
 * Changes go through put and clear, which keep the flags in m_set in step with the values in
 * m_overrides, and effective and effectiveValues prefer a flagged override to the style.
 */
#include "DbDimStyledEntity.h"

const OdDbDimVarValues& OdDbDimStyleOverrides::styleValues() const {
  static const OdDbDimVarValues kDefaults;
  // A missing style, or an object of another class, falls back to default values, so callers get a
  // valid reference either way.
  OdDbObject* o = m_style.objectUnopened();
  if (!o) return kDefaults;
  // Every styled getter asks: the record's own class answers without the walk up the classes.
  const OdRxClass* record = OdDbDimStyleTableRecord::desc();
  const OdRxClass* c = o->isA();
  if (c != record && !o->isKindOf(record)) return kDefaults;
  return static_cast<OdDbDimStyleTableRecord*>(o)->dimVars();
}

void OdDbDimStyleOverrides::setOverride(OdDb::DimVar var, const OdDbDimVarValue& value) {
  // The range is tested first because var then indexes the variable table.
  if (static_cast<int>(var) < 0 || var >= OdDb::kDimVarCount || value.isEmpty() ||
      value.kind() != odDbDimVarTable()[var].kind)
    throw OdError(eInvalidInput, "dimension variable of another kind");
  put(var, value);
}

const OdDbDimVarValue& OdDbDimStyleOverrides::none() {
  static const OdDbDimVarValue kNone;
  return kNone;
}

void OdDbDimStyleOverrides::put(OdDb::DimVar var, const OdDbDimVarValue& value) {
  if (value.isEmpty()) {
    clear(var);
    return;
  }
  // The array gets its full size at the first override, so an entity without overrides carries
  // none.
  if (m_overrides.empty()) m_overrides.resize(OdDb::kDimVarCount);
  m_overrides[var] = value;
  m_set[var] = true;
}

void OdDbDimStyleOverrides::clear(OdDb::DimVar var) {
  // A set flag implies that the array has been sized; without this test, clearing an untouched
  // object would index an empty array.
  if (!m_set[var]) return;
  m_overrides[var] = OdDbDimVarValue();
  m_set[var] = false;
}

OdDbDimVarValue OdDbDimStyleOverrides::effective(OdDb::DimVar var) const {
  return has(var) ? m_overrides[var] : styleValues().get(var);
}

OdDbDimVarValues OdDbDimStyleOverrides::effectiveValues() const {
  OdDbDimVarValues out = styleValues();
  for (int i = 0; i < OdDb::kDimVarCount; ++i)
    if (m_set[i]) out.set(static_cast<OdDb::DimVar>(i), m_overrides[i]);
  return out;
}

void OdDbDimStyleOverrides::adopt(const OdDbDimVarValues& values) {
  const OdDbDimVarValues& style = styleValues();
  for (int i = 0; i < OdDb::kDimVarCount; ++i) {
    const auto v = static_cast<OdDb::DimVar>(i);
    OdDbDimVarValue value = values.get(v);
    // A value equal to the style's is dropped as an override: with 2.5 in the style, 3.0 is stored
    // and 2.5 clears the entry, which then follows the style.
    put(v, value == style.get(v) ? OdDbDimVarValue() : value);
  }
}
