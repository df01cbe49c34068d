#include "VnTextPE.h"

#include <cmath>

#include "DbTextStyleTableRecord.h"
#include "VnFieldHelper.h"
#include "VnMatchPropHelper.h"
#include "VnTextJustify.h"

OD_RX_DEFINE_MEMBERS(CVnTextPE, CVnEntityPE, "CVnTextPE")

VnDescriptionArray CVnTextPE::s_Names;

namespace {
using P = CVnTextPE;
using RO = CVnPropertyPEImpl;
constexpr int kU = CVnVariant::kUnspecified;
constexpr int kD = CVnVariant::kDouble;
const VnRow kRows[] = {
    {"General", "Thickness", kU, nullptr, P::GetThickness, P::SetThickness, RO::IsReadOnlyFalse,
     L":/General/General_Thickness.png", nullptr, kVnRowVisibility4},
    {"Text", "Contents", kU, nullptr, P::GetContents, P::SetContents, RO::IsReadOnlyFalse,
     L":/Text/Text_ContentsSimple.png", nullptr, 0},
    {"Text", "TextStyle", kU, nullptr, P::GetStyle, P::SetStyle, RO::IsReadOnlyFalse, L":/Text/Text_TextStyle.png",
     nullptr, 0},
    {"Text", "Justify", kU, nullptr, P::GetJustify, P::SetJustify, RO::IsReadOnlyFalse, L":/Text/Text_Justify.png",
     nullptr, 0},
    {"Text", "Height", kU, nullptr, P::GetHeight, P::SetHeight, RO::IsReadOnlyFalse, L":/Text/Text_Height.png", nullptr,
     0},
    {"Text", "Rotation", kD, CVnPropertyType::kAngleGUID, P::GetRotation, P::SetRotation, P::IsRotationReadOnly,
     L":/Text/Text_Rotation.png", nullptr, 0},
    {"Text", "Spacing", kU, nullptr, P::GetWidthFactor, P::SetWidthFactor, RO::IsReadOnlyFalse,
     L":/Text/Text_WidthFactor.png", nullptr, 0},
    {"Text", "Angle", kD, CVnPropertyType::kAngleGUID, P::GetObliquing, P::SetObliquing, RO::IsReadOnlyFalse,
     L":/Text/Text_Obliquing.png", nullptr, 0},
    {"Text", "Text alignment X", kU, nullptr, P::GetTextAligmentX, P::SetTextAligmentX, P::IsTextAligmentXReadOnly,
     L":/Text/Text_TextAlignmentX.png", nullptr, 0},
    {"Text", "Text alignment Y", kU, nullptr, P::GetTextAligmentY, P::SetTextAligmentY, P::IsTextAligmentYReadOnly,
     L":/Text/Text_TextAlignmentY.png", nullptr, 0},
    {"Text", "Text alignment Z", kU, nullptr, P::GetTextAligmentZ, P::SetTextAligmentZ, P::IsTextAligmentZReadOnly,
     L":/Text/Text_TextAlignmentZ.png", nullptr, 0},
    {"Geometry", "Position X", kD, CVnPropertyType::kCoordinateXGUID, P::GetPositionX, P::SetPositionX,
     P::IsPositionXReadOnly, L":/Geometry/Geometry_CoordinateX.png", nullptr, 0},
    {"Geometry", "Position Y", kD, CVnPropertyType::kCoordinateYGUID, P::GetPositionY, P::SetPositionY,
     P::IsPositionYReadOnly, L":/Geometry/Geometry_CoordinateY.png", nullptr, 0},
    {"Geometry", "Position Z", kD, CVnPropertyType::kCoordinateZGUID, P::GetPositionZ, P::SetPositionZ,
     P::IsPositionZReadOnly, L":/Geometry/Geometry_CoordinateZ.png", nullptr, 0},
    {"Misc", "UpsideDown", kU, nullptr, P::GetUpsideDown, P::SetUpsideDown, P::IsUpsideDownReadOnly,
     L":/Misc/Misc_UpsideDown.png", nullptr, 0},
    {"Misc", "Backward", kU, nullptr, P::GetBackward, P::SetBackward, P::IsBackwardReadOnly,
     L":/Misc/Misc_Backward.png", nullptr, 0},
    vnMatchPropRow("MATCHPROP_Text", P::GetMATCHPROP_Text, P::SetMATCHPROP_Text),
};

const VnAnnotativeRename kRenames[] = {
    {"Height", "Model text height", L":/Text/Text_Height.png", L":/Text/Text_model_text_height.png"},
};

// The rotation of an annotative text whose orientation follows the sheet is fixed.
bool rotationLocked(const OdDbText* t) {
  bool follows = false;
  return CVnObjectAnnotationContext::IsAnnotative(t->objectId(), &follows) && follows;
}

OdDbTextStyleTableRecordPtr styleOf(const OdDbText* t) {
  OdDbObjectPtr o = t->textStyle().openObject(OdDb::kForRead);
  return OdDbTextStyleTableRecord::cast(o.get());
}

// "UpsideDown" and "Backward": the style's flag wins over the text's own.
CVnVariant styleFlagList(OdDbObject* o, bool (OdDbTextStyleTableRecord::*styleFlag)() const,
                         bool (OdDbText::*textFlag)() const) {
  return vnGet<OdDbText>(o, [&](OdDbText* t) {
    OdDbTextStyleTableRecordPtr style = styleOf(t);
    if (style.isNull()) {
      CVnVariantCollection list = vnYesNoList(false).GetCollection();
      list.SetCurrentIndex(CVnVariantCollection().GetCurrentIndex());
      return CVnVariant(list);
    }
    return vnYesNoList((style.get()->*styleFlag)() || (t->*textFlag)());
  });
}

bool styleFlagReadOnly(OdDbObject* o, bool (OdDbTextStyleTableRecord::*styleFlag)() const) {
  OdDbTextPtr t = OdDbText::cast(o);
  if (t.isNull()) return false;
  OdDbTextStyleTableRecordPtr style = styleOf(t.get());
  return !style.isNull() && (style.get()->*styleFlag)();
}
}  // namespace

