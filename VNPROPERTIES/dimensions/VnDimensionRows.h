#pragma once
// What the dimension rows share with the dimension kinds, leaders and multileaders: the arrowhead table, the
// zero-suppression rows over one byte, the precision samples and the prefix and suffix of a measurement text.
#include <vector>

#include "DbDimension.h"
#include "DmUtil.h"
#include "module/VnPropertyPE.h"

// The arrowheads: block names and their labels in context "property_values", entry i of one for entry i of
// the other. The last entry, "_User" or "Custom arrow", stands for every other block and is never written.
constexpr int kVnArrowCount = 21;
constexpr int kVnCustomArrow = kVnArrowCount - 1;
extern const wchar_t* const kVnArrowBlockNames[kVnArrowCount];
std::vector<CVnString> vnArrowLabels();
// How an object reads the table. Leaders and multileaders have no name at the first entry, whose closed filled
// arrowhead they write as no block, nor at the custom entry, so a block named "_ClosedFilled" is a custom one to
// them; an arrow id of another class than a block raises the SDK's class error.
enum class VnArrowReading { kDimension, kLeader };
// The entry that shows an arrow block: 0 for the null id or a block that does not open, the first name equal
// ignoring case, else the custom entry.
int vnArrowIndex(const OdDbObjectId& block, VnArrowReading reading = VnArrowReading::kDimension);
// The 21 labels with their indexes as tags, the block's entry current.
CVnVariant vnArrowList(const OdDbObjectId& block, VnArrowReading reading = VnArrowReading::kDimension);
// What a chosen arrow entry writes: nothing (the custom entry, an entry without text), or the block of this name
// (the table's name by the tag, the element's own text for the custom tag). Refused: a tag outside the table.
enum class VnArrowChoice { kRefused, kNoBlock, kBlock };
VnArrowChoice vnArrowChoice(const CVnVariant& chosen, OdString& blockName,
                            VnArrowReading reading = VnArrowReading::kDimension);

// Zero suppression in a byte (DIMZIN and its kin): bit 4 leading zeros, bit 8 trailing zeros, and in the two
// lowest bits the feet-and-inches code (0 suppress both, 1 show both, 2 show feet only, 3 show inches only).
enum class VnZeroPart { kLeading, kTrailing, kFeet, kInches, kAngularLeading, kAngularTrailing };
// DIMAZIN keeps leading zeros in bit 1 and trailing zeros in bit 2; it has no feet and inches.
// "Yes" and "No": the leading and trailing rows carry their bit as both tags, the feet and inches rows 1 and 0.
CVnVariant vnZeroList(unsigned byte, VnZeroPart part);
// The byte after choosing an entry; false for an entry the row does not offer. The leading and trailing rows
// go by the entry's text: "Yes" sets the bit, "No" clears it.
bool vnZeroWritten(unsigned byte, VnZeroPart part, const CVnVariant& chosen, unsigned& written);

// Precision samples: nine texts per unit format for precisions 0 to 8 (untranslated, tags 0 to 8).
enum class VnSamples { kScientific, kDecimal, kEngineering, kArchitectural, kFractional, kNone };
const VnChoiceList& vnPrecisionSamples(VnSamples set);
// The decimal samples, which also stand for every precision list's tags.
extern const VnChoiceList kVnDecimalSamples;
// The set a unit format shows (DIMLUNIT for the primary units, DIMALTU for the alternate units; 1 to 8),
// kNone for any other value.
VnSamples vnPrimarySamples(int unitFormat);
VnSamples vnAlternateSamples(int unitFormat);
// The sample set of a row number 0 to 7 of the alternate table; kNone outside.
VnSamples vnAlternateSamplesOfRow(int row);

// The prefix or suffix of a measurement text (DIMPOST around "<>", DIMAPOST around "[]"): a text without the
// marker is all suffix. A new prefix or suffix writes the marker, but a primary suffix of a text without it
// stays the whole text.
enum class VnPost { kPrimary, kAlternate };
OdString vnPostPart(const OdString& text, VnPost kind, bool prefix);
// The same part as the row shows it, made without a copy between.
CVnString vnPostText(const OdString& text, VnPost kind, bool prefix);
OdString vnPostWith(const OdString& text, VnPost kind, bool prefix, const OdString& part);

