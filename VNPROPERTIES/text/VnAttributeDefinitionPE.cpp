/*
 * Supplies the property rows and the printed listing of attribute definitions, which hold either a
 * single-line or a multiline text. Fixed rows sit in kRows, while rows that depend on the kind of
 * text sit in kDynamicRows and are joined with those of the annotative family. Most justification
 * and read-only functions first ask which kind of text they have, since the two kinds use
 * different lists and different widths. Changes of style and height go through the annotative
 * family, and a new value goes through the field helper. A setter returns kVnSetRefused for unfit
 * input before it writes anything.
 */
#include "text/VnAttributeDefinitionPE.h"

#include <cmath>

#include "DbAttributeDefinition.h"
#include "DbTextStyleTableRecord.h"
#include "VnDbExtension.h"
#include "text/VnFieldHelper.h"
#include "text/VnSingleLineTextRows.h"
#include "text/VnTextJustify.h"

OD_RX_DEFINE_MEMBERS(CVnAttributeDefinitionPE, CVnEntityPE, "CVnAttributeDefinitionPE")

namespace {
using Att = OdDbAttributeDefinition;
using Shared = VnSingleLineTextRows<Att>;

// Answers what the shared annotative rows need to know about this class. The stored height is the
// text height. There is no sheet width, so definedWidth gives a constant zero.
struct AnnotativeTraits : VnAnnotativeDefaults<Att> {
  static constexpr const char* kContext = "CVnAttributeDefinitionPE";
  static constexpr const char* kCategory = "Text";
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  static double storedHeight(const Att* a) { return a->height(); }
  static double definedWidth(const Att*) { return 0.0; }
  // Aligned and Fit definitions size themselves between their points.
  static bool refusesSwitch(const Att* a) { return a->horizontalMode() == 3 || a->horizontalMode() == 5; }
};
using Family = VnAnnotativeFamily<AnnotativeTraits>;

// The multiline attachments 1 to 9 are the single-line justification entries 6 to 14, with the same display key.
constexpr int kFirstAttachmentRow = 5;

// Null also gives false, so a caller that must tell "single-line" from "not a definition" has to
// test the cast itself.
bool isMultiline(const OdDbObject* o) {
  OdDbAttributeDefinitionPtr a = Att::cast(o);
  return !a.isNull() && a->isMTextAttributeDefinition();
}

// Builds the nine-entry list with tags 1 to 9 and marks the current one by its zero-based index.
// Tag 1 takes its label from kVnTextJustify[6], tag 9 from kVnTextJustify[14].
CVnVariant multilineJustifyList(const Att* a) {
  CVnVariantCollection list;
  for (int tag = 1; tag <= 9; ++tag)
    list.Add(CVnVariant(vnTr("property_values", kVnTextJustify[tag + kFirstAttachmentRow].key)), CVnVariant(tag));
  // Without its multiline text the definition's own modes, which the Justify setter writes, tell the attachment.
  int current = 0;
  OdDbMTextPtr mtext = a->getMTextAttributeDefinition();
  if (!mtext.isNull()) {
    // Attachment 5 selects index 4. A value outside 1 to 9 leaves the first entry selected.
    int attachment = mtext->attachment();
    if (attachment >= 1 && attachment <= 9) current = attachment - 1;
  } else {
    // A single-line tag of 10 gives 10 - 5 - 1 = 4, the same entry as attachment 5. Tags up to 5
    // have no multiline counterpart and leave index 0.
    int single = vnJustifyTag(a->horizontalMode(), a->verticalMode());
    if (single > kFirstAttachmentRow) current = single - kFirstAttachmentRow - 1;
  }
  list.SetCurrentIndex(current);
  return CVnVariant(std::move(list));
}

// The attachment (1 to 9) a chosen entry stands for, or 0. Entries of either list carry the display key, so the
// single-line tags 6 to 14 find their attachment through it; the six single-line-only keys have none.
int attachmentOf(const CVnVariant& v) {
  // The label is compared before the number because the two lists number their entries
  // differently: 6 is attachment 6 in one and stands for attachment 1 in the other. A label found
  // at row 10 gives 10 - 5 = 5. The number counts only when no label matches. The labels are
  // translated, so the entry must have been made in the language now in use.
  CVnVariantCollectionElement e = v.GetCollectionElement();
  CVnString text = e.GetValue().GetString();
  for (int row = 0; row < 15; ++row)
    if (text == vnTr("property_values", kVnTextJustify[row].key))
      return row > kFirstAttachmentRow ? row - kFirstAttachmentRow : 0;
  int tag = 0;
  if (vnChosenTag(v, tag) && tag >= 1 && tag <= 9) return tag;
  return 0;
}
// Stores the tag in upper case: "room" becomes "ROOM", while "room no" and an empty tag are
// refused.
int SetTag(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kString, [&](Att* a) {
    // A tag is one word; only the blank separates words here.
    CVnString tag = v.GetString();
    if (tag.str().find(L' ') != std::wstring::npos || tag.isEmpty()) return kVnSetRefused;
    a->setTag(tag.makeUpper().toOdString());
    return kVnSetOk;
  });
}

