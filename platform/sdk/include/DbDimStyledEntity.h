#pragma once
// The dimension-style members of the classes drawn in a dimension style.
#include <bitset>
#include <vector>

#include "DbDimStyleTableRecord.h"

// What a dimension, leader or tolerance frame keeps of its style: the style id and its own overrides.
class OD_SDK_API OdDbDimStyleOverrides {
 public:
  OdDbObjectId style() const { return m_style; }
  void setStyle(const OdDbObjectId& id) { m_style = id; }
  // The style record's values; the defaults while the style is null or not a dimension style.
  const OdDbDimVarValues& styleValues() const;

  bool has(OdDb::DimVar var) const { return m_set[var]; }
  // The empty value where there is no override.
  const OdDbDimVarValue& overrideOf(OdDb::DimVar var) const { return m_set[var] ? m_overrides[var] : none(); }
  // Raises OdError(eInvalidInput) for a value of another kind than the variable's.
  void setOverride(OdDb::DimVar var, const OdDbDimVarValue& value);
  void clear(OdDb::DimVar var);
  // The override where there is one, else the style's value.
  OdDbDimVarValue effective(OdDb::DimVar var) const;
  OdDbDimVarValues effectiveValues() const;
  // Overrides for the variables whose values differ from the style's; none for those that equal it.
  void adopt(const OdDbDimVarValues& values);

 private:
  static const OdDbDimVarValue& none();
  // A value, put in place (the list made with the first one) or taken out.
  void put(OdDb::DimVar var, const OdDbDimVarValue& value);

  OdDbObjectId m_style;
  // Which variables have an override: a getter of one without reads the style's value and none of the object's
  // list, which is made with the first override, so that a dimension keeps its values in a few cache lines.
  std::bitset<OdDb::kDimVarCount> m_set;
  std::vector<OdDbDimVarValue> m_overrides;
};

// The type each kind is stored as in a value.
template <OdDb::DimVarKind K>
struct OdDbDimVarStorage;
#define OD_DB_DIMVAR_STORAGE(K, T)             \
  template <>                                  \
  struct OdDbDimVarStorage<OdDb::kDimVar##K> { \
    typedef T type;                            \
  };
OD_DB_DIMVAR_STORAGE(Int, int)
OD_DB_DIMVAR_STORAGE(Real, double)
OD_DB_DIMVAR_STORAGE(Flag, bool)
OD_DB_DIMVAR_STORAGE(Text, OdString)
OD_DB_DIMVAR_STORAGE(Color, OdCmColor)
OD_DB_DIMVAR_STORAGE(Id, OdDbObjectId)
OD_DB_DIMVAR_STORAGE(LineWeight, OdDb::LineWeight)
#undef OD_DB_DIMVAR_STORAGE

// The members of an entity class that uses dimension styles (dimensions, leaders, tolerance frames): the style
// and the object's overrides of its variables. dim<name>() answers the override, or else the style's value;
// setDim<name>(v) sets an override, even one equal to the style's value.
template <class Base>
class OdDbDimStyledEntity : public Base {
 public:
  OdDbObjectId dimensionStyle() const { return m_dimStyle.style(); }
  // Overrides stay; they now override the new style.
  void setDimensionStyle(const OdDbObjectId& id) {
    this->assertWriteEnabled();
    this->traceCall("setDimensionStyle");
    m_dimStyle.setStyle(id);
  }
  // Fills the record with the effective values.
  void getDimstyleData(OdDbDimStyleTableRecord* record) const {
    if (!record) throw OdError(eNullPtr);
    record->setDimVars(m_dimStyle.effectiveValues());
  }
  // Overrides for the variables where the record differs from the present style, none where it equals it.
  void setDimstyleData(const OdDbDimStyleTableRecord* record) {
    if (!record) throw OdError(eNullPtr);
    this->assertWriteEnabled();
    this->traceCall("setDimstyleData");
    m_dimStyle.adopt(record->dimVars());
  }
  // Raises OdError when the id does not open a dimension-style record.
  void setDimstyleData(const OdDbObjectId& recordId) {
    OdDbObjectPtr o = recordId.safeOpenObject();
    setDimstyleData(OdDbDimStyleTableRecordPtr(o).get());
  }

  // By name ("dimasz"): the effective value; empty for an unknown name.
  OdDbDimVarValue getDimVar(const OdString& name) const {
    OdDb::DimVar v;
    return odDbDimVarFind(name, v) ? m_dimStyle.effective(v) : OdDbDimVarValue();
  }
  // Sets an override; eKeyNotFound for an unknown name, eInvalidInput for a value of another kind.
  OdResult setDimVar(const OdString& name, const OdDbDimVarValue& value) {
    OdDb::DimVar v;
    if (!odDbDimVarFind(name, v)) return eKeyNotFound;
    this->assertWriteEnabled();
    if (value.isEmpty() || value.kind() != odDbDimVarTable()[v].kind) return eInvalidInput;
    this->traceCall("setDimVar", name.toUtf8());
    m_dimStyle.setOverride(v, value);
    return eOk;
  }
  bool isDimVarOverridden(const OdString& name) const {
    OdDb::DimVar v;
    return odDbDimVarFind(name, v) && m_dimStyle.has(v);
  }
  OdResult removeDimVarOverride(const OdString& name) {
    OdDb::DimVar v;
    if (!odDbDimVarFind(name, v)) return eKeyNotFound;
    this->assertWriteEnabled();
    this->traceCall("removeDimVarOverride", name.toUtf8());
    m_dimStyle.clear(v);
    return eOk;
  }
  const OdDbDimStyleOverrides& dimStyleOverrides() const { return m_dimStyle; }

#define OD_DB_DIMVAR_STYLED_ACCESSORS(s, K, T, D)                                                       \
  T dim##s() const {                                                                                    \
    if (!m_dimStyle.has(OdDb::kDimVar_##s)) return m_dimStyle.styleValues().dim##s;                     \
    return static_cast<T>(m_dimStyle.overrideOf(OdDb::kDimVar_##s).get##K());                           \
  }                                                                                                     \
  void setDim##s(T v) {                                                                                 \
    this->assertWriteEnabled();                                                                         \
    this->traceCall("setDim" #s);                                                                       \
    m_dimStyle.setOverride(OdDb::kDimVar_##s,                                                           \
                           OdDbDimVarValue(static_cast<OdDbDimVarStorage<OdDb::kDimVar##K>::type>(v))); \
  }
  OD_DB_DIMVARS(OD_DB_DIMVAR_STYLED_ACCESSORS)
#undef OD_DB_DIMVAR_STYLED_ACCESSORS

 private:
  OdDbDimStyleOverrides m_dimStyle;
};
