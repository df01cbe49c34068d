#include "VnPointPE.h"

OD_RX_DEFINE_MEMBERS(CVnPointPE, CVnEntityPE, "CVnPointPE")

VnDescriptionArray CVnPointPE::s_Names;

namespace {
using P = CVnPointPE;
using RO = CVnPropertyPEImpl;
const VnRow kRows[] = {
    {"General", "Thickness", CVnVariant::kDouble, nullptr, P::GetThickness, P::SetThickness, RO::IsReadOnlyFalse,
     L":/General/General_Thickness.png", nullptr, kVnRowVisibility4},
    {"Geometry", "Position X", CVnVariant::kDouble, CVnPropertyType::kCoordinateXGUID, P::GetPositionX, P::SetPositionX,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_CoordinateX.png", nullptr, 0},
    {"Geometry", "Position Y", CVnVariant::kDouble, CVnPropertyType::kCoordinateYGUID, P::GetPositionY, P::SetPositionY,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_CoordinateY.png", nullptr, 0},
    {"Geometry", "Position Z", CVnVariant::kDouble, CVnPropertyType::kCoordinateZGUID, P::GetPositionZ, P::SetPositionZ,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_CoordinateZ.png", nullptr, 0},
};
}  // namespace

VnRowTable CVnPointPE::rows() {
  return vnRows(kRows);
}

CVnVariant CVnPointPE::GetThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbPoint>(o, [](OdDbPoint* p) { return CVnVariant(p->thickness(), true); });
}

int CVnPointPE::SetThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbPoint>(o, v, CVnVariant::kDouble, [&](OdDbPoint* p) {
    if (!vnIsFinite(v)) return kVnRefused;
    p->setThickness(v.GetDouble());
    return kVnApplied;
  });
}

#define VN_POINT_POSITION_ACCESSORS(Name, Ax)                                                                 \
  CVnVariant CVnPointPE::Get##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {               \
    return vnGet<OdDbPoint>(o, [&](OdDbPoint* p) { return vnWorkingPlaneOrdinate(p, p->position(), Ax); });   \
  }                                                                                                           \
  int CVnPointPE::Set##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) { \
    return vnSetWorkingPlaneOrdinate<OdDbPoint>(o, v, Ax, &OdDbPoint::position, &OdDbPoint::setPosition);     \
  }
VN_POINT_POSITION_ACCESSORS(PositionX, 0)
VN_POINT_POSITION_ACCESSORS(PositionY, 1)
VN_POINT_POSITION_ACCESSORS(PositionZ, 2)
#undef VN_POINT_POSITION_ACCESSORS

void CVnPointInfo::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
  vnPrintBody<OdDbPoint>(object, context, [](OdDbPoint* point, VnPrintOut& out) {
    out.point("Position", point->position());
    OdGeVector3d v = out.toOutput(point->position().asVector());
    out.angle("Angle of X Axis", OdGeVector2d(v.x, v.y).angle());
  });
}
