/*
 * Expands the OD_DB_DIMVARS list into a table of names and kinds, the switches that read and write
 * a variable by number, and the record's setters. odDbDimVarFind turns a name into a number, which
 * getDimVar and setDimVar then pass to the values object. The pieces depend on the table being
 * indexed by the variable's number.
 */
#include "DbDimStyleTableRecord.h"

#include <cstring>

#include "DbDimStyledEntity.h"

OD_DB_DEFINE_MEMBERS(OdDbDimStyleTableRecord, OdDbSymbolTableRecord)

namespace {
const OdDbDimVarInfo kDimVars[] = {
#define OD_DB_DIMVAR_INFO(s, K, T, D) {"dim" #s, OdDb::kDimVar##K},
    OD_DB_DIMVARS(OD_DB_DIMVAR_INFO)
#undef OD_DB_DIMVAR_INFO
};
// This checks the count, not the order: odDbDimVarFind casts a table position straight to a
// DimVar.
static_assert(sizeof kDimVars / sizeof kDimVars[0] == OdDb::kDimVarCount, "one entry per variable");
}  // namespace

const OdDbDimVarInfo* odDbDimVarTable() {
  return kDimVars;
}

// The match is exact, case included, on the list name with dim in front; var is left untouched
// when nothing matches.
bool odDbDimVarFind(const OdString& name, OdDb::DimVar& var) {
  const std::string n = name.toUtf8();
  for (int i = 0; i < OdDb::kDimVarCount; ++i)
    if (n == kDimVars[i].name) {
      var = static_cast<OdDb::DimVar>(i);
      return true;
    }
  return false;
}

OdDbDimVarValue OdDbDimVarValues::get(OdDb::DimVar var) const {
  switch (var) {
#define OD_DB_DIMVAR_GET(s, K, T, D) \
  case OdDb::kDimVar_##s:            \
    return OdDbDimVarValue(static_cast<OdDbDimVarStorage<OdDb::kDimVar##K>::type>(dim##s));
    OD_DB_DIMVARS(OD_DB_DIMVAR_GET)
#undef OD_DB_DIMVAR_GET
    default:
      // A number outside the list reads as an empty value, whereas set throws for it.
      return OdDbDimVarValue();
  }
}

void OdDbDimVarValues::set(OdDb::DimVar var, const OdDbDimVarValue& value) {
  switch (var) {
#define OD_DB_DIMVAR_SET(s, K, T, D)         \
  case OdDb::kDimVar_##s:                    \
    dim##s = static_cast<T>(value.get##K()); \
    return;
    OD_DB_DIMVARS(OD_DB_DIMVAR_SET)
#undef OD_DB_DIMVAR_SET
    default:
      throw OdError(eInvalidInput, "unknown dimension variable");
  }
}

#define OD_DB_DIMVAR_RECORD_SETTER(s, K, T, D)   \
  void OdDbDimStyleTableRecord::setDim##s(T v) { \
    writeValue("setDim" #s, m_vars.dim##s, v);   \
  }
OD_DB_DIMVARS(OD_DB_DIMVAR_RECORD_SETTER)
#undef OD_DB_DIMVAR_RECORD_SETTER

OdDbDimVarValue OdDbDimStyleTableRecord::getDimVar(const OdString& name) const {
  OdDb::DimVar v;
  return odDbDimVarFind(name, v) ? m_vars.get(v) : OdDbDimVarValue();
}

OdResult OdDbDimStyleTableRecord::setDimVar(const OdString& name, const OdDbDimVarValue& value) {
  OdDb::DimVar v;
  if (!odDbDimVarFind(name, v)) return eKeyNotFound;
  assertWriteEnabled();
  // The kind must match before set runs, because set calls the getter of the variable's own kind.
  // A refused value leaves the record as it was.
  if (value.isEmpty() || value.kind() != kDimVars[v].kind) return eInvalidInput;
  traceCall("setDimVar", name.toUtf8());
  m_vars.set(v, value);
  return eOk;
}

// Not traced: it is how a dimension's getDimstyleData answers, not a change of a style.
void OdDbDimStyleTableRecord::setDimVars(const OdDbDimVarValues& values) {
  assertWriteEnabled();
  m_vars = values;
}
