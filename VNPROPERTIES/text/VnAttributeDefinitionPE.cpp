#include "VnAttributeDefinitionPE.h"

#include <cmath>

#include "DbAttributeDefinition.h"
#include "DbTextStyleTableRecord.h"
#include "VnDbExtension.h"
#include "VnFieldHelper.h"
#include "VnTextJustify.h"
#include "VnTextPE.h"

OD_RX_DEFINE_MEMBERS(CVnAttributeDefinitionPE, CVnEntityPE, "CVnAttributeDefinitionPE")

VnDescriptionArray CVnAttributeDefinitionPE::s_Names;

namespace {
using P = CVnAttributeDefinitionPE;
using RO = CVnPropertyPEImpl;
using Att = OdDbAttributeDefinition;
constexpr int kU = CVnVariant::kUnspecified;
constexpr int kD = CVnVariant::kDouble;
const VnRow kRows[] = {
    {"General", "Thickness", kU, nullptr, P::GetThickness, P::SetThickness, RO::IsReadOnlyFalse,
     L":/General/General_Thickness.png", nullptr, kVnRowVisibility4},
    {"Text", "Tag", kU, nullptr, P::GetTag, P::SetTag, RO::IsReadOnlyFalse, L":/Text/Text_Tag.png", nullptr, 0},
    {"Text", "Prompt", kU, nullptr, P::GetPrompt, P::SetPrompt, RO::IsReadOnlyFalse, L":/Text/Text_Prompt.png", nullptr,
     0},
    {"Text", "Value", kU, nullptr, P::GetValue, P::SetValue, RO::IsReadOnlyFalse, L":/Text/Text_ContentsSimple.png",
     nullptr, 0},
    {"Text", "TextStyle", kU, nullptr, P::GetStyle, P::SetStyle, RO::IsReadOnlyFalse, L":/Text/Text_TextStyle.png",
     nullptr, 0},
    {"Text", "Height", kU, nullptr, P::GetHeight, P::SetHeight, RO::IsReadOnlyFalse, L":/Text/Text_Height.png", nullptr,
     0},
    {"Text", "Rotation", kD, CVnPropertyType::kAngleGUID, P::GetRotation, P::SetRotation, P::IsRotationReadOnly,
     L":/Text/Text_Rotation.png", nullptr, 0},
    {"Text", "Text alignment X", kU, nullptr, P::GetTextAligmentX, P::SetTextAligmentX, P::IsTextAligmentXReadOnly,
     L":/Text/Text_TextAlignmentX.png", nullptr, 0},
    {"Text", "Text alignment Y", kU, nullptr, P::GetTextAligmentY, P::SetTextAligmentY, P::IsTextAligmentYReadOnly,
     L":/Text/Text_TextAlignmentY.png", nullptr, 0},
    {"Text", "Text alignment Z", kU, nullptr, P::GetTextAligmentZ, P::SetTextAligmentZ, P::IsTextAligmentZReadOnly,
     L":/Text/Text_TextAlignmentZ.png", nullptr, 0},
    {"Geometry", "Position X", kU, nullptr, P::GetPositionX, P::SetPositionX, P::IsPositionXReadOnly,
     L":/Geometry/Geometry_CoordinateX.png", nullptr, 0},
    {"Geometry", "Position Y", kU, nullptr, P::GetPositionY, P::SetPositionY, P::IsPositionYReadOnly,
     L":/Geometry/Geometry_CoordinateY.png", nullptr, 0},
    {"Geometry", "Position Z", kU, nullptr, P::GetPositionZ, P::SetPositionZ, P::IsPositionZReadOnly,
     L":/Geometry/Geometry_CoordinateZ.png", nullptr, 0},
    {"Misc", "Invisible", kU, nullptr, P::GetInvisible, P::SetInvisible, RO::IsReadOnlyFalse,
     L":/Misc/Misc_Invisible.png", nullptr, 0},
    {"Misc", "Constant", kU, nullptr, P::GetConstant, P::SetConstant, RO::IsReadOnlyFalse, L":/Misc/Misc_Constant.png",
     nullptr, 0},
    {"Misc", "Verify", kU, nullptr, P::GetVerify, P::SetVerify, RO::IsReadOnlyFalse, L":/Misc/Misc_Verify.png", nullptr,
     0},
    {"Misc", "Preset", kU, nullptr, P::GetPreset, P::SetPreset, RO::IsReadOnlyFalse, L":/Misc/Misc_Preset.png", nullptr,
     0},
    {"Misc", "Lock position", kU, nullptr, P::GetLockPosition, P::SetLockPosition, RO::IsReadOnlyFalse,
     L":/Misc/Misc_DisplayLocked.png", nullptr, 0},
};

// The seven rows made on every request; all share one accessor trio that dispatches by name.
struct DynamicRow {
  const char* key;
  const char* category;
  int type;
  const wchar_t* editor;
  const wchar_t* icon;
  VnGetMethod get;
  VnSetMethod set;
  VnIsReadOnlyMethod readOnly;
};
const DynamicRow kDynamicRows[] = {
    {"Justify", "Text", kU, nullptr, L":/Text/Text_Justify.png", P::GetDynamicPropertyJustify,
     P::SetDynamicPropertyJustify, P::IsDynamicPropertyJustifyReadOnly},
    {"Spacing", "Text", kD, nullptr, L":/Text/Text_Spacing.png", P::GetWidthFactor, P::SetWidthFactor,
     P::IsWidthFactorReadOnly},
    {"Angle", "Text", kD, CVnPropertyType::kAngleGUID, L":/Text/Text_Obliquing.png", P::GetObliquing, P::SetObliquing,
     P::IsObliquingReadOnly},
    {"UpsideDown", "Misc", kU, nullptr, L":/Misc/Misc_UpsideDown.png", P::GetUpsideDown, P::SetUpsideDown,
     P::IsUpsideDownReadOnly},
    {"Backward", "Misc", kU, nullptr, L":/Misc/Misc_Backward.png", P::GetBackward, P::SetBackward,
     P::IsBackwardReadOnly},
    {"Multilines", "Misc", kU, nullptr, L":/Misc/Misc_Multilines.png", P::GetMultilines, P::SetMultilines,
     P::IsMultilinesReadOnly},
    {"Width", "Text", kD, CVnPropertyType::kWidthGUID, L":/Text/Text_WidthFactor.png", P::GetMtextWidth,
     P::SetMtextWidth, P::IsMtextWidthReadOnly},
};

const DynamicRow* dynamicRowOf(const CVnPropertyDescription* d) {
  if (!d) return nullptr;
  CVnString name = d->GetName();
  for (const auto& r : kDynamicRows)
    if (name == vnTr("property_types", r.key)) return &r;
  return nullptr;
}

const VnAnnotativeRename kRenames[] = {
    {"Height", "Model text height", L":/Text/Text_Height.png", L":/Text/Text_model_text_height.png"},
};

// The multiline attachments 1 to 9 are the single-line rows 6 to 14 with the same display key.
constexpr int kFirstAttachmentRow = 5;

bool isMultiline(const OdDbObject* o) {
  OdDbAttributeDefinitionPtr a = Att::cast(o);
  return !a.isNull() && a->isMTextAttributeDefinition();
}

// The tag of a chosen list entry; false when the value is no entry with a 32-bit integer tag.
bool chosenTag(const CVnVariant& v, int& tag) {
  CVnVariant t = v.GetCollectionElement().GetTag();
  tag = t.GetInt32();
  return t.GetType() == CVnVariant::kInt32;
}

// A Yes/No row: tag 1 sets the flag, tag 0 clears it; any other tag is not a choice of the list.
int setFlag(OdDbObject* o, const CVnVariant& v, void (Att::*write)(bool)) {
  return vnSet<Att>(o, v, CVnVariant::kCollectionElement, [&](Att* a) {
    int tag = 0;
    if (!chosenTag(v, tag) || (tag != 0 && tag != 1)) return kVnRefused;
    (a->*write)(tag == 1);
    return kVnApplied;
  });
}

CVnVariant flagList(OdDbObject* o, bool (Att::*read)() const) {
  return vnGet<Att>(o, [&](Att* a) { return vnYesNoList((a->*read)()); });
}

CVnVariant multilineJustifyList(const Att* a) {
  CVnVariantCollection list;
  for (int tag = 1; tag <= 9; ++tag)
    list.Add(CVnVariant(vnTr("property_values", kVnTextJustify[tag + kFirstAttachmentRow].key)), CVnVariant(tag));
  // Without its multiline text the definition's own modes, which the Justify setter writes, tell the attachment.
  int current = 0;
  OdDbMTextPtr mtext = a->getMTextAttributeDefinition();
  if (!mtext.isNull()) {
    int attachment = mtext->attachment();
    if (attachment >= 1 && attachment <= 9) current = attachment - 1;
  } else {
    int single = vnJustifyTag(a->horizontalMode(), a->verticalMode());
    if (single > kFirstAttachmentRow) current = single - kFirstAttachmentRow - 1;
  }
  list.SetCurrentIndex(current);
  return CVnVariant(list);
}

// The attachment (1 to 9) a chosen entry stands for, or 0. Entries of either list carry the display key, so the
// single-line tags 6 to 14 find their attachment through it; the six single-line-only keys have none.
int attachmentOf(const CVnVariant& v) {
  CVnVariantCollectionElement e = v.GetCollectionElement();
  CVnString text = e.GetValue().GetString();
  for (int row = 0; row < 15; ++row)
    if (text == vnTr("property_values", kVnTextJustify[row].key))
      return row > kFirstAttachmentRow ? row - kFirstAttachmentRow : 0;
  int tag = 0;
  if (chosenTag(v, tag) && tag >= 1 && tag <= 9) return tag;
  return 0;
}
}  // namespace

