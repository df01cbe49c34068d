#include "VnLinePE.h"

#include "DbLine.h"

OD_RX_DEFINE_MEMBERS(CVnLinePE, CVnEntityPE, "CVnLinePE")

VnDescriptionArray CVnLinePE::s_Names;

namespace {
using P = CVnLinePE;
using RO = CVnPropertyPEImpl;
const VnRow kRows[] = {
    {"General", "Thickness", CVnVariant::kUnspecified, nullptr, P::GetThickness, P::SetThickness, RO::IsReadOnlyFalse,
     L":/General/General_Thickness.png", nullptr, kVnRowVisibility4},
    {"Geometry", "Start X", CVnVariant::kDouble, CVnPropertyType::kCoordinateXGUID, P::GetStartX, P::SetStartX,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_StartX.png", nullptr, 0},
    {"Geometry", "Start Y", CVnVariant::kDouble, CVnPropertyType::kCoordinateYGUID, P::GetStartY, P::SetStartY,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_StartY.png", nullptr, 0},
    {"Geometry", "Start Z", CVnVariant::kDouble, CVnPropertyType::kCoordinateZGUID, P::GetStartZ, P::SetStartZ,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_StartZ.png", nullptr, 0},
    {"Geometry", "End X", CVnVariant::kDouble, CVnPropertyType::kCoordinateXGUID, P::GetEndX, P::SetEndX,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_EndX.png", nullptr, 0},
    {"Geometry", "End Y", CVnVariant::kDouble, CVnPropertyType::kCoordinateYGUID, P::GetEndY, P::SetEndY,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_EndY.png", nullptr, 0},
    {"Geometry", "End Z", CVnVariant::kDouble, CVnPropertyType::kCoordinateZGUID, P::GetEndZ, P::SetEndZ,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_EndZ.png", nullptr, 0},
    {"Geometry", "Delta X", CVnVariant::kDouble, CVnPropertyType::kCoordinateXGUID, P::GetDeltaX, nullptr,
     RO::IsReadOnlyTrue, L":/Geometry/Geometry_DeltaX.png", nullptr, 0},
    {"Geometry", "Delta Y", CVnVariant::kDouble, CVnPropertyType::kCoordinateYGUID, P::GetDeltaY, nullptr,
     RO::IsReadOnlyTrue, L":/Geometry/Geometry_DeltaY.png", nullptr, 0},
    {"Geometry", "Delta Z", CVnVariant::kDouble, CVnPropertyType::kCoordinateZGUID, P::GetDeltaZ, nullptr,
     RO::IsReadOnlyTrue, L":/Geometry/Geometry_DeltaZ.png", nullptr, 0},
    {"Geometry", "Length", CVnVariant::kUnspecified, nullptr, P::GetLength, nullptr, RO::IsReadOnlyTrue,
     L":/Geometry/Geometry_Length.png", nullptr, 0},
    {"Geometry", "Angle", CVnVariant::kDouble, CVnPropertyType::kOrientGUID, P::GetAngle, nullptr, RO::IsReadOnlyTrue,
     L":/Geometry/Geometry_Angle.png", nullptr, 0},
};

enum Axis { kX = 0, kY = 1, kZ = 2 };

// The end point minus the start point, both in the working plane.
OdGeVector3d planeDelta(const OdDbLine* line) {
  WorkingPlaneConverter wp(line->database());
  OdGePoint3d s = line->startPoint(), e = line->endPoint();
  wp.ToWorkingPlane(s);
  wp.ToWorkingPlane(e);
  return e - s;
}
}  // namespace

VnRowTable CVnLinePE::rows() {
  return vnRows(kRows);
}

CVnVariant CVnLinePE::GetThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbLine>(o, [](OdDbLine* l) { return CVnVariant(l->thickness(), true); });
}

int CVnLinePE::SetThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbLine>(o, v, CVnVariant::kDouble, [&](OdDbLine* l) {
    if (!vnIsFinite(v)) return kVnRefused;
    l->setThickness(v.GetDouble());
    return kVnApplied;
  });
}

#define VN_LINE_POINT_ACCESSORS(Name, Getter, Setter, Ax)                                                    \
  CVnVariant CVnLinePE::Get##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {               \
    return vnGet<OdDbLine>(o, [&](OdDbLine* l) { return vnWorkingPlaneOrdinate(l, l->Getter(), Ax); });      \
  }                                                                                                          \
  int CVnLinePE::Set##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) { \
    return vnSetWorkingPlaneOrdinate<OdDbLine>(o, v, Ax, &OdDbLine::Getter, &OdDbLine::Setter);              \
  }
VN_LINE_POINT_ACCESSORS(StartX, startPoint, setStartPoint, kX)
VN_LINE_POINT_ACCESSORS(StartY, startPoint, setStartPoint, kY)
VN_LINE_POINT_ACCESSORS(StartZ, startPoint, setStartPoint, kZ)
VN_LINE_POINT_ACCESSORS(EndX, endPoint, setEndPoint, kX)
VN_LINE_POINT_ACCESSORS(EndY, endPoint, setEndPoint, kY)
VN_LINE_POINT_ACCESSORS(EndZ, endPoint, setEndPoint, kZ)
#undef VN_LINE_POINT_ACCESSORS

CVnVariant CVnLinePE::GetDeltaX(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbLine>(o, [](OdDbLine* l) { return CVnVariant(planeDelta(l).x, true); });
}
CVnVariant CVnLinePE::GetDeltaY(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbLine>(o, [](OdDbLine* l) { return CVnVariant(planeDelta(l).y, true); });
}
CVnVariant CVnLinePE::GetDeltaZ(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbLine>(o, [](OdDbLine* l) { return CVnVariant(planeDelta(l).z, true); });
}

CVnVariant CVnLinePE::GetLength(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbLine>(o, [](OdDbLine* l) { return CVnVariant((l->endPoint() - l->startPoint()).length(), true); });
}

CVnVariant CVnLinePE::GetAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbLine>(o, [](OdDbLine* l) {
    OdGeVector3d d = planeDelta(l);
    return CVnVariant(vnPlanarAngle(d.x, d.y), true);
  });
}

void CVnLineInfo::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
  vnPrintBody<OdDbLine>(object, context, [](OdDbLine* line, VnPrintOut& out) {
    OdGePoint3d s = OdGePoint3d::kOrigin, e = OdGePoint3d::kOrigin;
    line->getStartPoint(s);
    line->getEndPoint(e);
    out.point("from point", s);
    out.point("to point", e);
    s = out.toOutput(s);
    e = out.toOutput(e);
    out.dist("Length", e.distanceTo(s));
    double dx = e.x - s.x, dy = e.y - s.y;
    if (out.inUcs()) out.dist("Length in CCS", OdGeVector2d(dx, dy).length());
    out.angle("Angle in XY Plane", vnPlanarAngle(dx, dy));
    out.dist("Delta X", dx);
    out.dist("Delta Y", dy);
    out.dist("Delta Z", e.z - s.z);
  });
}
