/*
 * Supplies the property rows of a multileader for the palette and match properties, and prints its
 * geometry for the info listing. Rows that do not depend on the object stand in kRows; those in
 * kDynamicRows carry their own display or read-only conditions, mostly on the content type and the
 * text attachment direction. Getters and setters work on the open multileader, except for most
 * text properties, which are read from its text in place and written through a copy. List rows
 * turn a tag or position into an SDK value and back, so the getter, the setter and the entry table
 * of one row have to change together.
 */
#include "leaders/VnMLeaderPE.h"

#include <cmath>

#include "DbBlockTableRecord.h"
#include "DbMLeaderStyle.h"
#include "DbTextStyleTableRecord.h"
#include "module/VnBlockNames.h"
#include "module/VnColorRows.h"
#include "module/VnMatchPropHelper.h"
#include "text/VnMTextRows.h"

OD_RX_DEFINE_MEMBERS(CVnMLeaderPE, CVnEntityPE, "CVnMLeaderPE")

namespace {
using T = OdDbMLeader;
using M = OdDbMText;
using S = OdDbMLeaderStyle;
using Annotative = VnAnnotativeFamily<CVnMLeaderAnnotativeTraits>;

constexpr VnDouble kDistance = VnDouble::kDistance;

// The text content: read in place, written on a copy the multileader hands out and takes back whole. Kind is a
// row kind over the text; the row over the multileader reads nothing and refuses every write while there is no
// text content.
template <VnRow (*Kind)()>
const VnRow& kindOf() {
  // One row per Kind, built at first use and kept with the kind's own getter and setter. getText
  // and setText must call through this one and not through the row that textRow returns, because
  // that row's pointers lead back to them and the call would never end.
  static const VnRow kind = Kind();
  return kind;
}
template <VnRow (*Kind)()>
CVnVariant getText(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& x) {
  return vnGet<T>(o, [&](T* m) {
    // The kind's getter only reads; taking a copy per row read would dominate the palette.
    auto* text = const_cast<M*>(m->mtextContent());
    // The kind's functions take the text as their object, so o inside them is the OdDbMText and no
    // longer the multileader.
    return text ? kindOf<Kind>().get(text, d, x) : CVnVariant();
  });
}
template <VnRow (*Kind)()>
int setText(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
  // The object's kind and its write state are tested by hand here; the type of the value is left
  // to the kind's setter, since one row wants a double, another a string and another a list entry.
  T* m = o && o->isKindOf(T::desc()) ? static_cast<T*>(o) : nullptr;
  if (!m || !m->isWriteEnabled()) return kVnSetRefused;
  OdDbMTextPtr text = m->mtext();
  if (text.isNull()) return kVnSetRefused;
  const int r = kindOf<Kind>().set(text.get(), d, v, x);
  // Handed back only on success. When the kind refuses the value, the changed copy is dropped and
  // the multileader keeps its text exactly as it was.
  if (r == kVnSetOk) m->setMText(text.get());
  return r;
}
template <VnRow (*Kind)()>
VnRow textRow() {
  // The kind's name, icon, value type and other settings are kept and just the two access
  // functions are exchanged. A kind without a setter stays without one, so this wrapper does not
  // make a read-only row writable.
  VnRow r = Kind();
  r.get = getText<Kind>;
  if (r.set) r.set = setText<Kind>;
  return r;
}

// Static rows.

int setStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kObjectId, [&](T* m) -> int {
    const OdDbObjectId id = v.GetObjectId();
    // The null id keeps the style; any other id must be a multileader style.
    if (!id.isNull()) {
      // Tested before anything is changed, so an id of another class leaves the multileader with
      // its present style.
      if (!vnframe::opensAs<S>(id)) return kVnSetRefused;
      m->setMLeaderStyle(id);
    }
    // Must follow the style change, because the annotative state is taken from the style. It runs
    // for the null id as well, so a choice that keeps the style still brings the annotative state
    // into line with it.
    CVnObjectAnnotationContext::SetAnnotativeByStyle(m->objectId());
    return kVnSetOk;
  });
}