const VnAnnotativeRename* CVnAttributeDefinitionAnnotativeTraits::renames(size_t& n) {
  n = sizeof(kRenames) / sizeof(kRenames[0]);
  return kRenames;
}

VnRowTable CVnAttributeDefinitionPE::rows() {
  return vnRows(kRows);
}

void CVnAttributeDefinitionPE::GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) {
  if (!container) return;
  for (const auto& r : kDynamicRows) {
    auto* d = new CVnPropertyDescriptionImpl();
    d->SetName(vnTr("property_types", r.key));
    d->SetType(CVnPropertyTypeImpl(r.type, CVnString(r.editor ? r.editor : L"")));
    d->SetIcon(CVnString(r.icon));
    d->SetDarkIcon(vnSvgIconPath(r.icon));
    d->SetLightIcon(CVnString());
    d->SetCategory(vnTr("property_groups", r.category));
    d->SetIsDynamic(true);
    d->PutGetMethod(GetDynamicPropertyAttMultilines);
    d->PutSetMethod(SetDynamicPropertyAttMultilines);
    d->PutIsReadOnlyMethod(IsDynamicPropertyAttMultilinesReadOnly);
    container->AddDynamic(d);
  }
  GetAnnotativeScalingPropertyNamesDynamic(object, container);
}

