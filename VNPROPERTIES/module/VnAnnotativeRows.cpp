/*
 * Asks the annotation context about an object by its id, scales stored sizes for the sheet and
 * prints the annotation lines. A null object counts as not annotative. The orientation flag lives
 * in the object's extended data under kApp, which its reader and writer share.
 */
#include "module/VnAnnotativeRows.h"

#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"

bool vnIsAnnotative(const OdDbObject* object) {
  return object && CVnObjectAnnotationContext::IsAnnotative(object->objectId(), nullptr);
}

namespace {
bool followsSheet(const OdDbObject* object) {
  bool follows = false;
  return object && CVnObjectAnnotationContext::IsAnnotative(object->objectId(), &follows) && follows;
}
}  // namespace

bool vnRotationFollowsSheet(const OdDbObject* object) {
  return vnOncePerRequest<followsSheet>(object);
}

double vnSheetSize(const OdDbObject* object, double stored) {
  double factor = 1.0;
  // The drawing's entry of its current scale: no scale object is made for a read.
  if (const OdDbDatabase* db = object ? object->database() : nullptr)
    if (const OdDbScaleEntry* scale = db->findScale(db->getCANNOSCALE())) factor = scale->factor();
  // With no drawing or no matching scale the factor stays 1.0 and the size comes back unchanged; a
  // stored 2.5 with a usable factor of 0.5 gives 1.25.
  return vnannotative::usable(factor) ? stored * factor : stored;
}

void vnPrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  VnPrintOut out(context);
  if (vnIsAnnotative(object)) {
    out.text("Annotative", vnTr("property_values", "Yes"));
    out.text("Annotative Scale", CVnObjectAnnotationContext(object->objectId()).GetCurrentScale());
  } else {
    out.text("Annotative", vnTr("property_values", "No"));
  }
}

namespace vnannotative {

namespace {
const wchar_t kApp[] = L"AcadAnnoPO";
}

bool matchOrientation(const OdDbObject* object) {
  // The flag is the 1070 value after the application name; a stored 0 is No.
  OdResBufPtr rb = object->xData(kApp);
  OdResBufPtr value = rb.isNull() ? OdResBufPtr() : rb->next();
  return !value.isNull() && value->restype() == OdResBuf::kDxfXdInteger16 && value->getInt16() != 0;
}

int setMatchOrientation(OdDbObject* object, bool on) {
  if (on) {
    OdDbDatabase* db = object->database();
    if (db) {
      OdDbSymbolTablePtr apps = OdDbSymbolTable::cast(db->getRegAppTableId().openObject(OdDb::kForRead).get());
      // Extended data needs its application name registered in the drawing, so this comes before
      // setXData. The table is upgraded to write only when the name is absent.
      if (!apps.isNull() && !apps->has(kApp)) {
        auto record = OdDbRegAppTableRecord::createObject();
        record->setName(kApp);
        apps->upgradeOpen();
        apps->add(record.get());
        apps->downgradeOpen();
      }
    }
    OdResBufPtr chain = OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(kApp));
    chain->setNext(OdResBuf::newRb(OdResBuf::kDxfXdInteger16, 1));
    return vnResult(object->setXData(chain));
  }
  // Nothing stored already reads as off, so the object is not written.
  if (object->xData(kApp).isNull()) return kVnSetOk;
  // An application name with no values after it removes that application's data from the object.
  return vnResult(object->setXData(OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(kApp))));
}

}  // namespace vnannotative
