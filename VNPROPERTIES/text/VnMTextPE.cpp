#include "VnMTextPE.h"

#include <cmath>

#include "DbTextStyleTableRecord.h"
#include "VnDocument.h"
#include "VnMatchPropHelper.h"
#include "VnTextPE.h"

OD_RX_DEFINE_MEMBERS(CVnMTextPE, CVnEntityPE, "CVnMTextPE")

VnDescriptionArray CVnMTextPE::s_Names;

namespace {
using P = CVnMTextPE;
using RO = CVnPropertyPEImpl;
constexpr int kU = CVnVariant::kUnspecified;
constexpr int kD = CVnVariant::kDouble;
const VnRow kRows[] = {
    {"Text", "Contents", kU, nullptr, P::GetContents, P::SetContents, RO::IsReadOnlyFalse, L":/Text/Text_Contents.png",
     nullptr, 0},
    {"Text", "Style", kU, nullptr, P::GetStyle, P::SetStyle, RO::IsReadOnlyFalse, L":/Text/Text_TextStyle.png", nullptr,
     0},
    {"Text", "Justify", kU, nullptr, P::GetJustify, P::SetJustify, RO::IsReadOnlyFalse, L":/Text/Text_Justify.png",
     nullptr, 0},
    {"Text", "Direction", kU, nullptr, P::GetDirection, P::SetDirection, RO::IsReadOnlyFalse,
     L":/Text/Text_Direction.png", nullptr, 0},
    {"Text", "Width", kD, nullptr, P::GetWidth, P::SetWidth, RO::IsReadOnlyFalse, L":/Text/Text_Width.png", nullptr, 0},
    {"Text", "Text Height", kD, nullptr, P::GetTextHeight, P::SetTextHeight, RO::IsReadOnlyFalse,
     L":/Text/Text_Height.png", nullptr, 0},
    {"Text", "Rotation", kD, CVnPropertyType::kAngleGUID, P::GetRotation, P::SetRotation, P::IsRotationReadOnly,
     L":/Text/Text_Rotation.png", nullptr, 0},
    {"Text", "Background mask", kU, nullptr, P::GetBackgroundMask, P::SetBackgroundMask, RO::IsReadOnlyFalse,
     L":/Text/Text_BackgroundMask.png", nullptr, 0},
    {"Text", "Line space factor", kU, nullptr, P::GetLineSpaceFactor, P::SetLineSpaceFactor, RO::IsReadOnlyFalse,
     L":/Text/Text_LineSpaceFactor.png", nullptr, 0},
    {"Text", "Line space distance", kU, nullptr, P::GetLineSpaceDist, P::SetLineSpaceDist, RO::IsReadOnlyFalse,
     L":/Text/Text_LineSpaceDistance.png", nullptr, 0},
    {"Text", "Line space style", kU, nullptr, P::GetLineSpaceStyle, P::SetLineSpaceStyle, RO::IsReadOnlyFalse,
     L":/Text/Text_LineSpaceStyle.png", nullptr, 0},
    {"Geometry", "Position X", kD, CVnPropertyType::kCoordinateXGUID, P::GetPositionX, P::SetPositionX,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_CoordinateX.png", nullptr, 0},
    {"Geometry", "Position Y", kD, CVnPropertyType::kCoordinateYGUID, P::GetPositionY, P::SetPositionY,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_CoordinateY.png", nullptr, 0},
    {"Geometry", "Position Z", kD, CVnPropertyType::kCoordinateZGUID, P::GetPositionZ, P::SetPositionZ,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_CoordinateZ.png", nullptr, 0},
    vnMatchPropRow("MATCHPROP_Text", P::GetMATCHPROP_Text, P::SetMATCHPROP_Text),
};

const VnAnnotativeRename kRenames[] = {
    {"Text Height", "Model text height", L":/Text/Text_Height.png", L":/Text/Text_model_text_height.png"},
    {"Width", "Model defined width", L":/Text/Text_Width.png", L":/Text/Text_model_defined_width.png"},
};

// A value list: display keys in context "property_values" with their tags.
struct VnListEntry {
  const char* key;
  int tag;
};
const VnListEntry kJustify[] = {
    {"Top Left", 1},     {"Top Center", 2},  {"Top Right", 3},     {"Middle Left", 4},  {"Middle Center", 5},
    {"Middle Right", 6}, {"Bottom Left", 7}, {"Bottom Center", 8}, {"Bottom Right", 9},
};
const VnListEntry kDirection[] = {{"Horizontal", 1}, {"Vertical", 3}, {"ByStyle", 5}};
const VnListEntry kLineSpaceStyle[] = {{"At least", 1}, {"Exactly", 2}};

template <size_t N>
CVnVariant listOf(const VnListEntry (&entries)[N], int current) {
  CVnVariantCollection list;
  int index = 0;
  for (size_t i = 0; i < N; ++i) {
    list.Add(CVnVariant(vnTr("property_values", entries[i].key)), CVnVariant(entries[i].tag));
    if (entries[i].tag == current) index = static_cast<int>(i);
  }
  list.SetCurrentIndex(index);
  return CVnVariant(list);
}

template <size_t N>
bool listHolds(const VnListEntry (&entries)[N], int tag) {
  for (size_t i = 0; i < N; ++i)
    if (entries[i].tag == tag) return true;
  return false;
}

// The line-space distance is the text height times the factor times 5/3.
constexpr double kLineSpacing = 1.6666666666666667;
constexpr double kMinFactor = 0.25, kMaxFactor = 4.0;

// The rotation of an annotative text whose orientation follows the sheet is fixed.
bool rotationLocked(const OdDbObject* o) {
  bool follows = false;
  return o && CVnObjectAnnotationContext::IsAnnotative(o->objectId(), &follows) && follows;
}

// The angle of the working plane's X axis, counter-clockwise about its normal, from the world X axis (turned
// by pi when the plane looks down the world Z axis).
double workingPlaneAngle(const OdDbObject* o) {
  CVnDocument* doc = ACTIVE_DOCUMENT();
  // Without an active document the text's own drawing supplies the plane.
  OdGePlane plane = doc ? doc->GetWorkingPlaneManager()->GetWorkingPlane()
                        : WorkingPlaneManager(o ? o->database() : nullptr).GetWorkingPlane();
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  plane.getCoordSystem(origin, xAxis, yAxis);
  OdGeVector3d normal = xAxis.crossProduct(yAxis);
  OdGeVector3d reference = OdGeVector3d::kXAxis;
  if (normal.isEqualTo(OdGeVector3d(0, 0, -1))) reference.rotateBy(3.141592653589793, OdGeVector3d::kZAxis);
  return reference.angleTo(xAxis, normal);
}

int refuseSpacing() {
  GetVnSystemServices()->ShowMessageBox(vnTr("errors", "Invalid input"), vnTr("errors", "Error"), 0);
  return kVnRefused;
}

int setSpacingFactor(OdDbMText* t, double f) {
  // A NaN fails both comparisons.
  if (!(f >= kMinFactor && f <= kMaxFactor)) return refuseSpacing();
  t->setLineSpacingFactor(f);
  return kVnApplied;
}
}  // namespace

const VnAnnotativeRename* CVnMTextAnnotativeTraits::renames(size_t& n) {
  n = sizeof(kRenames) / sizeof(kRenames[0]);
  return kRenames;
}

VnRowTable CVnMTextPE::rows() {
  return vnRows(kRows);
}

void CVnMTextPE::GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) {
  addAnnotativeRows(object, container);
}

CVnVariant CVnMTextPE::GetContents(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return CVnVariant(CVnString(t->contents())); });
}

