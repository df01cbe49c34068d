#pragma once
// World coordinates to the drawing's working plane (its current user coordinate system) and back.
#include "DbDatabase.h"
#include "Ge.h"
#include "VnKernel.h"
#include "VnString.h"

class VN_KERNEL_API WorkingPlaneConverter {
 public:
  explicit WorkingPlaneConverter(const OdDbDatabase* db);
  // The converter of the drawing's present working plane, without building one each time: each thread keeps the
  // converters of the last few planes it was asked for, and a drawing whose plane has changed gets the new
  // plane's. A converter depends on the plane alone, so drawings never see each other's planes. The reference is
  // good until the thread asks for another plane; take a copy to keep one longer.
  static const WorkingPlaneConverter& ForDatabase(const OdDbDatabase* db);
  // Converts in place.
  void ToWorkingPlane(OdGePoint3d& p) const { p.transformBy(m_toPlane); }
  void FromWorkingPlane(OdGePoint3d& p) const { p.transformBy(m_fromPlane); }
  // Directions: rotation only.
  void ToWorkingPlane(OdGeVector3d& v) const { v.transformBy(m_toPlane); }
  void FromWorkingPlane(OdGeVector3d& v) const { v.transformBy(m_fromPlane); }
  const OdGeMatrix3d& worldToPlane() const { return m_toPlane; }
  const OdGeMatrix3d& planeToWorld() const { return m_fromPlane; }

  // A distance as text in a unit mode: 1 scientific, 2 decimal, 3 engineering, 4 architectural, 5 fractional, -1
  // the drawing's own ("lunits"). A precision of -1 takes the drawing's "luprec"; flags are unused (-1).
  CVnString FormatValue(double value, int mode, int precision, int flags) const;
  // Reads a distance typed in any of those forms (a number, feet and inches such as 2'-3 1/2", a fraction such as
  // 3 1/4) into value, in drawing units. Answers false, leaving value as it was, when the text holds no finite
  // number with nothing else around it. Mode and flags are unused (0 and 1 take the drawing's own forms).
  bool ParseValue(const CVnString& text, double& value, int mode, int flags) const;

 private:
  struct Cache;
  WorkingPlaneConverter() = default;
  WorkingPlaneConverter(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);

  // The drawing whose units FormatValue uses; none for a converter of a plane alone.
  const OdDbDatabase* m_db = nullptr;
  OdGeMatrix3d m_toPlane, m_fromPlane;
};

// The transform from world coordinates to the working plane of a database.
VN_KERNEL_API OdGeMatrix3d vnWorldToWorkingPlane(const OdDbDatabase* db);
