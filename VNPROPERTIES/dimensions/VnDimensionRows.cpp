/*
 * Translates between the raw values a dimension stores and what its property rows show, in both
 * directions: arrow blocks, zero suppression, precision samples, and prefixes and suffixes. Arrow
 * reading and writing meet at one position, which selects a block name in one table and a label in
 * the other. The zero and prefix functions take the old stored value and return a new one with a
 * single part replaced, leaving the storing to the caller. The choice lists are built from the
 * entry arrays above them, so an array has to stay ahead of its list.
 */
#include "dimensions/VnDimensionRows.h"

#include <array>
#include <cwchar>
#include <cwctype>
#include <string>

#include "DbBlockTableRecord.h"

// Position i belongs with entry i of kArrowEntries, so a reordering must be made in both. Each
// slot needs a name, because vnArrowIndex measures them all with wcslen.
const wchar_t* const kVnArrowBlockNames[kVnArrowCount] = {
    L"_ClosedFilled", L"_ClosedBlank", L"_Closed",     L"_Dot",         L"_ArchTick", L"_Oblique",  L"_Open",
    L"_Origin",       L"_Origin2",     L"_Open90",     L"_Open30",      L"_DotSmall", L"_DotBlank", L"_Small",
    L"_BoxBlank",     L"_BoxFilled",   L"_DatumBlank", L"_DatumFilled", L"_Integral", L"_None",     L"_User"};

namespace {
// Tags by position, so that a list with the entry current is the frame's cached one.
const VnChoice kArrowEntries[kVnArrowCount] = {{"Closed filled", 0},
                                               {"Closed blank", 1},
                                               {"Closed", 2},
                                               {"Dot", 3},
                                               {"Architectural tick", 4},
                                               {"Oblique", 5},
                                               {"Open", 6},
                                               {"Origin indicator", 7},
                                               {"Origin indicator 2", 8},
                                               {"Right angle", 9},
                                               {"Open 30", 10},
                                               {"Dot small", 11},
                                               {"Dot blank", 12},
                                               {"Dot small blank", 13},
                                               {"Box", 14},
                                               {"Box filled", 15},
                                               {"Datum triangle", 16},
                                               {"Datum triangle filled", 17},
                                               {"Integral", 18},
                                               {"None", 19},
                                               {"Custom arrow", 20}};
const VnChoiceList kArrowChoices = vnPositionalChoices(kArrowEntries);
}  // namespace

// The labels are translated at the time of the call and keep the table order, so label i still
// goes with block name i.
std::vector<CVnString> vnArrowLabels() {
  std::vector<CVnString> labels;
  labels.reserve(kVnArrowCount);
  for (const VnChoice& e : kArrowEntries) labels.push_back(vnTr("property_values", e.key));
  return labels;
}

