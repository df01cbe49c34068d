#pragma once
// Dimension styles and the dimension variables they hold.
#include <cstdint>
#include <variant>

#include "CmColor.h"
#include "DbSymbolTableRecord.h"
#include "OdaDefs.h"

typedef std::int16_t OdInt16;
typedef std::uint16_t OdUInt16;
typedef std::uint8_t OdUInt8;

// Every dimension variable, once: the name behind "dim", its kind, the type of its accessors and its default.
// Each variable gets dim<name>() and setDim<name>(value) on the style record and on the objects that use styles.
// The order is the one listings use: the first 64 alphabetical, then the later additions.
#define OD_DB_DIMVARS(X)                                              \
  X(adec, Int, OdInt16, 0)                                            \
  X(alt, Flag, bool, false)                                           \
  X(altd, Int, OdUInt16, 2)                                           \
  X(altf, Real, double, 25.4)                                         \
  X(altrnd, Real, double, 0.0)                                        \
  X(alttd, Int, OdInt16, 2)                                           \
  X(alttz, Int, OdUInt8, 0)                                           \
  X(altu, Int, OdInt16, 2)                                            \
  X(altz, Int, OdUInt8, 0)                                            \
  X(apost, Text, OdString, OdString())                                \
  X(asz, Real, double, 0.18)                                          \
  X(atfit, Int, OdInt16, 3)                                           \
  X(aunit, Int, OdInt16, 0)                                           \
  X(azin, Int, OdInt16, 0)                                            \
  X(blk, Id, OdDbObjectId, OdDbObjectId())                            \
  X(blk1, Id, OdDbObjectId, OdDbObjectId())                           \
  X(blk2, Id, OdDbObjectId, OdDbObjectId())                           \
  X(cen, Real, double, 0.09)                                          \
  X(clrd, Color, OdCmColor, OdCmColor(OdCmEntityColor::kByBlock))     \
  X(clre, Color, OdCmColor, OdCmColor(OdCmEntityColor::kByBlock))     \
  X(clrt, Color, OdCmColor, OdCmColor(OdCmEntityColor::kByBlock))     \
  X(dec, Int, OdInt16, 4)                                             \
  X(dle, Real, double, 0.0)                                           \
  X(dli, Real, double, 0.38)                                          \
  X(dsep, Int, wchar_t, L'.')                                         \
  X(exe, Real, double, 0.18)                                          \
  X(exo, Real, double, 0.0625)                                        \
  X(frac, Int, OdInt16, 0)                                            \
  X(gap, Real, double, 0.09)                                          \
  X(just, Int, OdUInt16, 0)                                           \
  X(ldrblk, Id, OdDbObjectId, OdDbObjectId())                         \
  X(lfac, Real, double, 1.0)                                          \
  X(lim, Flag, bool, false)                                           \
  X(lunit, Int, OdInt16, 2)                                           \
  X(lwd, LineWeight, OdDb::LineWeight, OdDb::kLnWtByBlock)            \
  X(lwe, LineWeight, OdDb::LineWeight, OdDb::kLnWtByBlock)            \
  X(post, Text, OdString, OdString())                                 \
  X(rnd, Real, double, 0.0)                                           \
  X(sah, Flag, bool, false)                                           \
  X(scale, Real, double, 1.0)                                         \
  X(sd1, Flag, bool, false)                                           \
  X(sd2, Flag, bool, false)                                           \
  X(se1, Flag, bool, false)                                           \
  X(se2, Flag, bool, false)                                           \
  X(soxd, Flag, bool, false)                                          \
  X(tad, Int, OdInt16, 0)                                             \
  X(tdec, Int, OdInt16, 4)                                            \
  X(tfac, Real, double, 1.0)                                          \
  X(tih, Flag, bool, true)                                            \
  X(tix, Flag, bool, false)                                           \
  X(tm, Real, double, 0.0)                                            \
  X(tmove, Int, OdInt16, 0)                                           \
  X(tofl, Flag, bool, false)                                          \
  X(toh, Flag, bool, true)                                            \
  X(tol, Flag, bool, false)                                           \
  X(tolj, Int, OdUInt8, 1)                                            \
  X(tp, Real, double, 0.0)                                            \
  X(tsz, Real, double, 0.0)                                           \
  X(tvp, Real, double, 0.0)                                           \
  X(txsty, Id, OdDbObjectId, OdDbObjectId())                          \
  X(txt, Real, double, 0.18)                                          \
  X(tzin, Int, OdUInt8, 0)                                            \
  X(upt, Flag, bool, false)                                           \
  X(zin, Int, OdUInt8, 0)                                             \
  X(fxl, Real, double, 1.0)                                           \
  X(fxlon, Flag, bool, false)                                         \
  X(jogang, Real, double, OdaPI / 4.0)                                \
  X(tfill, Int, OdInt16, 0)                                           \
  X(tfillclr, Color, OdCmColor, OdCmColor(OdCmEntityColor::kByBlock)) \
  X(arcsym, Int, OdInt16, 0)                                          \
  X(ltype, Id, OdDbObjectId, OdDbObjectId())                          \
  X(ltex1, Id, OdDbObjectId, OdDbObjectId())                          \
  X(ltex2, Id, OdDbObjectId, OdDbObjectId())                          \
  X(txtdirection, Flag, bool, false)                                  \
  X(mzf, Real, double, 100.0)                                         \
  X(mzs, Text, OdString, OdString())                                  \
  X(altmzf, Real, double, 100.0)                                      \
  X(altmzs, Text, OdString, OdString())