// Positions 0, 1, 2 stand for the straight, spline and invisible leaders.
const VnChoice kTypeEntries[] = {{"Straight", 0}, {"Spline", 1}, {"None", 2}};
const VnChoiceList kType = vnChoices(kTypeEntries);
// Indexed by the tag of kType, so the order here must follow the entries: tag 2, shown as "None",
// gives kInVisibleLeader.
const S::LeaderType kTypeOfTag[] = {S::kStraightLeader, S::kSplineLeader, S::kInVisibleLeader};

CVnVariant getType(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* m) {
    const S::LeaderType t = m->leaderLineType();
    // Any type that is neither straight nor invisible is shown as "Spline", so an unknown value
    // still selects an entry of the list.
    return vnChoiceList(kType, t == S::kStraightLeader ? 0 : t == S::kInVisibleLeader ? 2 : 1);
  });
}
void setTypeTag(T* m, int tag) {
  // There is no range check here: the tag must be one of the three in kType, 0 to 2.
  m->setLeaderLineType(kTypeOfTag[tag]);
}

const VnRow kRows[] = {
    vnRow("Misc", "Multi leader Style", vnframe::getId<T, &T::MLeaderStyle>, setStyle,
          L":/Mleader/mld_MultileaderStyle.png"),
    vnLeaderArrowRow<T, &T::arrowSymbolId, &T::setArrowSymbolId>("Leaders", "Arrow",
                                                                 L":/Lines_Arrows/Lines_Arrows_Arrow1.png"),
    vnDoubleRow<T, &T::arrowSize, &T::setArrowSize, VnRange::kNonNegative, kDistance, &kVnMustBeNonNegative>(
        "Leaders", "Arrow size", L":/Lines_Arrows/Lines_Arrows_ArrowSize.png"),
    vnColorRow<T, &T::leaderLineColor, &T::setLeaderLineColor>("Leaders", "Leader line color",
                                                               L":/Lines_Arrows/Lines_Arrows_DimLineColor.png"),
    vnLinetypeRow<T, &T::leaderLineTypeId, &T::setLeaderLineTypeId>("Leaders", "Leader line style",
                                                                    L":/Lines_Arrows/Lines_Arrows_DimLineStyle.png"),
    vnLineweightRow<T, &T::leaderLineWeight, &T::setLeaderLineWeight>("Leaders", "Leader line weight",
                                                                      L":/Lines_Arrows/Lines_Arrows_DimLineWeight.png"),
    vnYesNoRow<T, &T::extendLeaderToText, &T::setExtendLeaderToText>("Leaders", "Leader Extension",
                                                                     L":/Misc/Misc_Closed.png")
        .darkIconAt(L":/Mleader/svg_icons/Mleader/mld_LeaderExtension.svg"),
    vnRow("Leaders", "Type", getType, vnframe::setChoice<T, setTypeTag, &kType>, L":/Misc/Misc_LeaderType.png"),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchMLeaderProps, OdDbMLeader>("MATCHPROP_MLeader"),
};

// General dynamic rows.

// Asked for every row read: a kind test, no smart-pointer cast.
const T* mleaderOf(const OdDbObject* o) {
  // Gives null for an object of another class. The read-only and visibility conditions then answer
  // false instead of touching the object.
  return vnAs<T>(o);
}

bool isAnnotativeScale(const T* m) {
  return m->enableAnnotationScale();
}
// Landing rows are the straight leader's.
bool landingFixed(const T* m) {
  // True for spline and invisible leaders alike. The caller must have tested m for null.
  return m->leaderLineType() != S::kStraightLeader;
}

// The annotation scale sets the overall scale of an annotative multileader, which shows 0.
CVnVariant getOverallScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // The stored scale is not changed by showing 0; it appears again once the multileader stops
  // being annotative.
  return vnGet<T>(o, [](T* m) { return CVnVariant(isAnnotativeScale(m) ? 0.0 : m->scale(), true); });
}
int setOverallScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* m) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    // The limit also catches negative numbers: -2 and 0 are both refused with the invalid input
    // message, while 0.001 is stored. NaN and infinity have already been refused above without
    // that message.
    if (v.GetDouble() < 1e-10) return vnRefuse(&kVnInvalidInput);
    m->setScale(v.GetDouble());
    return kVnSetOk;
  });
}
bool isOverallScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* m = mleaderOf(o);
  return m && isAnnotativeScale(m);
}