namespace {
// For a leader, the first and the custom position have an empty name. A leader whose block is
// "_ClosedFilled" therefore matches nothing and reads as custom, while choosing position 0 hands
// back an empty block name.
const wchar_t* arrowName(int i, VnArrowReading reading) {
  if (reading == VnArrowReading::kLeader && (i == 0 || i == kVnCustomArrow)) return L"";
  return kVnArrowBlockNames[i];
}

// The two readings differ on an object of another class: the dimension reading casts it to null,
// which vnArrowIndex reports as position 0, while the leader reading lets the error out to the
// caller.
OdDbBlockTableRecordPtr arrowBlock(const OdDbObjectId& block, VnArrowReading reading) {
  if (reading == VnArrowReading::kDimension) return OdDbBlockTableRecord::cast(block.openObject(OdDb::kForRead).get());
  OdDbObjectPtr o = block.openObject(OdDb::kForRead);
  if (o.isNull()) return OdDbBlockTableRecordPtr();
  return OdDbBlockTableRecordPtr(o);  // another class raises the SDK's class error
}

// Whether two ASCII characters differ in every locale's lower case: they differ even folded, and neither is an I,
// which some locales lower otherwise.
bool differInEveryCase(wchar_t a, wchar_t b) {
  auto folded = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
  auto isI = [](wchar_t c) { return c == L'I' || c == L'i'; };
  // False means undecided, not equal: 'D' against 'd' gives false and goes on to towlower, while
  // 'D' against 'C' gives true and settles the comparison at once.
  return a < 0x80 && b < 0x80 && folded(a) != folded(b) && !isI(a) && !isI(b);
}

// Case-insensitive equality of a block name and a table name, without copies of either; the locale is asked only
// for characters that may be the same letter.
bool sameIgnoringCase(const OdString& name, const wchar_t* key) {
  const wchar_t* a = name.c_str();
  for (; *a && *key; ++a, ++key) {
    if (*a == *key) continue;
    if (differInEveryCase(*a, *key) ||
        std::towlower(static_cast<wint_t>(*a)) != std::towlower(static_cast<wint_t>(*key)))
      return false;
  }
  // Equal only if both texts ended together: "_Open" against "_Open30" stops with the end of one
  // facing a '3' in the other, and fails.
  return *a == *key;
}
}  // namespace

// No block at all gives position 0, the closed filled arrow; a block that is present but not in
// the table gives the custom position. Letter case is ignored, so "_DOTSMALL" gives 11.
int vnArrowIndex(const OdDbObjectId& block, VnArrowReading reading) {
  OdDbBlockTableRecordPtr record = arrowBlock(block, reading);
  if (record.isNull()) return 0;
  const OdString& name = record->getName();
  // Every table name starts with "_": another block is a custom one.
  if (name.isEmpty() || name.c_str()[0] != L'_') return kVnCustomArrow;
  // Case folding keeps the length: only names of the block's length (up to a NUL, as compared) are compared.
  static const auto kLengths = [] {
    // Measured once, from the block names themselves and not through arrowName, so one set of
    // lengths serves both readings.
    std::array<size_t, kVnArrowCount> lengths{};
    for (int i = 0; i < kVnArrowCount; ++i) lengths[static_cast<size_t>(i)] = std::wcslen(kVnArrowBlockNames[i]);
    return lengths;
  }();
  const size_t length = std::wcslen(name.c_str());
  // A seven-character name is compared with just "_Closed", "_Origin", "_Open90" and "_Open30".
  for (int i = 0; i < kVnArrowCount; ++i)
    if (kLengths[static_cast<size_t>(i)] == length && sameIgnoringCase(name, arrowName(i, reading))) return i;
  return kVnCustomArrow;
}

CVnVariant vnArrowList(const OdDbObjectId& block, VnArrowReading reading) {
  return vnChoiceListAt(kArrowChoices, vnArrowIndex(block, reading));
}

// blockName is written only when the result is kBlock; after the other two results it still holds
// what the caller passed in.
VnArrowChoice vnArrowChoice(const CVnVariant& chosen, OdString& blockName, VnArrowReading reading) {
  int tag = 0;
  // The table has no block for another tag.
  if (!vnChosenTag(chosen, tag) || tag < 0 || tag >= kVnArrowCount) return VnArrowChoice::kRefused;
  CVnVariant value = chosen.GetCollectionElement().GetValue();
  // The text is tested before the tag is used: the bare "Custom arrow" label names no block, so it
  // must not reach blockName as if it were one.
  OdString text = value.GetString().toOdString();
  if (value.IsEmpty() || text.iCompare(vnTr("property_values", kArrowEntries[kVnCustomArrow].key).toOdString()) == 0)
    return VnArrowChoice::kNoBlock;
  // Under the custom tag the text itself is the block name. Under another tag the text is a
  // translated label, so the name comes from the table: tag 11 gives "_DotSmall".
  blockName = tag == kVnCustomArrow ? text : OdString(arrowName(tag, reading));
  return VnArrowChoice::kBlock;
}

