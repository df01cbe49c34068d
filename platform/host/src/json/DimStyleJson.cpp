// Dimension styles, records of their table: the name and every dimension variable.
#include "DbLinetypeTableRecord.h"
#include "DbTextStyleTableRecord.h"
#include "DimVarJson.h"

namespace vnhost::json {

ClassFn dimVarTarget(const char* name) {
  const std::string n = name;
  if (n == "dimtxsty") return &OdDbTextStyleTableRecord::desc;
  if (n == "dimltype" || n == "dimltex1" || n == "dimltex2") return &OdDbLinetypeTableRecord::desc;
  return &OdDbBlockTableRecord::desc;
}

namespace {

const ClassRegistration kDimStyle{{"OdDbDimStyleTableRecord", dimVarKeys<OdDbDimStyleTableRecord>()}};

}  // namespace
}  // namespace vnhost::json