int CVnMTextPE::SetContents(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kString, [&](OdDbMText* t) {
    t->setContents(v.GetString().toOdString());
    return kVnApplied;
  });
}

CVnVariant CVnMTextPE::GetStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return CVnVariant(t->textStyle()); });
}

int CVnMTextPE::SetStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kObjectId, [&](OdDbMText* t) {
    // Only a text-style record can be the text's style; nothing is written for any other id.
    OdDbObjectPtr record = v.GetObjectId().openObject(OdDb::kForRead);
    if (OdDbTextStyleTableRecord::cast(record.get()).isNull()) return kVnRefused;
    t->setTextStyle(v.GetObjectId());
    updatePropetiesForTextStyleChange(o);
    return kVnApplied;
  });
}

CVnVariant CVnMTextPE::GetJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return listOf(kJustify, t->attachment()); });
}

int CVnMTextPE::SetJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kCollectionElement, [&](OdDbMText* t) {
    int tag = vnChosenTag(v);
    // The list offers 1 to 9; the text cannot hold another attachment.
    if (!listHolds(kJustify, tag)) return kVnRefused;
    OdGePoint3dArray box;
    t->getBoundingPoints(box);
    if (box.size() < 4) return kVnRefused;
    auto mid = [&](int a, int b) {
      return OdGePoint3d((box[a].x + box[b].x) * 0.5, (box[a].y + box[b].y) * 0.5, (box[a].z + box[b].z) * 0.5);
    };
    // The insertion point moves to the box point of the new attachment, so the text stays where it is.
    OdGePoint3d at;
    switch (tag) {
      case 1:
        at = box[0];
        break;
      case 2:
        at = mid(0, 1);
        break;
      case 3:
        at = box[1];
        break;
      case 4:
        at = mid(0, 2);
        break;
      case 5:
        at = mid(0, 3);
        break;
      case 6:
        at = mid(1, 3);
        break;
      case 7:
        at = box[2];
        break;
      case 8:
        at = mid(2, 3);
        break;
      default:
        at = box[3];
        break;
    }
    t->setLocation(at);
    t->setAttachment(static_cast<OdDbMText::AttachmentPoint>(tag));
    return kVnApplied;
  });
}

