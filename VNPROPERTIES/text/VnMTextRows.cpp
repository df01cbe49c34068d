/*
 * Converts between a multiline text's line-spacing factor and its line-space distance, and
 * measures how far the working plane is turned. The distance is derived, not stored: it is
 * computed from height and factor when read, and turned back into a factor when written. Both
 * setters end in the same range check, so a distance is bound by the factor's limits.
 */
#include "text/VnMTextRows.h"

#include "VnDocument.h"

namespace {
const VnChoice kDirectionEntries[] = {{"Horizontal", 1}, {"Vertical", 3}, {"ByStyle", 5}};
const VnChoice kLineSpaceStyleEntries[] = {{"At least", 1}, {"Exactly", 2}};

constexpr double kLineSpacing = 1.6666666666666667;
constexpr double kMinFactor = 0.25, kMaxFactor = 4.0;
}  // namespace

const VnChoiceList kVnMTextDirection = vnChoices(kDirectionEntries);
const VnChoiceList kVnLineSpaceStyle = vnChoices(kLineSpaceStyleEntries);

double vnWorkingPlaneAngle(const OdDbObject* o) {
  CVnDocument* doc = ACTIVE_DOCUMENT();
  // Without an active document the object's own drawing supplies the plane.
  OdGePlane plane = doc ? doc->GetWorkingPlaneManager()->GetWorkingPlane()
                        : WorkingPlaneManager(o ? o->database() : nullptr).GetWorkingPlane();
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  plane.getCoordSystem(origin, xAxis, yAxis);
  OdGeVector3d normal = xAxis.crossProduct(yAxis);
  OdGeVector3d reference = OdGeVector3d::kXAxis;
  // With this normal the angle counts from world -X, so a plane whose X axis is world X gives pi,
  // not 0.
  if (normal.isEqualTo(OdGeVector3d(0, 0, -1))) reference.rotateBy(OdaPI, OdGeVector3d::kZAxis);
  return reference.angleTo(xAxis, normal);
}

double vnLineSpaceDistance(const OdDbMText* t) {
  return t->textHeight() * t->lineSpacingFactor() * kLineSpacing;
}

int vnSetLineSpacingFactor(OdDbMText* t, double f) {
  // A NaN fails both comparisons.
  if (!(f >= kMinFactor && f <= kMaxFactor)) return vnRefuse(&kVnInvalidInput);
  t->setLineSpacingFactor(f);
  return kVnSetOk;
}

int vnSetLineSpaceDistance(OdDbMText* t, double distance) {
  // Without a text height no factor gives the distance.
  if (t->textHeight() == 0.0) return vnRefuse(&kVnInvalidInput);
  // At height 3 a distance of 5 gives 5 / (5/3) / 3 = factor 1.
  return vnSetLineSpacingFactor(t, (distance / kLineSpacing) / t->textHeight());
}