// A spline leader shows no landing.
CVnVariant getHorzLanding(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // The stored flag and the shown value can differ: a spline leader with the landing switched on
  // reads "No", whereas an invisible leader reads its stored flag. Both are read-only through
  // isHorzLandingReadOnly, so the stored flag survives until the leader is straight again.
  return vnGet<T>(o, [](T* m) { return vnYesNoList(m->leaderLineType() != S::kSplineLeader && m->enableDogleg()); });
}
bool isHorzLandingReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* m = mleaderOf(o);
  return m && landingFixed(m);
}

// The length of the last leader the multileader reports; 0 without leaders.
CVnVariant getLandingDistance(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* m) {
    // Filled anew by each read: the array is not allocated per palette.
    static OdArray<int> leaders;
    m->getLeaderIndexes(leaders);
    // The array holds leader indexes, which need not equal their positions. With indexes 0 and 2
    // the last element is 2, and leader 2 is the one asked for its length; passing the position 1
    // would ask for a leader that is not there.
    return CVnVariant(leaders.isEmpty() ? 0.0 : m->doglegLength(leaders[leaders.size() - 1]), true);
  });
}
// Every leader takes the length, zero and negative ones included.
int setLandingDistance(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* m) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    OdArray<int> leaders;
    m->getLeaderIndexes(leaders);
    // Writing to all leaders keeps the value shown afterwards right, whichever leader comes last.
    // Without leaders the loop does nothing and the write still counts as done, while the row goes
    // on showing 0.
    for (int leader : leaders) m->setDoglegLength(leader, v.GetDouble());
    return kVnSetOk;
  });
}
bool isLandingDistanceReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* m = mleaderOf(o);
  // The length can be edited for a straight leader with its landing switched on; either condition
  // alone locks the row.
  return m && (landingFixed(m) || !m->enableDogleg());
}

// Block rows.

CVnVariant getBlockName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* m) {
    OdDbObjectPtr opened = m->blockContentId().openObject(OdDb::kForRead);
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(opened.get());
    const CVnString current = block.isNull() ? CVnString() : CVnString(block->getName());
    CVnVariantCollection list;
    // Starts from the index of the empty list, which stays in force when the content block cannot
    // be opened or its name is not among the listed ones.
    int at = list.GetCurrentIndex();
    for (const CVnString& name : vnBlockNames(m->database())) {
      // The last equal entry is current.
      if (!current.isEmpty() && name == current) at = list.GetCount();
      // The count before the addition is the position of the new entry, which is why the match
      // above reads it first. With names A, B, C and current block B, at becomes 1 and the three
      // entries carry 0, 1 and 2.
      list.Add(CVnVariant(name), CVnVariant(list.GetCount()));
    }
    list.SetCurrentIndex(at);
    return CVnVariant(std::move(list));
  });
}
// The block is chosen by the entry's text; a name the drawing no longer has is refused.
int setBlockName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* m) -> int {
    // The position stored with the entry is ignored. Blocks may have been added or removed since
    // the list was filled, and the name still finds the right one where a position could point to
    // another.
    const CVnVariant text = v.GetCollectionElement().GetValue();
    if (text.GetType() != CVnVariant::kString) return kVnSetRefused;
    const OdDbObjectId id = vnBlockNamed(m->database(), text.GetString());
    if (id.isNull()) return kVnSetRefused;
    m->setBlockContentId(id);
    return kVnSetOk;
  });
}

// The style's block colour unless the multileader overrides it.
OdCmColor blockColorOf(const T* m) {
  if (m->isOverride(T::kBlockColor)) return m->blockColor();
  OdDbObjectPtr opened = m->MLeaderStyle().openObject(OdDb::kForRead);
  OdDbMLeaderStylePtr style = S::cast(opened.get());
  // When the style cannot be opened, the multileader's own colour is the fallback, so the row has
  // a colour to show in each case.
  return style.isNull() ? m->blockColor() : style->blockColor();
}
CVnVariant getBlockColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* m) { return CVnVariant(blockColorOf(m)); });
}

