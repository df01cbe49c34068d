/*
 * Turns an area into the value a row shows: the bare number when the extra variant is the double
 * 1111.0, otherwise text in drawing units.
 */
#include "polylines/VnAreaText.h"

#include <QString>

#include "VnDocument.h"

bool vnAsksRawArea(const CVnVariant& extra) {
  return extra.GetType() == CVnVariant::kDouble && extra.GetDouble() == 1111.0;
}

CVnVariant vnAreaValue(const OdDbObject* object, double area, const CVnVariant& extra, const char* context) {
  if (vnAsksRawArea(extra)) return CVnVariant(area, true);
  CVnDocument* doc = ACTIVE_DOCUMENT();
  // The active document's units win over those of the object's own database, which serves when no
  // document is active.
  const OdDbDatabase* db = doc ? doc->GetDatabase() : (object ? object->database() : nullptr);
  WorkingPlaneConverter units(db);
  const int mode = db ? (db->getLUNITS() & 0xFFFF) : 2;
  // Modes 3 and 4 take the area as square inches: 288 also shows 288 / 144 = 2 sq. ft.
  if (mode == 3 || mode == 4) {
    QString text = vnTr(context, "%1 sq. in. (%2 sq. ft.)").toQString();
    return CVnVariant(CVnString(text.arg(units.FormatValue(area, 2, -1, -1).toQString(),
                                         units.FormatValue(area / 144.0, 2, -1, -1).toQString())));
  }
  return CVnVariant(units.FormatValue(area, -1, -1, -1));
}