int SetValue(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // Fields whose evaluated text still occurs in the new value survive the edit. With a field
  // showing "12.5", the input "Size 12.5 m" is stored as a field code with a placeholder where
  // "12.5" stood. A definition without a field simply gets the text.
  return vnSet<Att>(o, v, CVnVariant::kString, [&](Att* a) {
    // The helper takes a smart pointer by reference, so the raw pointer needs a named one.
    OdDbAttributeDefinitionPtr attdef(a);
    CVnFieldHelper::setFieldsFromString(attdef, v.GetString());
    return kVnSetOk;
  });
}

int SetStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kObjectId, [&](Att* a) {
    // Only a text-style record can be the definition's style.
    OdDbObjectPtr record = v.GetObjectId().openObject(OdDb::kForRead);
    // The cast is null both when the record could not be opened and when it is of another class,
    // so one test covers both.
    if (OdDbTextStyleTableRecord::cast(record.get()).isNull()) return kVnSetRefused;
    // The record was opened only for the check and is let go before the definition changes.
    record.release();
    a->setTextStyle(v.GetObjectId());
    // The update receives only the object, so the new style must already be set on it.
    Family::updatePropetiesForTextStyleChange(o);
    return kVnSetOk;
  });
}

// The height is not written here. The annotative family applies it, and its false result becomes a
// refusal. Zero, NaN and infinity are stopped beforehand.
int SetHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att*) {
    double h = v.GetDouble();
    if (vnNearZeroOrNaN(h) || std::isinf(h)) return kVnSetRefused;
    return Family::updatePropertiesForHeightChange(o, h) ? kVnSetOk : kVnSetRefused;
  });
}

bool IsRotationReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  // A multiline text turns with any attachment; only a stretched single-line text takes its rotation from its
  // points.
  OdDbAttributeDefinitionPtr a = Att::cast(o);
  // The modes may be read only while the object is open for reading, so that is tested before they
  // are asked for.
  if (a.isNull() || !a->isReadEnabled() || a->isMTextAttributeDefinition()) return false;
  int current = vnJustifyTag(a->horizontalMode(), a->verticalMode());
  return current == kVnJustifyAligned || current == kVnJustifyFit;
}

// The two kinds of text get different lists, so an entry's tag has a meaning only together with
// the kind. SetJustify makes the same split.
CVnVariant GetJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) {
    if (a->isMTextAttributeDefinition()) return multilineJustifyList(a);
    return vnJustifyList(a->horizontalMode(), a->verticalMode());
  });
}

int SetJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kCollectionElement, [&](Att* a) -> int {
    // A single-line text uses the chosen tag as it is. The database goes along to the shared
    // writer.
    if (!a->isMTextAttributeDefinition()) {
      int tag = 0;
      if (!vnChosenTag(v, tag)) return kVnSetRefused;
      return vnWriteJustify(a, tag, a->database());
    }
    // An entry that exists only for single-line text gives 0 here and is refused, so the modes
    // stay as they were.
    int attachment = attachmentOf(v);
    if (attachment == 0) return kVnSetRefused;
    // The attachment is turned back into a table row to find its two modes: attachment 5 reads row
    // 10.
    const VnTextJustify& row = kVnTextJustify[attachment + kFirstAttachmentRow];
    a->setHorizontalMode(static_cast<OdDb::TextHorzMode>(row.horizontal));
    a->setVerticalMode(static_cast<OdDb::TextVertMode>(row.vertical));
    // Runs after both modes are written, so the multiline text is not updated from a new
    // horizontal mode paired with the old vertical one.
    a->updateMTextAttributeDefinition();
    return kVnSetOk;
  });
}