const VnAnnotativeRename* CVnTextAnnotativeTraits::renames(size_t& n) {
  n = sizeof(kRenames) / sizeof(kRenames[0]);
  return kRenames;
}

VnRowTable CVnTextPE::rows() {
  return vnRows(kRows);
}

void CVnTextPE::GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) {
  addAnnotativeRows(object, container);
}

CVnVariant CVnTextPE::GetThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return CVnVariant(t->thickness(), true); });
}

int CVnTextPE::SetThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kDouble, [&](OdDbText* t) {
    if (!vnIsFinite(v)) return kVnRefused;
    t->setThickness(v.GetDouble());
    return kVnApplied;
  });
}

CVnVariant CVnTextPE::GetContents(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return CVnVariant(CVnString(t->textString())); });
}

int CVnTextPE::SetContents(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kString, [&](OdDbText* t) {
    if (v.GetString().toOdString() == t->textString()) return kVnApplied;
    OdDbTextPtr text(t);
    CVnFieldHelper::setFieldsFromString(text, v.GetString());
    return kVnApplied;
  });
}

CVnVariant CVnTextPE::GetStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return CVnVariant(t->textStyle()); });
}

int CVnTextPE::SetStyle(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
  return vnSet<OdDbText>(o, v, CVnVariant::kObjectId, [&](OdDbText* t) {
    // Only a text-style record can be the text's style; nothing is written for any other id.
    OdDbObjectPtr record = v.GetObjectId().openObject(OdDb::kForRead);
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(record.get());
    if (style.isNull()) return kVnRefused;
    t->setTextStyle(v.GetObjectId());
    SetObliquing(o, d, CVnVariant(style->obliquingAngle(), true), x);
    SetWidthFactor(o, d, CVnVariant(style->xScale(), true), x);
    t->mirrorInY(style->isUpsideDown());
    t->mirrorInX(style->isBackwards());
    updatePropetiesForTextStyleChange(o);
    return kVnApplied;
  });
}