namespace OdDb {
// What a dimension variable holds.
enum DimVarKind { kDimVarInt, kDimVarReal, kDimVarFlag, kDimVarText, kDimVarColor, kDimVarId, kDimVarLineWeight };

// A dimension variable by its place in the table: kDimVar_asz and so on.
enum DimVar {
#define OD_DB_DIMVAR_ENUM(s, K, T, D) kDimVar_##s,
  OD_DB_DIMVARS(OD_DB_DIMVAR_ENUM)
#undef OD_DB_DIMVAR_ENUM
      kDimVarCount
};
}  // namespace OdDb

// A variable's name ("dimasz") and kind, for code that walks all of them.
struct OdDbDimVarInfo {
  const char* name;
  OdDb::DimVarKind kind;
};
// The table in order, OdDb::kDimVarCount entries.
OD_SDK_API const OdDbDimVarInfo* odDbDimVarTable();
// The variable of a name such as "dimasz"; false when there is none.
OD_SDK_API bool odDbDimVarFind(const OdString& name, OdDb::DimVar& var);

// The value of one dimension variable, of one of the seven kinds, or nothing.
class OD_SDK_API OdDbDimVarValue {
 public:
  OdDbDimVarValue() = default;
  OdDbDimVarValue(int v) : m_v(v) {}
  OdDbDimVarValue(double v) : m_v(v) {}
  OdDbDimVarValue(bool v) : m_v(v) {}
  OdDbDimVarValue(const OdString& v) : m_v(v) {}
  OdDbDimVarValue(const wchar_t* v) : m_v(OdString(v)) {}
  // Narrow text would otherwise become a flag.
  OdDbDimVarValue(const char*) = delete;
  OdDbDimVarValue(const OdCmColor& v) : m_v(v) {}
  OdDbDimVarValue(const OdDbObjectId& v) : m_v(v) {}
  OdDbDimVarValue(OdDb::LineWeight v) : m_v(v) {}

  bool isEmpty() const { return m_v.index() == 0; }
  // Meaningful only when not empty.
  OdDb::DimVarKind kind() const { return static_cast<OdDb::DimVarKind>(m_v.index() - 1); }
  // Each raises OdError(eInvalidInput) for a value of another kind.
  int getInt() const { return get<int>(); }
  double getReal() const { return get<double>(); }
  bool getFlag() const { return get<bool>(); }
  const OdString& getText() const { return get<OdString>(); }
  const OdCmColor& getColor() const { return get<OdCmColor>(); }
  const OdDbObjectId& getId() const { return get<OdDbObjectId>(); }
  OdDb::LineWeight getLineWeight() const { return get<OdDb::LineWeight>(); }

  // Doubles compare exactly, so a NaN differs from everything.
  friend bool operator==(const OdDbDimVarValue& a, const OdDbDimVarValue& b) { return a.m_v == b.m_v; }
  friend bool operator!=(const OdDbDimVarValue& a, const OdDbDimVarValue& b) { return !(a == b); }

 private:
  template <class T>
  const T& get() const {
    const T* p = std::get_if<T>(&m_v);
    if (!p) throw OdError(eInvalidInput, "dimension variable of another kind");
    return *p;
  }
  // Alternative i + 1 is the kind i.
  std::variant<std::monostate, int, double, bool, OdString, OdCmColor, OdDbObjectId, OdDb::LineWeight> m_v;
};

// The values of all dimension variables, each starting at its default.
struct OD_SDK_API OdDbDimVarValues {
#define OD_DB_DIMVAR_MEMBER(s, K, T, D) T dim##s = D;
  OD_DB_DIMVARS(OD_DB_DIMVAR_MEMBER)
#undef OD_DB_DIMVAR_MEMBER

  OdDbDimVarValue get(OdDb::DimVar var) const;
  // Raises OdError(eInvalidInput) for a value of another kind or an unknown variable.
  void set(OdDb::DimVar var, const OdDbDimVarValue& value);
};

class OD_SDK_API OdDbDimStyleTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbDimStyleTableRecord);

 public:
  static OdSmartPtr<OdDbDimStyleTableRecord> createObject() { return odCreateObject<OdDbDimStyleTableRecord>(); }

#define OD_DB_DIMVAR_RECORD_ACCESSORS(s, K, T, D) \
  T dim##s() const {                              \
    return m_vars.dim##s;                         \
  }                                               \
  void setDim##s(T v);
  OD_DB_DIMVARS(OD_DB_DIMVAR_RECORD_ACCESSORS)
#undef OD_DB_DIMVAR_RECORD_ACCESSORS

  // By name ("dimasz"): empty for an unknown name.
  OdDbDimVarValue getDimVar(const OdString& name) const;
  // eKeyNotFound for an unknown name, eInvalidInput for a value of another kind.
  OdResult setDimVar(const OdString& name, const OdDbDimVarValue& value);

  const OdDbDimVarValues& dimVars() const {
    return m_vars;
  }
  // Every variable at once, as the dimensions' getDimstyleData fills a record.
  void setDimVars(const OdDbDimVarValues& values);

 private:
  OdDbDimVarValues m_vars;
};
using OdDbDimStyleTableRecordPtr = OdSmartPtr<OdDbDimStyleTableRecord>;