void CVnAttributeDefinitionPE::GetAnnotativeScalingPropertyNamesDynamic(OdDbObject* object,
                                                                        CVnPropertiesContainerImpl* container) {
  addAnnotativeRows(object, container);
}

// Static rows.

CVnVariant CVnAttributeDefinitionPE::GetThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(a->thickness(), true); });
}

int CVnAttributeDefinitionPE::SetThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                           const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att* a) {
    if (!vnIsFinite(v)) return kVnRefused;
    a->setThickness(v.GetDouble());
    return kVnApplied;
  });
}

CVnVariant CVnAttributeDefinitionPE::GetTag(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(CVnString(a->tag())); });
}

int CVnAttributeDefinitionPE::SetTag(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kString, [&](Att* a) {
    // A tag is one word; only the blank separates words here.
    CVnString tag = v.GetString();
    if (tag.str().find(L' ') != std::wstring::npos || tag.isEmpty()) return kVnRefused;
    a->setTag(tag.makeUpper().toOdString());
    return kVnApplied;
  });
}

CVnVariant CVnAttributeDefinitionPE::GetPrompt(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(CVnString(a->prompt())); });
}

int CVnAttributeDefinitionPE::SetPrompt(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                        const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kString, [&](Att* a) {
    a->setPrompt(v.GetString().toOdString());
    return kVnApplied;
  });
}

CVnVariant CVnAttributeDefinitionPE::GetValue(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(CVnString(a->textString())); });
}

int CVnAttributeDefinitionPE::SetValue(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kString, [&](Att* a) {
    OdDbAttributeDefinitionPtr attdef(a);
    CVnFieldHelper::setFieldsFromString(attdef, v.GetString());
    return kVnApplied;
  });
}

