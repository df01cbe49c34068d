// Symbol-table records: layers, linetypes and registered applications. They go in "records", in their table.
#include "DbBlockTableRecord.h"
#include "DbLayerTableRecord.h"
#include "DbLinetypeTableRecord.h"
#include "DbSymbolTable.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

OdDbObjectId placeInTable(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  auto* record = static_cast<OdDbSymbolTableRecord*>(object);
  auto* table = static_cast<OdDbSymbolTable*>(ctx.db()->tableIdForRecordClass(object->isA()).objectUnopened());
  if (!table) ctx.fail("the drawing has no table for " + object->isA()->name().toUtf8());
  ctx.setKey("name");
  if (record->getName().isEmpty()) ctx.fail("a record needs a name");
  if (table->has(record->getName())) ctx.fail("another record is named \"" + record->getName().toUtf8() + "\"");
  return table->add(record, handle);
}

const ClassRegistration kRecord{{
    "OdDbSymbolTableRecord",
    {
        text<OdDbSymbolTableRecord>("name", &OdDbSymbolTableRecord::getName, &OdDbSymbolTableRecord::setName,
                                    Stage::kIdentity),
        boolean<OdDbSymbolTableRecord>("isDependent", &OdDbSymbolTableRecord::isDependent,
                                       &OdDbSymbolTableRecord::setIsDependent),
    },
    Section::kRecords,
    placeInTable,
    /*abstract=*/true,
}};

const ClassRegistration kLayer{{
    "OdDbLayerTableRecord",
    {
        color<OdDbLayerTableRecord>("color", &OdDbLayerTableRecord::color, &OdDbLayerTableRecord::setColor),
        boolean<OdDbLayerTableRecord>("isOff", &OdDbLayerTableRecord::isOff, &OdDbLayerTableRecord::setIsOff),
        boolean<OdDbLayerTableRecord>("isFrozen", &OdDbLayerTableRecord::isFrozen, &OdDbLayerTableRecord::setIsFrozen),
        boolean<OdDbLayerTableRecord>("isLocked", &OdDbLayerTableRecord::isLocked, &OdDbLayerTableRecord::setIsLocked),
        lineWeight<OdDbLayerTableRecord>("lineWeight", &OdDbLayerTableRecord::lineWeight,
                                         &OdDbLayerTableRecord::setLineWeight),
        reference<OdDbLayerTableRecord>("linetypeObjectId", &OdDbLayerTableRecord::linetypeObjectId,
                                        &OdDbLayerTableRecord::setLinetypeObjectId, &OdDbLinetypeTableRecord::desc),
    },
}};

const ClassRegistration kLinetype{{
    "OdDbLinetypeTableRecord",
    {
        text<OdDbLinetypeTableRecord>("comments", &OdDbLinetypeTableRecord::comments,
                                      &OdDbLinetypeTableRecord::setComments),
        real<OdDbLinetypeTableRecord>("patternLength", &OdDbLinetypeTableRecord::patternLength,
                                      &OdDbLinetypeTableRecord::setPatternLength),
    },
}};

const ClassRegistration kRegApp{{"OdDbRegAppTableRecord", {}}};

// Block definitions, as far as the drawing names them: arrowheads are blocks of the block table.
using B = OdDbBlockTableRecord;
// Only a dynamic block has a name in the dynamic-block view.
FieldBinding dynamicBlockName() {
  FieldBinding f = text<B>("dynamicBlockName", &B::dynamicBlockName, &B::setDynamicBlockName);
  f.present = [](const OdRxObject& o) { return !static_cast<const B&>(o).dynamicBlockName().isEmpty(); };
  return f;
}
const ClassRegistration kBlock{{
    "OdDbBlockTableRecord",
    {
        boolean<B>("isFromExternalReference", &B::isFromExternalReference, &B::setFromExternalReference),
        boolean<B>("isLayout", &B::isLayout, &B::setLayout),
        boolean<B>("isAnonymous", &B::isAnonymous, &B::setAnonymous),
        dynamicBlockName(),
        integer<B>("blockInsertUnits", &B::blockInsertUnits, &B::setBlockInsertUnits, 0, 24),
        integer<B>("blockScaling", &B::blockScaling, &B::setBlockScaling, 0, 1),
    },
}};

}  // namespace
}  // namespace vnhost::json