// Two-state lists of dimension variables: the entry with tag 1 (variable on) first.
extern const VnChoiceList kVnOnOff;  // "On" 1, "Off" 0
extern const VnChoiceList kVnOffOn;  // "Off" 1, "On" 0: a suppression shows "Off" while on
// The vertical text position (DIMTAD) and the fit rule (DIMATFIT), tags by position.
extern const VnChoiceList kVnTextPosVert;
extern const VnChoiceList kVnFitRule;

namespace vndim {
template <class T, auto Get, VnZeroPart P>
CVnVariant getZero(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return vnZeroList(static_cast<unsigned>((p->*Get)()), P); });
}
template <class T, auto Get, auto Set, VnZeroPart P>
int setZero(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* p) {
    unsigned written = 0;
    if (!vnZeroWritten(static_cast<unsigned>((p->*Get)()), P, v, written)) return kVnSetRefused;
    (p->*Set)(static_cast<decltype((p->*Get)())>(written));
    return kVnSetOk;
  });
}
// The arrow block in the leaders' reading: written as the SDK's block of the chosen name, also the null id of
// closed filled; nothing else changes.
template <class T, auto Get>
CVnVariant getLeaderArrow(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return vnArrowList((p->*Get)(), VnArrowReading::kLeader); });
}
template <class T, auto Set>
int setLeaderArrow(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* p) {
    OdString name;
    VnArrowChoice choice = vnArrowChoice(v, name, VnArrowReading::kLeader);
    if (choice == VnArrowChoice::kRefused) return kVnSetRefused;
    if (choice == VnArrowChoice::kBlock) (p->*Set)(OdDmUtil::getArrowId(name, p->database()));
    return kVnSetOk;
  });
}
// The one character whose code DIMDSEP holds.
template <class T, auto Get>
CVnVariant getSeparator(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) {
    // The text of the last code shown, made again only for another code.
    static wchar_t code = 0;
    static CVnString text;
    const auto c = static_cast<wchar_t>((p->*Get)());
    if (text.isEmpty() || c != code) {
      code = c;
      text = CVnString(std::wstring(1, c));
    }
    return CVnVariant(text);
  });
}
template <class T, auto Get, VnPost K, bool Prefix>
CVnVariant getPost(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) {
    // The part of the last text shown, made again only for another text: most dimensions share their style's.
    static OdString text;
    static CVnString part;
    static bool made = false;
    const OdString now = (p->*Get)();
    if (!made || now != text) {
      part = vnPostText(now, K, Prefix);
      text = now;
      made = true;
    }
    return CVnVariant(part);
  });
}
template <class T, auto Get, auto Set, VnPost K, bool Prefix>
int setPost(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kString, [&](T* p) {
    (p->*Set)(vnPostWith((p->*Get)(), K, Prefix, v.GetString().toOdString()));
    return kVnSetOk;
  });
}
}  // namespace vndim

// The prefix or suffix of a measurement text.
template <class T, auto Get, auto Set, VnPost K, bool Prefix>
VnRow vnPostRow(const char* category, const char* name, const wchar_t* icon) {
  return vnRow(category, name, vndim::getPost<T, Get, K, Prefix>, vndim::setPost<T, Get, Set, K, Prefix>, icon);
}

// Row kinds over dimension variables. T is the served class, named explicitly.
// A zero-suppression row of one part of a byte.
template <class T, auto Get, auto Set, VnZeroPart P>
VnRow vnZeroRow(const char* category, const char* name, const wchar_t* icon) {
  return vnRow(category, name, vndim::getZero<T, Get, P>, vndim::setZero<T, Get, Set, P>, icon);
}
// An arrowhead of a leader or multileader over its arrow block id.
template <class T, auto Get, auto Set>
VnRow vnLeaderArrowRow(const char* category, const char* name, const wchar_t* icon) {
  return vnRow(category, name, vndim::getLeaderArrow<T, Get>, vndim::setLeaderArrow<T, Set>, icon);
}