CVnVariant CVnAttributeDefinitionPE::GetStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(a->textStyle()); });
}

int CVnAttributeDefinitionPE::SetStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kObjectId, [&](Att* a) {
    // Only a text-style record can be the definition's style.
    OdDbObjectPtr record = v.GetObjectId().openObject(OdDb::kForRead);
    if (OdDbTextStyleTableRecord::cast(record.get()).isNull()) return kVnRefused;
    record.release();
    a->setTextStyle(v.GetObjectId());
    updatePropetiesForTextStyleChange(o);
    return kVnApplied;
  });
}

CVnVariant CVnAttributeDefinitionPE::GetHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(a->height(), true); });
}

int CVnAttributeDefinitionPE::SetHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                        const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att*) {
    double h = v.GetDouble();
    if (vnNearZeroOrNaN(h) || std::isinf(h)) return kVnRefused;
    return updatePropertiesForHeightChange(o, h) ? kVnApplied : kVnRefused;
  });
}

CVnVariant CVnAttributeDefinitionPE::GetRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(vnPositiveAngle(a->rotation()), true); });
}

int CVnAttributeDefinitionPE::SetRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                          const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att* a) {
    if (!vnIsFinite(v)) return kVnRefused;
    a->setRotation(v.GetDouble());
    return kVnApplied;
  });
}

#define VN_ATTDEF_POINT_ACCESSORS(Name, Getter, Setter, Ax)                                                   \
  CVnVariant CVnAttributeDefinitionPE::Get##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) { \
    return vnGet<Att>(o, [&](Att* a) { return vnWorkingPlaneOrdinate(a, a->Getter(), Ax); });                 \
  }                                                                                                           \
  int CVnAttributeDefinitionPE::Set##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,        \
                                          const CVnVariant&) {                                                \
    return vnSetWorkingPlaneOrdinate<Att>(o, v, Ax, &Att::Getter, &Att::Setter);                              \
  }
VN_ATTDEF_POINT_ACCESSORS(TextAligmentX, alignmentPoint, setAlignmentPoint, 0)
VN_ATTDEF_POINT_ACCESSORS(TextAligmentY, alignmentPoint, setAlignmentPoint, 1)
VN_ATTDEF_POINT_ACCESSORS(TextAligmentZ, alignmentPoint, setAlignmentPoint, 2)
VN_ATTDEF_POINT_ACCESSORS(PositionX, position, setPosition, 0)
VN_ATTDEF_POINT_ACCESSORS(PositionY, position, setPosition, 1)
VN_ATTDEF_POINT_ACCESSORS(PositionZ, position, setPosition, 2)
#undef VN_ATTDEF_POINT_ACCESSORS

#define VN_ATTDEF_FLAG_ACCESSORS(Name, Reader, Writer)                                                        \
  CVnVariant CVnAttributeDefinitionPE::Get##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) { \
    return flagList(o, &Att::Reader);                                                                         \
  }                                                                                                           \
  int CVnAttributeDefinitionPE::Set##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,        \
                                          const CVnVariant&) {                                                \
    return setFlag(o, v, &Att::Writer);                                                                       \
  }
VN_ATTDEF_FLAG_ACCESSORS(Invisible, isInvisible, setInvisible)
VN_ATTDEF_FLAG_ACCESSORS(Constant, isConstant, setConstant)
VN_ATTDEF_FLAG_ACCESSORS(Verify, isVerifiable, setVerifiable)
VN_ATTDEF_FLAG_ACCESSORS(Preset, isPreset, setPreset)
VN_ATTDEF_FLAG_ACCESSORS(LockPosition, lockPositionInBlock, setLockPositionInBlock)
#undef VN_ATTDEF_FLAG_ACCESSORS

bool CVnAttributeDefinitionPE::IsRotationReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  // A multiline text turns with any attachment; only a stretched single-line text takes its rotation from its
  // points.
  if (Att::cast(o).isNull() || isMultiline(o)) return false;
  CVnVariant list = GetDynamicPropertyJustify(o, d, CVnVariant());
  if (list.IsEmpty()) return false;
  int current = list.GetCollection().GetCurrentIndex();
  return current == kVnJustifyAligned || current == kVnJustifyFit;
}