// Locks the row for a multiline definition whose alignment point lies at the origin, within the
// general tolerance. A single-line definition stays editable wherever its point is.
bool IsJustifyReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbAttributeDefinitionPtr a = Att::cast(o);
  if (a.isNull()) return true;
  return a->isMTextAttributeDefinition() && a->alignmentPoint().isEqualTo(OdGePoint3d::kOrigin, OdGeContext::gTol);
}

// The finite test is needed beside the comparison, because NaN <= 0.0 is false and would pass.
int SetWidthFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att* a) {
    // A text is as wide as its characters times the factor: it cannot be squeezed to nothing or below.
    if (!vnIsFinite(v) || v.GetDouble() <= 0.0) return kVnSetRefused;
    a->setWidthFactor(v.GetDouble());
    return kVnSetOk;
  });
}

// The cast is tested on its own because isMultiline gives false for null. The "Multilines" row
// uses this too, so a definition can be made multiline through it but not turned back.
bool IsSingleLineOnlyReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return Att::cast(o).isNull() || isMultiline(o);
}

// The width is read and written through the database extension, not through a member of the
// definition.
CVnVariant GetMtextWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<Att>(o, [](Att* a) { return CVnVariant(GetVnDbExtension()->GetMTextAttributeWidth(a), true); });
}

int SetMtextWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<Att>(o, v, CVnVariant::kDouble, [&](Att* a) {
    // Zero lets the text run to its line ends; a negative or endless width is no width.
    if (!vnIsFinite(v) || v.GetDouble() < 0.0) return kVnSetRefused;
    GetVnDbExtension()->SetMTextAttributeWidth(a, v.GetDouble());
    return kVnSetOk;
  });
}

// The counterpart of IsSingleLineOnlyReadOnly: a definition has either its "Spacing" or its
// "Width" row open, not both.
bool IsMtextWidthReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return Att::cast(o).isNull() || !isMultiline(o);
}

// Where nullptr stands in place of a setter, writtenBy names the function that checks the input or
// does the further work a plain setter would leave out.
const VnRow kRows[] = {
    Shared::thickness(),
    vnStringRow<Att, &Att::tag, nullptr>("Text", "Tag", L":/Text/Text_Tag.png").writtenBy(SetTag),
    vnStringRow<Att, &Att::prompt, &Att::setPrompt>("Text", "Prompt", L":/Text/Text_Prompt.png"),
    vnStringRow<Att, &Att::textString, nullptr>("Text", "Value", L":/Text/Text_ContentsSimple.png").writtenBy(SetValue),
    vnRecordRow<Att, &Att::textStyle, nullptr, OdDbTextStyleTableRecord>("Text", "TextStyle",
                                                                         L":/Text/Text_TextStyle.png")
        .writtenBy(SetStyle),
    vnDoubleRow<Att, &Att::height, nullptr>("Text", "Height", L":/Text/Text_Height.png").writtenBy(SetHeight),
    vnAngleRow<Att, &Att::rotation, &Att::setRotation>("Text", "Rotation", L":/Text/Text_Rotation.png")
        .readOnlyWhen(IsRotationReadOnly),
    Shared::alignment<kVnX>(),
    Shared::alignment<kVnY>(),
    Shared::alignment<kVnZ>(),
    Shared::position<kVnX>().typed(kVnTypeUnspecified),
    Shared::position<kVnY>().typed(kVnTypeUnspecified),
    Shared::position<kVnZ>().typed(kVnTypeUnspecified),
    vnYesNoRow<Att, &Att::isInvisible, &Att::setInvisible>("Misc", "Invisible", L":/Misc/Misc_Invisible.png"),
    vnYesNoRow<Att, &Att::isConstant, &Att::setConstant>("Misc", "Constant", L":/Misc/Misc_Constant.png"),
    vnYesNoRow<Att, &Att::isVerifiable, &Att::setVerifiable>("Misc", "Verify", L":/Misc/Misc_Verify.png"),
    vnYesNoRow<Att, &Att::isPreset, &Att::setPreset>("Misc", "Preset", L":/Misc/Misc_Preset.png"),
    vnYesNoRow<Att, &Att::lockPositionInBlock, &Att::setLockPositionInBlock>("Misc", "Lock position",
                                                                             L":/Misc/Misc_DisplayLocked.png"),
};