// Shown by its Y factor, written to all three; 0 would make the block vanish into a point.
CVnVariant getBlockScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* m) { return CVnVariant(m->blockScale().sy, true); });
}
int setBlockScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* m) -> int {
    const double s = v.GetDouble();
    // Negative factors pass, which mirrors the block. A block scaled 2, 3, 4 is shown as 3, and
    // confirming that 3 makes it 3, 3, 3, so the differing X and Z factors are lost on the first
    // write.
    if (!vnIsFinite(v) || s == 0.0) return kVnSetRefused;
    m->setBlockScale(OdGeScale3d(s, s, s));
    return kVnSetOk;
  });
}

// Text rows.

const VnChoice kAttachmentTypeEntries[] = {{"Horizontal", S::kAttachmentHorizontal},
                                           {"Vertical", S::kAttachmentVertical}};
// The direction chosen here decides which attachment rows appear: left and right for horizontal,
// top and bottom for vertical.
const VnChoiceList kAttachmentType = vnChoices(kAttachmentTypeEntries);

// "Yes" comes first with tag 0.
const VnChoice kBackgroundMaskEntries[] = {{"Yes", 0}, {"No", 1}};
const VnChoiceList kBackgroundMask = vnChoices(kBackgroundMaskEntries);

// The tags are the alignment type plus one.
const VnChoice kJustifyEntries[] = {{"Left", 1}, {"Center", 2}, {"Right", 3}};
const VnChoiceList kJustify = vnChoices(kJustifyEntries);
CVnVariant getJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // The added one must match the tags above: right alignment is 2 in the SDK, becomes tag 3 and
  // selects "Right". setJustify goes back by comparing tags and does not subtract.
  return vnGet<T>(o, [](T* m) { return vnChoiceList(kJustify, static_cast<int>(m->textAlignmentType()) + 1); });
}
// Every tag but "Left" and "Center" is right alignment.
int setJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* m) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag)) return kVnSetRefused;
    m->setTextAlignmentType(tag == 1 ? S::kLeftAlignment : tag == 2 ? S::kCenterAlignment : S::kRightAlignment);
    return kVnSetOk;
  });
}

// The functions named ...Kind describe rows of an OdDbMText. They reach the multileader only when
// wrapped by textRow, so placing one straight into kDynamicRows would hand it an object of the
// wrong class.
VnRow backgroundMaskKind() {
  // Every tag but "No" turns the mask on.
  return vnYesNoRow<M, &M::backgroundFillOn, &M::setBackgroundFill, &kBackgroundMask, 0, VnOtherTag::kYes>(
             "Text", "Background mask", L":/Text/Text_BackgroundMask.png")
      .typed(kVnTypeCollection);
}
VnRow contentKind() {
  return vnStringRow<M, &M::contents, &M::setContents>("Text", "Content", L":/Text/Text_Contents.png")
      .typed(kVnTypeString);
}
VnRow directionKind() {
  return vnChoiceRow<M, &M::flowDirection, &M::setFlowDirection, &kVnMTextDirection>("Text", "Direction",
                                                                                     L":/Text/Text_Direction.png")
      .typed(kVnTypeCollection);
}
int setLineSpaceFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // The object is the copy handed over by setText. The result of the helper is passed on
  // unchanged, because setText writes the copy back only when it is kVnSetOk.
  return vnSet<M>(o, v, CVnVariant::kDouble, [&](M* t) -> int { return vnSetLineSpacingFactor(t, v.GetDouble()); });
}
VnRow lineSpaceFactorKind() {
  // No setter is given to the row builder, as the factor has to go through vnSetLineSpacingFactor;
  // writtenBy adds it afterwards. textRow wraps a setter only if the kind has one, so it must be
  // in place by then.
  return vnDoubleRow<M, &M::lineSpacingFactor, nullptr>("Text", "Line space factor", L":/Text/Text_LineSpaceFactor.png")
      .typed(kVnTypeDouble)
      .writtenBy(setLineSpaceFactor);
}
VnRow lineSpaceStyleKind() {
  return vnChoiceRow<M, &M::lineSpacingStyle, &M::setLineSpacingStyle, &kVnLineSpaceStyle>(
             "Text", "Line space style", L":/Text/Text_LineSpaceStyle.png")
      .typed(kVnTypeCollection);
}
CVnVariant getLineSpaceDist(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<M>(o, [](M* t) { return CVnVariant(vnLineSpaceDistance(t), true); });
}
int setLineSpaceDist(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<M>(o, v, CVnVariant::kDouble, [&](M* t) -> int { return vnSetLineSpaceDistance(t, v.GetDouble()); });
}
VnRow lineSpaceDistKind() {
  return vnRow("Text", "Line space distance", getLineSpaceDist, setLineSpaceDist, L":/Text/Text_LineSpaceDistance.png")
      .typed(kVnTypeDouble);
}
VnRow textStyleKind() {
  return vnRecordRow<M, &M::textStyle, &M::setTextStyle, OdDbTextStyleTableRecord>("Text", "TextStyle",
                                                                                   L":/Text/Text_TextStyle.png")
      .typed(kVnTypeCollection, CVnPropertyType::kTextStyleGUID);
}
VnRow widthKind() {
  return vnDoubleRow<M, &M::width, &M::setWidth>("Text", "Width", L":/Text/Text_Width.png").typed(kVnTypeDouble);
}