bool CVnAttributeDefinitionPE::IsTextAligmentXReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbAttributeDefinitionPtr a = Att::cast(o);
  return !a.isNull() && vnAlignmentPointUnused(a.get());
}
bool CVnAttributeDefinitionPE::IsTextAligmentYReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  return IsTextAligmentXReadOnly(o, d);
}
bool CVnAttributeDefinitionPE::IsTextAligmentZReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  return IsTextAligmentXReadOnly(o, d);
}

bool CVnAttributeDefinitionPE::IsPositionXReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbAttributeDefinitionPtr a = Att::cast(o);
  return !a.isNull() && vnPositionAnchored(a.get());
}
bool CVnAttributeDefinitionPE::IsPositionYReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  return IsPositionXReadOnly(o, d);
}
bool CVnAttributeDefinitionPE::IsPositionZReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  return IsPositionXReadOnly(o, d);
}

// The dispatching trio of the seven dynamic rows.

CVnVariant CVnAttributeDefinitionPE::GetDynamicPropertyAttMultilines(OdDbObject* o, CVnPropertyDescription* d,
                                                                     const CVnVariant& x) {
  OdDbAttributeDefinitionPtr a = Att::cast(o);
  if (a.isNull() || !a->isReadEnabled()) return CVnVariant();
  const DynamicRow* r = dynamicRowOf(d);
  return r ? r->get(o, d, x) : CVnVariant();
}

int CVnAttributeDefinitionPE::SetDynamicPropertyAttMultilines(OdDbObject* o, CVnPropertyDescription* d,
                                                              const CVnVariant& v, const CVnVariant& x) {
  if (Att::cast(o).isNull()) return kVnRefused;
  const DynamicRow* r = dynamicRowOf(d);
  return r ? r->set(o, d, v, x) : kVnRefused;
}

bool CVnAttributeDefinitionPE::IsDynamicPropertyAttMultilinesReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  if (Att::cast(o).isNull()) return true;
  const DynamicRow* r = dynamicRowOf(d);
  return r ? r->readOnly(o, d) : false;
}

// The seven rows.

CVnVariant CVnAttributeDefinitionPE::GetDynamicPropertyJustify(OdDbObject* o, CVnPropertyDescription*,
                                                               const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) {
    if (a->isMTextAttributeDefinition()) return multilineJustifyList(a);
    return vnJustifyList(a->horizontalMode(), a->verticalMode());
  });
}

int CVnAttributeDefinitionPE::SetDynamicPropertyJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                                        const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kCollectionElement, [&](Att* a) {
    if (!a->isMTextAttributeDefinition()) {
      int tag = 0;
      if (!chosenTag(v, tag)) return kVnRefused;
      return vnWriteJustify(a, tag, a->database());
    }
    int attachment = attachmentOf(v);
    if (attachment == 0) return kVnRefused;
    const VnTextJustify& row = kVnTextJustify[attachment + kFirstAttachmentRow];
    a->setHorizontalMode(static_cast<OdDb::TextHorzMode>(row.horizontal));
    a->setVerticalMode(static_cast<OdDb::TextVertMode>(row.vertical));
    a->updateMTextAttributeDefinition();
    return kVnApplied;
  });
}

bool CVnAttributeDefinitionPE::IsDynamicPropertyJustifyReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbAttributeDefinitionPtr a = Att::cast(o);
  if (a.isNull()) return true;
  return a->isMTextAttributeDefinition() && a->alignmentPoint().isEqualTo(OdGePoint3d::kOrigin, OdGeContext::gTol);
}

CVnVariant CVnAttributeDefinitionPE::GetWidthFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(a->widthFactor(), true); });
}

int CVnAttributeDefinitionPE::SetWidthFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                             const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att* a) {
    // A text is as wide as its characters times the factor: it cannot be squeezed to nothing or below.
    if (!vnIsFinite(v) || v.GetDouble() <= 0.0) return kVnRefused;
    a->setWidthFactor(v.GetDouble());
    return kVnApplied;
  });
}

bool CVnAttributeDefinitionPE::IsWidthFactorReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return Att::cast(o).isNull() || isMultiline(o);
}