namespace {
// The code in the two lowest bits for each reading of the feet and inches rows.
bool feetSuppressed(unsigned code) {
  return code == 0 || code == 3;
}
bool inchesSuppressed(unsigned code) {
  return code == 0 || code == 2;
}
// Inverse of the two readers above: 0 suppresses both, 1 neither, 2 inches alone, 3 feet alone.
// Change the three functions together, or a written byte will read back differently.
unsigned codeOf(bool feet, bool inches) {
  if (feet && inches) return 0;
  if (!feet && !inches) return 1;
  return feet ? 3 : 2;
}

// The tag is the row's bit in the byte; 4 and 8 lie above the two bits of the feet and inches
// code, so the rows can change independently.
const VnChoice kLeadingEntries[] = {{"Yes", 4}, {"No", 4}};
const VnChoice kTrailingEntries[] = {{"Yes", 8}, {"No", 8}};
// These bits overlap the feet and inches code, so a byte read for the angular parts cannot also
// carry that code.
const VnChoice kAngularLeadingEntries[] = {{"Yes", 1}, {"No", 1}};
const VnChoice kAngularTrailingEntries[] = {{"Yes", 2}, {"No", 2}};
const VnChoiceList kLeading = vnChoices(kLeadingEntries);
const VnChoiceList kTrailing = vnChoices(kTrailingEntries);
const VnChoiceList kAngularLeading = vnChoices(kAngularLeadingEntries);
const VnChoiceList kAngularTrailing = vnChoices(kAngularTrailingEntries);

// The list of a leading or trailing row, whose entries both carry the row's bit; null for feet and inches.
const VnChoiceList* bitList(VnZeroPart part) {
  switch (part) {
    case VnZeroPart::kLeading:
      return &kLeading;
    case VnZeroPart::kTrailing:
      return &kTrailing;
    case VnZeroPart::kAngularLeading:
      return &kAngularLeading;
    case VnZeroPart::kAngularTrailing:
      return &kAngularTrailing;
    default:
      return nullptr;
  }
}
}  // namespace

// Byte 7 is bit 4 plus code 3: leading and feet show "Yes", trailing and inches show "No".
CVnVariant vnZeroList(unsigned byte, VnZeroPart part) {
  unsigned code = byte & 3u;
  if (const VnChoiceList* list = bitList(part))
    return vnChoiceListAt(*list, byte & static_cast<unsigned>(list->entries[0].tag) ? 0 : 1);
  return vnYesNoList(part == VnZeroPart::kFeet ? feetSuppressed(code) : inchesSuppressed(code));
}

// Computes the new byte from the old one. On false, written is left untouched.
bool vnZeroWritten(unsigned byte, VnZeroPart part, const CVnVariant& chosen, unsigned& written) {
  int tag = 0;
  if (!vnChosenTag(chosen, tag)) return false;
  unsigned code = byte & 3u;
  if (const VnChoiceList* list = bitList(part)) {
    unsigned bit = static_cast<unsigned>(list->entries[0].tag);
    // A choice carrying another row's bit is refused, so it cannot change this row.
    if (static_cast<unsigned>(tag) != bit) return false;
    // Both entries carry the bit; the text tells which one was chosen.
    CVnString text = chosen.GetCollectionElement().GetValue().GetString();
    // The comparison is with the translated words, so the choice must carry its text in the
    // language now in use.
    if (text == vnTr("property_values", "Yes"))
      written = (byte | bit) & 0xFFu;
    else if (text == vnTr("property_values", "No"))
      written = byte & ~bit & 0xFFu;
    else
      return false;
    return true;
  }
  // Any tag but 1 reads as "No".
  bool yes = tag == 1;
  // The two rows share one code, so the half not being edited is read back from the old byte. Byte
  // 6 has inches suppressed; choosing "Yes" for feet makes both suppressed, code 0, and the result
  // is 4.
  bool feet = part == VnZeroPart::kFeet ? yes : feetSuppressed(code);
  bool inches = part == VnZeroPart::kInches ? yes : inchesSuppressed(code);
  written = (byte & ~3u & 0xFFu) | codeOf(feet, inches);
  return true;
}