CVnVariant CVnTextPE::GetHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return CVnVariant(t->height(), true); });
}

int CVnTextPE::SetHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kDouble, [&](OdDbText* t) {
    double h = v.GetDouble();
    if (std::isinf(h)) return kVnRefused;
    if (vnNearZeroOrNaN(h)) h = t->height();
    return updatePropertiesForHeightChange(o, h) ? kVnApplied : kVnRefused;
  });
}

CVnVariant CVnTextPE::GetRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(
      o, [](OdDbText* t) { return CVnVariant(rotationLocked(t) ? 0.0 : vnPositiveAngle(t->rotation()), true); });
}

int CVnTextPE::SetRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kDouble, [&](OdDbText* t) {
    if (!vnIsFinite(v)) return kVnRefused;
    t->setRotation(v.GetDouble());
    return kVnApplied;
  });
}

CVnVariant CVnTextPE::GetWidthFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return CVnVariant(t->widthFactor(), true); });
}

int CVnTextPE::SetWidthFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kDouble, [&](OdDbText* t) {
    double f = v.GetDouble();
    if (vnNearZeroOrNaN(f)) f = t->widthFactor();
    // A text cannot be squeezed below nothing or stretched without end.
    if (f < 0.0 || std::isinf(f)) return kVnRefused;
    t->setWidthFactor(f);
    return kVnApplied;
  });
}

CVnVariant CVnTextPE::GetObliquing(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return CVnVariant(vnPositiveAngle(t->oblique()), true); });
}

int CVnTextPE::SetObliquing(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kDouble, [&](OdDbText* t) {
    if (!vnIsFinite(v)) return kVnRefused;
    t->setOblique(v.GetDouble());
    return kVnApplied;
  });
}

#define VN_TEXT_POINT_ACCESSORS(Name, Getter, Setter, Ax)                                                    \
  CVnVariant CVnTextPE::Get##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {               \
    return vnGet<OdDbText>(o, [&](OdDbText* t) { return vnWorkingPlaneOrdinate(t, t->Getter(), Ax); });      \
  }                                                                                                          \
  int CVnTextPE::Set##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) { \
    return vnSetWorkingPlaneOrdinate<OdDbText>(o, v, Ax, &OdDbText::Getter, &OdDbText::Setter);              \
  }
VN_TEXT_POINT_ACCESSORS(TextAligmentX, alignmentPoint, setAlignmentPoint, 0)
VN_TEXT_POINT_ACCESSORS(TextAligmentY, alignmentPoint, setAlignmentPoint, 1)
VN_TEXT_POINT_ACCESSORS(TextAligmentZ, alignmentPoint, setAlignmentPoint, 2)
VN_TEXT_POINT_ACCESSORS(PositionX, position, setPosition, 0)
VN_TEXT_POINT_ACCESSORS(PositionY, position, setPosition, 1)
VN_TEXT_POINT_ACCESSORS(PositionZ, position, setPosition, 2)
#undef VN_TEXT_POINT_ACCESSORS

CVnVariant CVnTextPE::GetUpsideDown(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return styleFlagList(o, &OdDbTextStyleTableRecord::isUpsideDown, &OdDbText::isMirroredInY);
}

int CVnTextPE::SetUpsideDown(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSetYesNo(o, v, &OdDbText::mirrorInY);
}

CVnVariant CVnTextPE::GetBackward(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return styleFlagList(o, &OdDbTextStyleTableRecord::isBackwards, &OdDbText::isMirroredInX);
}

int CVnTextPE::SetBackward(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSetYesNo(o, v, &OdDbText::mirrorInX);
}

CVnVariant CVnTextPE::GetMATCHPROP_Text(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return CVnVariant(t->objectId()); });
}