CVnVariant CVnMTextPE::GetDirection(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return listOf(kDirection, t->flowDirection()); });
}

int CVnMTextPE::SetDirection(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kCollectionElement, [&](OdDbMText* t) {
    int tag = vnChosenTag(v);
    if (!listHolds(kDirection, tag)) return kVnRefused;
    t->setFlowDirection(static_cast<OdDbMText::FlowDirection>(tag));
    return kVnApplied;
  });
}

CVnVariant CVnMTextPE::GetWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) {
    return CVnVariant(t->getColumnType() != OdDbMText::kNoColumns ? t->getColumnWidth() : t->width(), true);
  });
}

int CVnMTextPE::SetWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble, [&](OdDbMText* t) {
    if (!vnIsFinite(v)) return kVnRefused;
    // With columns the row is the column width; the gutter keeps its own.
    if (t->getColumnType() != OdDbMText::kNoColumns)
      t->setColumnWidth(v.GetDouble());
    else
      t->setWidth(v.GetDouble());
    return kVnApplied;
  });
}

CVnVariant CVnMTextPE::GetTextHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return CVnVariant(t->textHeight(), true); });
}

int CVnMTextPE::SetTextHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble, [&](OdDbMText*) {
    double h = v.GetDouble();
    if (!vnIsFinite(v) || vnNearZeroOrNaN(h)) return kVnRefused;
    return updatePropertiesForHeightChange(o, h) ? kVnApplied : kVnRefused;
  });
}

CVnVariant CVnMTextPE::GetRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [&](OdDbMText* t) {
    if (rotationLocked(t)) return CVnVariant(0.0, true);
    // Not brought back into [0, 2pi): the palette shows the difference as it is.
    return CVnVariant(vnPositiveAngle(t->rotation()) - workingPlaneAngle(t), true);
  });
}

int CVnMTextPE::SetRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble, [&](OdDbMText* t) {
    if (!vnIsFinite(v)) return kVnRefused;
    t->setRotation(v.GetDouble() + workingPlaneAngle(t));
    return kVnApplied;
  });
}

bool CVnMTextPE::IsRotationReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return rotationLocked(o);
}

CVnVariant CVnMTextPE::GetBackgroundMask(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return vnYesNoList(t->backgroundFillOn()); });
}

int CVnMTextPE::SetBackgroundMask(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // The fill colour, the use of the background colour and the border stay as stored.
  return vnSetYesNo(o, v, &OdDbMText::setBackgroundFill);
}

CVnVariant CVnMTextPE::GetLineSpaceFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return CVnVariant(t->lineSpacingFactor(), true); });
}

int CVnMTextPE::SetLineSpaceFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble, [&](OdDbMText* t) { return setSpacingFactor(t, v.GetDouble()); });
}

CVnVariant CVnMTextPE::GetLineSpaceDist(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(
      o, [](OdDbMText* t) { return CVnVariant(t->textHeight() * t->lineSpacingFactor() * kLineSpacing, true); });
}