CVnVariant CVnAttributeDefinitionPE::GetObliquing(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(vnPositiveAngle(a->oblique()), true); });
}

int CVnAttributeDefinitionPE::SetObliquing(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                           const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att* a) {
    if (!vnIsFinite(v)) return kVnRefused;
    a->setOblique(v.GetDouble());
    return kVnApplied;
  });
}

bool CVnAttributeDefinitionPE::IsObliquingReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return Att::cast(o).isNull() || isMultiline(o);
}

CVnVariant CVnAttributeDefinitionPE::GetUpsideDown(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return flagList(o, &Att::isMirroredInY);
}

int CVnAttributeDefinitionPE::SetUpsideDown(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                            const CVnVariant&) {
  return setFlag(o, v, &Att::mirrorInY);
}

bool CVnAttributeDefinitionPE::IsUpsideDownReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return Att::cast(o).isNull() || isMultiline(o);
}

CVnVariant CVnAttributeDefinitionPE::GetBackward(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return flagList(o, &Att::isMirroredInX);
}

int CVnAttributeDefinitionPE::SetBackward(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                          const CVnVariant&) {
  return setFlag(o, v, &Att::mirrorInX);
}

bool CVnAttributeDefinitionPE::IsBackwardReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return Att::cast(o).isNull() || isMultiline(o);
}

CVnVariant CVnAttributeDefinitionPE::GetMultilines(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return flagList(o, &Att::isMTextAttributeDefinition);
}

int CVnAttributeDefinitionPE::SetMultilines(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                            const CVnVariant&) {
  return setFlag(o, v, &Att::convertIntoMTextAttributeDefinition);
}

bool CVnAttributeDefinitionPE::IsMultilinesReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return Att::cast(o).isNull() || isMultiline(o);
}

CVnVariant CVnAttributeDefinitionPE::GetMtextWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(GetVnDbExtension()->GetMTextAttributeWidth(a), true); });
}

int CVnAttributeDefinitionPE::SetMtextWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                            const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att* a) {
    // Zero lets the text run to its line ends; a negative or endless width is no width.
    if (!vnIsFinite(v) || v.GetDouble() < 0.0) return kVnRefused;
    GetVnDbExtension()->SetMTextAttributeWidth(a, v.GetDouble());
    return kVnApplied;
  });
}

bool CVnAttributeDefinitionPE::IsMtextWidthReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return Att::cast(o).isNull() || !isMultiline(o);
}

// Printer.

CVnString CVnAttributeDefinitionInfo::GetClassName(OdDbObject*) {
  return CVnString(L"BLOCKATTRIBUTEDEF");
}

void CVnAttributeDefinitionInfo::PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  vnPrintAnnotationInfo(object, context);
}

void CVnAttributeDefinitionInfo::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
  // An object of another class gets the header only.
  if (OdDbAttributeDefinition::cast(object).isNull()) return;
  PrintAnnotationInfo(object, context);
  vnPrintBody<Att>(object, context, [object](Att* a, VnPrintOut& out) {
    // A style that cannot be opened is the drawing's error, and the host reports it.
    OdDbTextStyleTableRecordPtr style(a->textStyle().safeOpenObject(OdDb::kForRead, false));
    out.text("TextStyle", CVnString(style->getName()));
    out.text("Font file", CVnString(style->fileName()));
    out.point("Start point", a->position());
    if (vnIsAnnotative(object)) {
      out.dist("Sheet text height", vnSheetSize(a, a->height()));
      out.dist("Model text height", a->height());
    } else {
      out.dist("height", a->height());
    }
    out.text("text", CVnString(a->textString()));
    out.text("prompt", CVnString(a->prompt()));
    out.text("tag", CVnString(a->tag()));
    out.angle("rotation angle", a->rotation());
    out.scale("width scale", a->widthFactor());
    out.angle("obliquing angle", a->oblique());
    CVnString flags;
    if (a->isInvisible()) flags += vnTr("info_values", "invisible ");
    if (a->isConstant()) flags += vnTr("info_values", "constant ");
    if (a->isVerifiable()) flags += vnTr("info_values", "verify ");
    if (a->isPreset()) flags += vnTr("info_values", "preset");
    if (flags.isEmpty()) flags = vnTr("info_values", "normal");
    out.text("flags", flags);
  });
}