int CVnTextPE::SetMATCHPROP_Text(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kObjectId, [&](OdDbText* t) {
    OdDbObjectPtr source = v.GetObjectId().openObject(OdDb::kForRead);
    if (source.isNull()) return kVnRefused;
    // Any entity is a source; another kind of object raises the SDK's class error.
    OdDbEntityPtr from(source);
    CVnMatchPropHelper::matchTextProps(from, OdDbEntityPtr(t));
    return kVnApplied;
  });
}

bool CVnTextPE::IsRotationReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  OdDbTextPtr t = OdDbText::cast(o);
  if (t.isNull()) return false;
  int current = GetJustify(o, d, CVnVariant()).GetCollection().GetCurrentIndex();
  return current == kVnJustifyAligned || current == kVnJustifyFit || rotationLocked(t.get());
}

bool CVnTextPE::IsTextAligmentXReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbTextPtr t = OdDbText::cast(o);
  return !t.isNull() && vnAlignmentPointUnused(t.get());
}
bool CVnTextPE::IsTextAligmentYReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  return IsTextAligmentXReadOnly(o, d);
}
bool CVnTextPE::IsTextAligmentZReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  return IsTextAligmentXReadOnly(o, d);
}

bool CVnTextPE::IsPositionXReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbTextPtr t = OdDbText::cast(o);
  return !t.isNull() && vnPositionAnchored(t.get());
}
bool CVnTextPE::IsPositionYReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  return IsPositionXReadOnly(o, d);
}
bool CVnTextPE::IsPositionZReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  return IsPositionXReadOnly(o, d);
}

bool CVnTextPE::IsUpsideDownReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return styleFlagReadOnly(o, &OdDbTextStyleTableRecord::isUpsideDown);
}
bool CVnTextPE::IsBackwardReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return styleFlagReadOnly(o, &OdDbTextStyleTableRecord::isBackwards);
}

// Justification.

CVnVariant CVnTextPE::GetJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return vnJustifyList(t->horizontalMode(), t->verticalMode()); });
}

int CVnTextPE::SetJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kCollectionElement,
                         [&](OdDbText* t) { return vnWriteJustify(t, vnChosenTag(v), nullptr); });
}

// Printer.

void vnPrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  VnPrintOut out(context);
  if (vnIsAnnotative(object)) {
    out.text("Annotative", vnTr("property_values", "Yes"));
    out.text("Annotative Scale", CVnObjectAnnotationContext(object->objectId()).GetCurrentScale());
  } else {
    out.text("Annotative", vnTr("property_values", "No"));
  }
}

CVnString CVnTextInfo::GetClassName(OdDbObject*) {
  return CVnString(L"SIMPLENOTE");
}

void CVnTextInfo::PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  vnPrintAnnotationInfo(object, context);
}

void CVnTextInfo::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
  // An object of another class gets the header only.
  if (OdDbText::cast(object).isNull()) return;
  PrintAnnotationInfo(object, context);
  vnPrintBody<OdDbText>(object, context, [object](OdDbText* t, VnPrintOut& out) {
    OdDbObjectPtr record = t->textStyle().openObject(OdDb::kForRead, false);
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(record.get());
    if (style.isNull()) return;
    out.text("TextStyle", CVnString(style->getName()));
    OdString typeface;
    bool bold = false, italic = false;
    int charset = 0, pitch = 0;
    style->font(typeface, bold, italic, charset, pitch);
    out.text("Typeface", CVnString(typeface));
    out.text("Font file", CVnString(style->fileName()));
    out.point("Start point", t->position());
    if (vnIsAnnotative(object)) {
      out.dist("Sheet text height", vnSheetSize(t, t->height()));
      out.dist("Model text height", t->height());
    } else {
      out.dist("height", t->height());
    }
    out.text("text", CVnString(t->textString()));
    out.angle("rotation angle", t->rotation());
    out.scale("width scale", t->widthFactor());
    out.angle("obliquing angle", t->oblique());
  });
}