// The rotation in the working plane; an annotative text whose orientation follows the sheet shows 0.
CVnVariant getRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* m) {
    const M* text = m->mtextContent();
    if (!text) return CVnVariant();
    if (vnRotationFollowsSheet(m)) return CVnVariant(0.0, true);
    // Not brought back into [0, 2pi): the palette shows the difference as it is.
    return CVnVariant(vnPositiveAngle(text->rotation()) - vnWorkingPlaneAngle(m), true);
  });
}
// The text turns about its top left corner; the multileader keeps its alignment.
int setRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* m) -> int {
    OdDbMTextPtr text = m->mtext();
    if (text.isNull() || !vnIsFinite(v)) return kVnSetRefused;
    // Read before the text goes back and written again after it. Otherwise the top left attachment
    // set on the copy could remain as the multileader's alignment and a centred text would become
    // left aligned.
    const S::TextAlignmentType alignment = m->textAlignmentType();
    text->setAttachment(M::kTopLeft);
    text->setRotation(v.GetDouble() + vnWorkingPlaneAngle(m));
    m->setMText(text.get());
    m->setTextAlignmentType(alignment);
    return kVnSetOk;
  });
}

// Attachment rows: tag p + 1 at position p.

// Left and right: the SDK's numbering is not the display order.
const VnChoice kSideEntries[] = {
    {"Top of top line", 1},       {"Middle of top line", 2},    {"Bottom of top line", 3},
    {"Underline top line", 4},    {"Middle of text", 5},        {"Middle of bottom line", 6},
    {"Bottom of bottom line", 7}, {"Underline bottom line", 8}, {"Underline all text", 9},
};
const VnChoiceList kSide = vnChoices(kSideEntries);
// This table and the next are inverses and must be changed together. Position 2, "Bottom of top
// line", has tag 3 and is stored as kSideValueAt[2] = 7; reading 7 gives kSidePositionOf[7] = 2
// again.
constexpr int kSideValueAt[] = {0, 1, 7, 6, 2, 3, 4, 5, 8};
constexpr int kSidePositionOf[] = {0, 1, 4, 5, 6, 7, 3, 2, 8};

const VnChoice kTopEntries[] = {{"Center", 1}, {"Overline and center", 2}};
const VnChoice kBottomEntries[] = {{"Center", 1}, {"Underline and center", 2}};
const VnChoiceList kTop = vnChoices(kTopEntries);
const VnChoiceList kBottom = vnChoices(kBottomEntries);

template <S::LeaderDirectionType D>
CVnVariant getSide(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* m) {
    const int value = m->textAttachmentType(D);
    // The range test protects the table lookup: the value 9 or 10 of a top or bottom attachment
    // has no place in it and is shown as position 0.
    return vnChoiceListAt(kSide, value >= 0 && value <= 8 ? kSidePositionOf[value] : 0);
  });
}
// A tag outside the list is the middle of the top line.
template <S::LeaderDirectionType D>
int setSide(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* m) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag)) return kVnSetRefused;
    const int value = tag >= 1 && tag <= 9 ? kSideValueAt[tag - 1] : S::kAttachmentMiddleOfTop;
    m->setTextAttachmentType(static_cast<S::TextAttachmentType>(value), D);
    return kVnSetOk;
  });
}
template <S::LeaderDirectionType D, const VnChoiceList* L>
CVnVariant getEnd(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // The value 10 is the second entry of either list and everything else is shown as "Center".
  // setEnd writes the matching pair, 10 for tag 2 and 9 otherwise.
  return vnGet<T>(o, [](T* m) { return vnChoiceListAt(*L, m->textAttachmentType(D) == 10 ? 1 : 0); });
}
// Every tag but the second is the centre.
template <S::LeaderDirectionType D>
int setEnd(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* m) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag)) return kVnSetRefused;
    m->setTextAttachmentType(static_cast<S::TextAttachmentType>(tag == 2 ? 10 : 9), D);
    return kVnSetOk;
  });
}

