#pragma once
// Surfaces: the U and V isoline counts every surface carries, the base of the five procedural surface kinds, and
// the row kinds those kinds share (their fixed kind text, their sweep options); the header-only printer.
#include "DbSurface.h"
#include "module/VnEntityPE.h"

class CVnSurfacePE : public VnPropertyPE<CVnSurfacePE, CVnEntityPE, OdDbSurface> {
  OD_RX_DECLARE_MEMBERS(CVnSurfacePE);

 public:
  static constexpr const char* kClassKey = "Surface (Planar)";
  static VnRowTable rows();
};

class CVnSurfaceInfo : public CVnPrintObjectInfoPE {};

// "Surface type" (or another name) answering the kind's one text from "property_values", for any object.
template <const char* Name, const char* Text>
VnRow vnSurfaceTypeRow();
// One double of the sweep options, read whole and written back whole; any finite value is written.
template <class T, double (OdDbSweepOptions::*Get)() const, void (OdDbSweepOptions::*Set)(double),
          VnDouble K = VnDouble::kDistance>
VnRow vnSweepOptionRow(const char* name, const wchar_t* icon);

namespace vnsurface {
template <const char* Text>
CVnVariant fixedText(OdDbObject*, CVnPropertyDescription*, const CVnVariant&) {
  return CVnVariant(vnTr("property_values", Text));
}
template <class T, double (OdDbSweepOptions::*Get)() const, VnDouble K>
CVnVariant getOption(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* s) {
    OdDbSweepOptions options;
    s->getSweepOptions(options);
    return CVnVariant((options.*Get)(), K == VnDouble::kDistance);
  });
}
template <class T, void (OdDbSweepOptions::*Set)(double)>
int setOption(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* s) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    OdDbSweepOptions options;
    s->getSweepOptions(options);
    (options.*Set)(v.GetDouble());
    return vnResult(s->setSweepOptions(options));
  });
}
}  // namespace vnsurface

template <const char* Name, const char* Text>
VnRow vnSurfaceTypeRow() {
  return vnRow("Geometry", Name, vnsurface::fixedText<Text>, nullptr, L":/Geometry/Geometry_SurfaceType.png");
}

template <class T, double (OdDbSweepOptions::*Get)() const, void (OdDbSweepOptions::*Set)(double), VnDouble K>
VnRow vnSweepOptionRow(const char* name, const wchar_t* icon) {
  return vnRow("Geometry", name, vnsurface::getOption<T, Get, K>, vnsurface::setOption<T, Set>, icon);
}

inline constexpr char kVnSurfaceType[] = "Surface type";