int CVnMTextPE::SetLineSpaceDist(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble, [&](OdDbMText* t) {
    // Without a text height no factor gives the distance.
    if (t->textHeight() == 0.0) return refuseSpacing();
    return setSpacingFactor(t, (v.GetDouble() / kLineSpacing) / t->textHeight());
  });
}

CVnVariant CVnMTextPE::GetLineSpaceStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return listOf(kLineSpaceStyle, t->lineSpacingStyle()); });
}

int CVnMTextPE::SetLineSpaceStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kCollectionElement, [&](OdDbMText* t) {
    int tag = vnChosenTag(v);
    if (!listHolds(kLineSpaceStyle, tag)) return kVnRefused;
    t->setLineSpacingStyle(static_cast<OdDb::LineSpacingStyle>(tag));
    return kVnApplied;
  });
}

#define VN_MTEXT_POINT_ACCESSORS(Name, Ax)                                                                    \
  CVnVariant CVnMTextPE::Get##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {               \
    return vnGet<OdDbMText>(o, [&](OdDbMText* t) { return vnWorkingPlaneOrdinate(t, t->location(), Ax); });   \
  }                                                                                                           \
  int CVnMTextPE::Set##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) { \
    return vnSetWorkingPlaneOrdinate<OdDbMText>(o, v, Ax, &OdDbMText::location, &OdDbMText::setLocation);     \
  }
VN_MTEXT_POINT_ACCESSORS(PositionX, 0)
VN_MTEXT_POINT_ACCESSORS(PositionY, 1)
VN_MTEXT_POINT_ACCESSORS(PositionZ, 2)
#undef VN_MTEXT_POINT_ACCESSORS

CVnVariant CVnMTextPE::GetMATCHPROP_Text(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return CVnVariant(t->objectId()); });
}

int CVnMTextPE::SetMATCHPROP_Text(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kObjectId, [&](OdDbMText* t) {
    OdDbObjectPtr source = v.GetObjectId().openObject(OdDb::kForRead, false);
    if (source.isNull()) return kVnRefused;
    // Any entity is a source; another kind of object raises the SDK's class error.
    OdDbEntityPtr from(source);
    CVnMatchPropHelper::matchTextProps(from, OdDbEntityPtr(t));
    return kVnApplied;
  });
}

// Printer.

namespace {
const char* attachmentName(int a) {
  static const char* const kNames[] = {"TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft", "MiddleCenter",
                                       "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight"};
  return a >= 1 && a <= 9 ? kNames[a - 1] : "Unknown";
}

const char* flowName(int d) {
  static const char* const kNames[] = {"Left to Right", "Right to Left", "Top to Bottom", "Bottom to Top", "ByStyle"};
  return d >= 1 && d <= 5 ? kNames[d - 1] : "Unknown";
}
}  // namespace

CVnString CVnMTextInfo::GetClassName(OdDbObject*) {
  return CVnString(L"NOTE");
}

void CVnMTextInfo::PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  vnPrintAnnotationInfo(object, context);
}

void CVnMTextInfo::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
  // An object of another class gets the header only.
  if (OdDbMText::cast(object).isNull()) return;
  PrintAnnotationInfo(object, context);
  vnPrintBody<OdDbMText>(object, context, [object](OdDbMText* t, VnPrintOut& out) {
    out.point("Position", t->location());
    out.dist("Width", t->width());
    out.vector("Normal", t->normal());
    out.angle("Angle", t->rotation());
    // A style that cannot be opened, or is no text style, raises the SDK's error for the host to report.
    OdDbTextStyleTableRecordPtr style(t->textStyle().safeOpenObject(OdDb::kForRead, false));
    out.text("TextStyle", CVnString(style->getName()));
    if (vnIsAnnotative(object)) {
      out.dist("Sheet text height", vnSheetSize(t, t->textHeight()));
      out.dist("Model text height", t->textHeight());
    } else {
      out.dist("Text Height", t->textHeight());
    }
    // The factor, handed over as a distance.
    out.dist("Line Spacing", t->lineSpacingFactor());
    out.text("Attachment", vnTr("info_values", attachmentName(t->attachment())));
    out.text("Direction", vnTr("info_values", flowName(t->flowDirection())));
    out.text("Contents", CVnString(t->contents()));
  });
}