// The tolerance attachment lives in the multileader's "AcDbMLeaderContent" data, which is never created here.
const wchar_t kContentApp[] = L"AcDbMLeaderContent";
const VnChoice kToleranceEntries[] = {{"Top", 1}, {"Middle", 2}, {"Bottom", 3}};
const VnChoiceList kTolerance = vnChoices(kToleranceEntries);

// The first 1070 group after the name: 0 top, 1 middle, 2 bottom; middle when absent or out of range.
CVnVariant getToleranceAttachment(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* m) {
    int number = 1;
    OdResBufPtr data = m->xData(kContentApp);
    // Starts at the second group, since the first holds the application name. The search ends at
    // the first 16-bit integer, so later ones do not affect what is shown.
    for (OdResBufPtr rb = data.isNull() ? OdResBufPtr() : data->next(); !rb.isNull(); rb = rb->next())
      if (rb->restype() == OdResBuf::kDxfXdInteger16) {
        number = rb->getInt16();
        break;
      }
    return vnChoiceListAt(kTolerance, number >= 0 && number <= 2 ? number : 1);
  });
}
// Rewrites the data with every 1070 group holding the new number; handles that name no object of the drawing
// are dropped, every other group is carried over as it is.
int setToleranceAttachment(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* m) -> int {
    int tag = 0;
    // Unlike the other attachment rows, an unknown tag is refused here and not replaced by a
    // default, because the number goes straight into stored data.
    if (!vnChosenTag(v, tag) || !kTolerance.holds(tag)) return kVnSetRefused;
    OdResBufPtr data = m->xData(kContentApp);
    // A multileader without this data therefore shows "Middle" but takes no other choice.
    if (data.isNull()) return kVnSetRefused;
    OdResBufPtr head = OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(kContentApp));
    // The tail of the new chain. The list is rebuilt group by group because the data read from the
    // multileader is left untouched until setXData takes the finished chain.
    OdResBufPtr last = head;
    for (OdResBufPtr rb = data->next(); !rb.isNull(); rb = rb->next()) {
      OdResBufPtr copy;
      if (rb->restype() == OdResBuf::kDxfXdHandle) {
        const OdDbObjectId id = rb->getObjectId(m->database());
        // Skipping before the append leaves the tail where it was, so the next group joins
        // directly and the chain has no gap.
        if (id.isNull()) continue;
        copy = OdResBuf::newRb(OdResBuf::kDxfXdHandle);
        copy->setObjectId(id);
      } else if (rb->restype() == OdResBuf::kDxfXdInteger16) {
        // Tags run from 1 and the stored numbers from 0: "Bottom" has tag 3 and is stored as 2,
        // which getToleranceAttachment reads as position 2.
        copy = OdResBuf::newRb(OdResBuf::kDxfXdInteger16, tag - 1);
      } else {
        copy = OdResBuf::newRb(rb->restype());
        copy->setString(rb->getString());
        copy->setDouble(rb->getDouble());
        copy->setInt32(rb->getInt32());
        copy->setPoint3d(rb->getPoint3d());
      }
      last = last->setNext(copy);
    }
    m->setContentType(S::kToleranceContent);
    return vnResult(m->setXData(head));
  });
}

bool contentIs(const OdDbObject* o, S::ContentType c) {
  const T* m = mleaderOf(o);
  return m && m->contentType() == c;
}
bool blockContent(const OdDbObject* o) {
  return contentIs(o, S::kBlockContent);
}
bool textContent(const OdDbObject* o) {
  return contentIs(o, S::kMTextContent);
}
bool horizontalText(const OdDbObject* o) {
  // The content test must come first: it also proves that the object is a multileader, and the
  // cast after it relies on that.
  return textContent(o) && static_cast<const T*>(o)->textAttachmentDirection() == S::kAttachmentHorizontal;
}
bool verticalText(const OdDbObject* o) {
  return textContent(o) && static_cast<const T*>(o)->textAttachmentDirection() == S::kAttachmentVertical;
}
bool toleranceContent(const OdDbObject* o) {
  return contentIs(o, S::kToleranceContent);
}

