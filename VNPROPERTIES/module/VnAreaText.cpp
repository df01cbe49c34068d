/*
 * Turns an area into row text and reads edited text back. Both directions take the drawing from
 * unitsDrawing and the mode from unitMode, so a text is parsed in the units it was written in.
 */
#include "module/VnAreaText.h"

#include <QString>
#include <cmath>

#include "VnDocument.h"

bool vnAsksRawArea(const CVnVariant& extra) {
  return extra.GetType() == CVnVariant::kDouble && extra.GetDouble() == 1111.0;
}

namespace {
// The drawing whose units area texts follow: the active document's, else the object's own.
const OdDbDatabase* unitsDrawing(const OdDbObject* object) {
  CVnDocument* doc = ACTIVE_DOCUMENT();
  return doc ? doc->GetDatabase() : (object ? object->database() : nullptr);
}
int unitMode(const OdDbDatabase* db) {
  // Only the low 16 bits count as the mode; without a drawing it is 2, which takes the plain
  // single-number path.
  return db ? (db->getLUNITS() & 0xFFFF) : 2;
}
}  // namespace

CVnVariant vnAreaValue(const OdDbObject* object, double area, const CVnVariant& extra, const char* context) {
  if (vnAsksRawArea(extra)) return CVnVariant(area, true);
  const OdDbDatabase* db = unitsDrawing(object);
  WorkingPlaneConverter units(db);
  const int mode = unitMode(db);
  if (mode == 3 || mode == 4) {
    QString text = vnTr(context, "%1 sq. in. (%2 sq. ft.)").toQString();
    // An area of 288 fills the text with 288 square inches and 288 / 144 = 2 square feet.
    return CVnVariant(CVnString(text.arg(units.FormatValue(area, 2, -1, -1).toQString(),
                                         units.FormatValue(area / 144.0, 2, -1, -1).toQString())));
  }
  return CVnVariant(units.FormatValue(area, -1, -1, -1));
}

bool vnParseAreaText(const OdDbObject* object, const CVnString& text, double& area) {
  const OdDbDatabase* db = unitsDrawing(object);
  const int mode = unitMode(db);
  QString number = text.toQString();
  if (mode == 3 || mode == 4) {
    // The unit text is the system's own, never translated.
    const int at = number.indexOf(QLatin1String(" sq. in."));
    if (at < 0) return false;
    number.truncate(at);
  }
  double a = 0.0;
  WorkingPlaneConverter(db).ParseValue(CVnString(number), a, 0, 1);
  // Starting from zero also rejects a parse that stores nothing; the caller's area is assigned
  // only on success.
  if (a == 0.0 || !std::isfinite(a)) return false;
  area = a;
  return true;
}