// The rows made on every request.
const VnDynamicRow kDynamicRows[] = {
    vnRow("Text", "Justify", GetJustify, SetJustify, L":/Text/Text_Justify.png").readOnlyWhen(IsJustifyReadOnly),
    vnDoubleRow<Att, &Att::widthFactor, nullptr>("Text", "Spacing", L":/Text/Text_Spacing.png")
        .typed(kVnTypeDouble)
        .writtenBy(SetWidthFactor)
        .readOnlyWhen(IsSingleLineOnlyReadOnly),
    Shared::obliquing().readOnlyWhen(IsSingleLineOnlyReadOnly),
    vnYesNoRow<Att, &Att::isMirroredInY, &Att::mirrorInY>("Misc", "UpsideDown", L":/Misc/Misc_UpsideDown.png")
        .readOnlyWhen(IsSingleLineOnlyReadOnly),
    vnYesNoRow<Att, &Att::isMirroredInX, &Att::mirrorInX>("Misc", "Backward", L":/Misc/Misc_Backward.png")
        .readOnlyWhen(IsSingleLineOnlyReadOnly),
    vnYesNoRow<Att, &Att::isMTextAttributeDefinition, &Att::convertIntoMTextAttributeDefinition>(
        "Misc", "Multilines", L":/Misc/Misc_Multilines.png")
        .readOnlyWhen(IsSingleLineOnlyReadOnly),
    vnRow("Text", "Width", GetMtextWidth, SetMtextWidth, L":/Text/Text_WidthFactor.png")
        .typed(kVnTypeDouble, CVnPropertyType::kWidthGUID)
        .readOnlyWhen(IsMtextWidthReadOnly),
};
// Built on the first call and then shared by later callers through the reference.
const VnDynamicTable& ownRows() {
  static const VnDynamicTable table = vnDynamicTable<Att>(kDynamicRows, kVnFixedRows);
  return table;
}
const VnDynamicRow kTables[] = {vnRowsOf<ownRows>(), vnRowsOf<Family::dynamicRows>()};
}  // namespace

VnRowTable CVnAttributeDefinitionPE::rows() {
  return vnRows(kRows);
}

const VnDynamicTable& CVnAttributeDefinitionPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kTables);
  return table;
}

VnAdjustmentTable CVnAttributeDefinitionPE::adjustments() {
  return Shared::adjustments();
}

CVnString CVnAttributeDefinitionInfo::GetClassName(OdDbObject*) {
  return CVnString(L"BLOCKATTRIBUTEDEF");
}

// The style is opened before anything is printed, so a failure there leaves no half-written body.
void CVnAttributeDefinitionInfo::printBody(OdDbAttributeDefinition* a, VnPrintOut& out) {
  // A style that cannot be opened is the drawing's error, and the host reports it.
  OdDbTextStyleTableRecordPtr style(a->textStyle().safeOpenObject(OdDb::kForRead, false));
  out.text("TextStyle", CVnString(style->getName()));
  out.text("Font file", CVnString(style->fileName()));
  out.point("Start point", a->position());
  // The stored height is the model height; the sheet height is worked out from it for annotative
  // definitions only.
  if (vnIsAnnotative(a)) {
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
  // The blanks that part the words belong to the translation keys, so the keys must keep them.
  // Invisible and preset together give "invisible preset" when untranslated, and no flag at all
  // gives "normal".
  CVnString flags;
  if (a->isInvisible()) flags += vnTr("info_values", "invisible ");
  if (a->isConstant()) flags += vnTr("info_values", "constant ");
  if (a->isVerifiable()) flags += vnTr("info_values", "verify ");
  if (a->isPreset()) flags += vnTr("info_values", "preset");
  if (flags.isEmpty()) flags = vnTr("info_values", "normal");
  out.text("flags", flags);
}