VnRow listRow(const char* category, const char* name, VnGetMethod get, VnSetMethod set, const wchar_t* icon) {
  return vnRow(category, name, get, set, icon).typed(kVnTypeCollection);
}

// The block, text and tolerance conditions compare one content type, so rows of just one of these
// groups can show at a time, and none of them for a multileader without content. Rows without a
// condition around them are the general ones. Changing the content or the attachment direction
// changes which rows apply, without any change to this table.
const VnDynamicRow kDynamicRows[] = {
    vnRow("Misc", "Overall scale", getOverallScale, setOverallScale, L":/Mleader/mld_ScaleOverall.png")
        .typed(kVnTypeDouble)
        .readOnlyWhen(isOverallScaleReadOnly),
    // Every tag but "Yes" turns the landing off.
    vnYesNoRow<T, &T::enableDogleg, &T::setEnableDogleg, &kVnYesNo, 1, VnOtherTag::kNo>(
        "Leaders", "Horizontal landing", L":/Mleader/mld_HorizontalLanding.png")
        .typed(kVnTypeCollection)
        .readBy(getHorzLanding)
        .readOnlyWhen(isHorzLandingReadOnly),
    vnRow("Leaders", "Landing distance", getLandingDistance, setLandingDistance, L":/Mleader/mld_LandingDistance.png")
        .typed(kVnTypeDouble)
        .readOnlyWhen(isLandingDistanceReadOnly),
    Annotative::annotativeRow(),
    vnShownWhen(vnIsAnnotative, Annotative::scaleRow().readOnlyWhen(kVnWritable)),

    vnShownWhen(blockContent, listRow("Block", "Block name", getBlockName, setBlockName, L":/Misc/Misc_Name.png")),
    vnShownWhen(blockContent, vnRow("Block", "Color", getBlockColor, vnframe::setColor<T, &T::setBlockColor>,
                                    L":/Text/Text_FillColor.png")
                                  .typed(kVnTypeColor, CVnPropertyType::kBackgroundColorGUID)),
    vnShownWhen(
        blockContent,
        vnRow("Block", "Scale", getBlockScale, setBlockScale, L":/Misc/Misc_UnitFactor.png").typed(kVnTypeDouble)),

    vnShownWhen(textContent,
                vnChoiceRow<T, &T::textAttachmentDirection, &T::setTextAttachmentDirection, &kAttachmentType>(
                    "Text", "Attachment type", L":/Mleader/mld_AttachmentType.png")
                    .typed(kVnTypeCollection)),
    vnShownWhen(textContent, textRow<backgroundMaskKind>()),
    vnShownWhen(textContent, textRow<contentKind>()),
    vnShownWhen(textContent, textRow<directionKind>()),
    vnShownWhen(textContent,
                vnDoubleRow<T, &T::textHeight, &T::setTextHeight, VnRange::kPositive, kDistance, &kVnInvalidInput>(
                    "Text", "Height", L":/Text/Text_Height.png")
                    .typed(kVnTypeDouble)),
    vnShownWhen(textContent, listRow("Text", "Justify", getJustify, setJustify, L":/Text/Text_Justify.png")),
    vnShownWhen(textContent, vnDoubleRow<T, &T::landingGap, &T::setLandingGap>("Text", "Landing gap",
                                                                               L":/Mleader/mld_LandingGap.png")
                                 .typed(kVnTypeDouble)),
    vnShownWhen(horizontalText, listRow("Text", "Left attachment", getSide<S::kLeftLeader>, setSide<S::kLeftLeader>,
                                        L":/Mleader/mld_LeftAttachment.png")),
    vnShownWhen(verticalText, listRow("Text", "Top attachment", getEnd<S::kTopLeader, &kTop>, setEnd<S::kTopLeader>,
                                      L":/Mleader/mld_LeftAttachment.png")),
    vnShownWhen(textContent, textRow<lineSpaceFactorKind>()),
    vnShownWhen(textContent, textRow<lineSpaceStyleKind>()),
    vnShownWhen(textContent, textRow<lineSpaceDistKind>()),
    vnShownWhen(horizontalText, listRow("Text", "Right attachment", getSide<S::kRightLeader>, setSide<S::kRightLeader>,
                                        L":/Mleader/mld_RightAttachment.png")),
    vnShownWhen(verticalText, listRow("Text", "Bottom attachment", getEnd<S::kBottomLeader, &kBottom>,
                                      setEnd<S::kBottomLeader>, L":/Mleader/mld_RightAttachment.png")),
    vnShownWhen(textContent, vnRow("Text", "Rotation", getRotation, setRotation, L":/Text/Text_Rotation.png")
                                 .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID)),
    vnShownWhen(textContent, vnYesNoRow<T, &T::enableFrameText, &T::setEnableFrameText>("Text", "Text frame",
                                                                                        L":/Mleader/mld_TextFrame.png")
                                 .typed(kVnTypeCollection)),
    vnShownWhen(textContent, textRow<textStyleKind>()),
    vnShownWhen(textContent, textRow<widthKind>()),

    vnShownWhen(toleranceContent, listRow("Tolerance", "Attachment", getToleranceAttachment, setToleranceAttachment,
                                          L":/Mleader/mld_ToleranceAttachment.png")),
};
}  // namespace