namespace {
// In the sample tables the position is the precision, 0 to 8.
const VnChoice kScientific[] = {{"0E+01", 0},        {"0.0E+01", 1},       {"0.00E+01", 2},
                                {"0.000E+01", 3},    {"0.0000E+01", 4},    {"0.00000E+01", 5},
                                {"0.000000E+01", 6}, {"0.0000000E+01", 7}, {"0.00000000E+01", 8}};
const VnChoice kDecimal[] = {{"0", 0},       {"0.0", 1},      {"0.00", 2},      {"0.000", 3},     {"0.0000", 4},
                             {"0.00000", 5}, {"0.000000", 6}, {"0.0000000", 7}, {"0.00000000", 8}};
const VnChoice kEngineering[] = {{"0'-0\"", 0},      {"0'-0\"", 1},       {"0'-00\"", 2},
                                 {"0'-000\"", 3},    {"0'-0000\"", 4},    {"0'-00000\"", 5},
                                 {"0'-000000\"", 6}, {"0'-0000000\"", 7}, {"0'-00000000\"", 8}};
// Position n stands for a smallest fraction of 1 over 2 to the power n: position 4 shows 1/16.
const VnChoice kArchitectural[] = {{"0'-0\"", 0},      {"0'-0 1/2\"", 1},   {"0'-0 1/4\"", 2},
                                   {"0'-0 1/8\"", 3},  {"0'-0 1/16\"", 4},  {"0'-0 1/32\"", 5},
                                   {"0'-0 1/64\"", 6}, {"0'-0 1/128\"", 7}, {"0'-0 1/256\"", 8}};
const VnChoice kFractional[] = {{"0", 0},      {"0 1/2", 1},  {"0 1/4", 2},   {"0 1/8", 3},  {"0 1/16", 4},
                                {"0 1/32", 5}, {"0 1/64", 6}, {"0 1/128", 7}, {"0 1/256", 8}};
// Nine entries, as in the other sets, so that a precision from 0 to 8 still has its position.
const VnChoice kNoSamples[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}, {"", 4}, {"", 5}, {"", 6}, {"", 7}, {"", 8}};
const VnChoiceList kScientificSamples = vnPositionalChoices(kScientific, kVnChoiceUntranslated);
const VnChoiceList kEngineeringSamples = vnPositionalChoices(kEngineering, kVnChoiceUntranslated);
const VnChoiceList kArchitecturalSamples = vnPositionalChoices(kArchitectural, kVnChoiceUntranslated);
const VnChoiceList kFractionalSamples = vnPositionalChoices(kFractional, kVnChoiceUntranslated);
const VnChoiceList kNoSamplesList = vnPositionalChoices(kNoSamples, kVnChoiceUntranslated);

using S = VnSamples;
// By unit format less one; the two columns part at formats 6 and 7.
const S kPrimaryRows[] = {S::kScientific, S::kDecimal,     S::kEngineering,   S::kArchitectural,
                          S::kFractional, S::kEngineering, S::kArchitectural, S::kDecimal};
// Unit format 6 is index 5: architectural here, engineering in the primary table. Format 7 gives
// fractional here and architectural there.
const S kAlternateRows[] = {S::kScientific, S::kDecimal,       S::kEngineering, S::kArchitectural,
                            S::kFractional, S::kArchitectural, S::kFractional,  S::kDecimal};

