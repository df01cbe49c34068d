// The revision-cloud builder's settings, with the defaults of the active drawing.
#include "DbDictionary.h"
#include "DbLayerTableRecord.h"
#include "DbLinetypeTableRecord.h"
#include "DbXrecord.h"
#include "VnCloudBase.h"
#include "VnDocument.h"

namespace {
// The name is written only when the record opens with the expected class. On failure the caller's
// text survives, which for the linetype is the "ByLayer" set by the constructor.
template <class Record>
bool recordName(const OdDbObjectId& id, CVnString& name) {
  OdDbObjectPtr opened = id.openObject(OdDb::kForRead);
  OdSmartPtr<Record> record = Record::cast(opened.get());
  if (record.isNull()) return false;
  name = CVnString(record->getName());
  return true;
}
}  // namespace

// The values in the initialiser list, with red as the colour, are what remains when no drawing is
// active. With a drawing, its current layer, linetype, lineweight and colour replace them.
CLOUDLINE_COMMAND_DATA::CLOUDLINE_COMMAND_DATA()
    : style(2),
      arcRadius(1.0),
      lineWeight(OdDb::kLnWtByLayer),
      linetypeName(L"ByLayer"),
      flag1(true),
      flag2(true),
      flag3(true),
      flag4(true) {
  color.setRGB(255, 0, 0);
  CVnDocument* doc = ACTIVE_DOCUMENT();
  OdDbDatabase* db = doc ? doc->GetDatabase() : nullptr;
  if (!db) return;
  // Read only: the settings write nothing to the drawing.
  OdDbDictionaryPtr nod = OdDbDictionary::cast(db->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForRead).get());
  OdDbXrecordPtr saved =
      nod.isNull() ? OdDbXrecordPtr() : OdDbXrecord::cast(nod->getAt(L"CLOUDSETTINGS", OdDb::kForRead).get());
  OdResBufPtr first = saved.isNull() ? OdResBufPtr() : saved->rbChain();
  // Only the first item of the saved record counts, and only as a real number (code 40). Otherwise
  // the radius follows the drawing's measurement: 10 for metric, 0.5 for the rest.
  if (!first.isNull() && first->restype() == 40)
    arcRadius = first->getDouble();
  else
    arcRadius = db->getMEASUREMENT() == 1 ? 10.0 : 0.5;
  layerId = db->getCLAYER();
  recordName<OdDbLayerTableRecord>(layerId, layerName);
  linetypeId = db->getCELTYPE();
  recordName<OdDbLinetypeTableRecord>(linetypeId, linetypeName);
  lineWeight = db->getCELWEIGHT();
  color = db->getCECOLOR();
}