VnRowTable CVnMLeaderPE::rows() {
  return vnRows(kRows);
}

const VnDynamicTable& CVnMLeaderPE::dynamicRows() {
  // Built once at the first call and shared by all multileaders, so nothing in it may depend on a
  // particular object. What differs between objects has to be decided by the condition functions,
  // which receive the object.
  static const VnDynamicTable table = vnDynamicTable<T>(kDynamicRows, kVnFixedRows);
  return table;
}

VnAdjustmentTable CVnMLeaderPE::adjustments() {
  static const VnAdjustment kAdjustments[] = {
      vnRetyped("Misc", "Multi leader Style", kVnTypeObjectId, CVnPropertyType::kMLeaderStyleGUID),
  };
  return vnAdjustments(kAdjustments);
}

// Printer.

namespace {
const char* leaderTypeName(int t) {
  // The third palette entry, "None", is printed as "Invisible"; as in getType, a type that is
  // neither invisible nor straight counts as a spline.
  return t == S::kInVisibleLeader ? "Invisible" : t == S::kStraightLeader ? "Straight" : "Spline";
}
const char* contentTypeName(int t) {
  static const char* const kNames[] = {"None", "Block", "Note"};
  // The names are indexed by the content type, so their order must follow the SDK's numbering.
  // Numbers outside 0 to 2 are not looked up and print as "Tolerance".
  return t >= 0 && t <= 2 ? kNames[t] : "Tolerance";
}
}  // namespace

void CVnMLeaderInfo::printBody(OdDbMLeader* m, VnPrintOut& out) {
  out.vector("Normal", m->normal());
  out.text("Leader Type", vnTr("info_items", leaderTypeName(m->leaderLineType())));
  out.text("Content Type", vnTr("info_items", contentTypeName(m->contentType())));
  out.flag("Landing Line", m->enableLanding());
  OdDbObjectPtr opened = m->MLeaderStyle().openObject(OdDb::kForRead);
  OdDbMLeaderStylePtr style = S::cast(opened.get());
  out.text("MultiLeader style", style.isNull() ? CVnString() : CVnString(style->getName()));
  OdArray<int> leaders, lines;
  m->getLeaderIndexes(leaders);
  for (unsigned p = 0; p < leaders.size(); ++p) {
    // The number printed is the position in the list, while the lines are fetched by the leader's
    // index. Leaders with indexes 0 and 2 print as 0 and 1.
    out.integer("Leader number", static_cast<int>(p));
    m->getLeaderLineIndexes(leaders[p], lines);
    for (int line : lines) {
      int n = 0;
      // A line whose vertices cannot be counted is passed over without ending the listing, and a
      // single vertex that cannot be read is left out in the same way.
      if (m->numVertices(line, n) != eOk) continue;
      for (int i = 0; i < n; ++i) {
        OdGePoint3d at;
        if (m->getVertex(line, i, at) == eOk) out.point("Vertex", at);
      }
    }
  }
}