const VnChoice kOnOffEntries[] = {{"On", 1}, {"Off", 0}};
// The inverted pair: a stored 1 shows "Off" here and "On" in kOnOffEntries.
const VnChoice kOffOnEntries[] = {{"Off", 1}, {"On", 0}};
const VnChoice kTextPosVertEntries[] = {{"Centered", 0}, {"Above", 1}, {"Outside", 2}, {"JIS", 3}};
const VnChoice kFitRuleEntries[] = {{"Text and arrows", 0}, {"Arrows only", 1}, {"Text only", 2}, {"Best fit", 3}};
}  // namespace

const VnChoiceList kVnTextPosVert = vnPositionalChoices(kTextPosVertEntries);
const VnChoiceList kVnFitRule = vnPositionalChoices(kFitRuleEntries);

const VnChoiceList kVnDecimalSamples = vnPositionalChoices(kDecimal, kVnChoiceUntranslated);
// Built with vnChoices because the tags run 1, 0 and so differ from the positions.
const VnChoiceList kVnOnOff = vnChoices(kOnOffEntries);
const VnChoiceList kVnOffOn = vnChoices(kOffOnEntries);

// The enumerator is used unchecked as an index, so the array must follow the order of VnSamples.
const VnChoiceList& vnPrecisionSamples(VnSamples set) {
  static const VnChoiceList* const kLists[] = {&kScientificSamples,    &kVnDecimalSamples,  &kEngineeringSamples,
                                               &kArchitecturalSamples, &kFractionalSamples, &kNoSamplesList};
  return *kLists[static_cast<int>(set)];
}

namespace {
// Both markers are two characters long; the splitting functions skip exactly two after the place
// found.
const wchar_t* markerOf(VnPost kind) {
  return kind == VnPost::kPrimary ? L"<>" : L"[]";
}
}  // namespace

// Splits at the first marker: "R<> mm" has prefix "R" and suffix " mm". Without a marker the whole
// text counts as suffix.
OdString vnPostPart(const OdString& text, VnPost kind, bool prefix) {
  int at = text.find(markerOf(kind));
  if (at < 0) return prefix ? OdString() : text;
  return prefix ? text.left(at) : text.mid(at + 2);
}

// The same split as vnPostPart, built directly as display text; the two must keep the same rule
// for a missing marker.
CVnString vnPostText(const OdString& text, VnPost kind, bool prefix) {
  const int at = text.find(markerOf(kind));
  if (at < 0) return prefix ? CVnString() : CVnString(text);
  const wchar_t* s = text.c_str();
  return prefix ? CVnString(std::wstring(s, s + at)) : CVnString(std::wstring(s + at + 2));
}

// Replaces one side and keeps the other: "R<> mm" with prefix "D" becomes "D<> mm". Giving prefix
// "R" to an unmarked "mm" yields "R<>mm", as the old text counts as suffix.
OdString vnPostWith(const OdString& text, VnPost kind, bool prefix, const OdString& part) {
  const wchar_t* marker = markerOf(kind);
  // An unmarked primary text is all suffix, so the new suffix replaces it whole and no marker is
  // added. An alternate text does get its "[]".
  if (!prefix && kind == VnPost::kPrimary && text.find(marker) < 0) return part;
  return prefix ? part + OdString(marker) + vnPostPart(text, kind, false)
                : vnPostPart(text, kind, true) + OdString(marker) + part;
}

// Formats count from 1, and one outside 1 to 8 gets the set without samples instead of an index
// past the table.
VnSamples vnPrimarySamples(int unitFormat) {
  return unitFormat >= 1 && unitFormat <= 8 ? kPrimaryRows[unitFormat - 1] : S::kNone;
}

VnSamples vnAlternateSamples(int unitFormat) {
  return vnAlternateSamplesOfRow(unitFormat - 1);
}

// Takes the row counted from 0, one less than the unit format; format 0 arrives here as row -1 and
// gives kNone.
VnSamples vnAlternateSamplesOfRow(int row) {
  return row >= 0 && row <= 7 ? kAlternateRows[row] : S::kNone;
}
