/*
 * Translates between the format strings kept with table cells and the list positions that stand
 * for them as choices. GetCellFormatString and SetCellFormatString reach a cell's format in its
 * style, its value content or its field, while the other functions work on text alone and touch no
 * table. A format goes from string to list position through vnFormatPosition, and from position to
 * code through vnFormatCode, which vnReplaceFormatCode can put into an existing string. List
 * positions tie all of this together: the arithmetic, the sample lists and the precision codes
 * depend on the order of the arrays below, so they must change together.
 */
#include "tables/VnTableFormat.h"

#include <QLocale>
#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <string>

#include "DbField.h"
#include "DbTable.h"
#include "module/VnPropertyPE.h"

namespace {

using Type = CVnTableUtils::CellDataType;

// The order carries meaning: positions 2 to 6 are the codes %au0 to %au4 and position 1 is %au5.
// vnFormatPosition, vnFormatCode and samplesOf all count on it.
const char* const kAngleFormats[] = {"(none)", "Current units", "Decimal degrees", "Deg/min/sec",
                                     "Grads",  "Radians",       "Surveyor's units"};
// Positions 2 to 6 are the codes %lu1 to %lu5 and position 1 is %lu6, so the offset differs by one
// from the angular list.
const char* const kLinearFormats[] = {"(none)",      "Current units", "Scientific", "Decimal",
                                      "Engineering", "Architectural", "Fractional"};
// Here the position is itself the number after %tc: "Lower case" at position 2 is %tc2.
const char* const kNoteFormats[] = {"(none)", "Upper case", "Lower case", "First capital", "Title case"};
// These are matched as literal text and listed untranslated, because a date format is recognised
// by the whole pattern and not by a numbered code.
const wchar_t* const kDatePatterns[] = {L"M/d/yyyy",
                                        L"dddd, MMMM dd, yyyy",
                                        L"MMMM d, yyyy",
                                        L"M/d/yy",
                                        L"yyyy-MM-dd",
                                        L"d-MMM-yy",
                                        L"M.d.yyyy",
                                        L"MMM. d, yy",
                                        L"d MMMM yyy",
                                        L"dd.MM.yyyy",
                                        L"dd/MM/yyyy",
                                        L"yyyy/MM/dd",
                                        L"yyyy-M-d",
                                        L"MMMM yy",
                                        L"MM-yy",
                                        L"MMM-yy",
                                        L"d MMMM yyyy",
                                        L"dd MMMM yyyy",
                                        L"dd-MM-yyyy",
                                        L"dd-MM-yy",
                                        L"d-M-yy",
                                        L"d.M.yy",
                                        L"M/d/yyyy h:mm tt",
                                        L"M/d/yyyy h:mm:ss tt",
                                        L"h:mm tt",
                                        L"h:mm:ss tt",
                                        L"HH:mm",
                                        L"HH:mm:ss",
                                        L"%#x",
                                        L"%#c",
                                        L"%x",
                                        L"%c",
                                        L"%X"};

// Precision samples; each list's position i from 0 is the sample after "(Current precision)".
using Samples = const char* const[9];
// The Samples type fixes nine entries, the count samplesOf reports. A shorter initializer would
// still compile, with null pointers at the end.
const Samples kDecimalSamples = {"0",       "0.0",      "0.00",      "0.000",     "0.0000",
                                 "0.00000", "0.000000", "0.0000000", "0.00000000"};
const Samples kGradSamples = {"0g",       "0.0g",      "0.00g",      "0.000g",     "0.0000g",
                              "0.00000g", "0.000000g", "0.0000000g", "0.00000000g"};
const Samples kRadianSamples = {"0r",       "0.0r",      "0.00r",      "0.000r",     "0.0000r",
                                "0.00000r", "0.000000r", "0.0000000r", "0.00000000r"};
const Samples kScientificSamples = {"0E+01",       "0.0E+01",      "0.00E+01",      "0.000E+01",     "0.0000E+01",
                                    "0.00000E+01", "0.000000E+01", "0.0000000E+01", "0.00000000E+01"};
const Samples kEngineeringSamples = {"0'-0\"",     "0'-0\"",      "0'-00\"",      "0'-000\"",     "0'-0000\"",
                                     "0'-00000\"", "0'-000000\"", "0'-0000000\"", "0'-00000000\""};
// From the second entry on, entry i counted from 0 has the denominator 2 to the power i, so entry
// 4 shows 1/16.
const Samples kArchitecturalSamples = {"0'-0\"",      "0'-0 1/2\"",  "0'-0 1/4\"",   "0'-0 1/8\"",  "0'-0 1/16\"",
                                       "0'-0 1/32\"", "0'-0 1/64\"", "0'-0 1/128\"", "0'-0 1/256\""};
const Samples kFractionalSamples = {"0", "0 1/2", "0 1/4", "0 1/8", "0 1/16", "0 1/32", "0 1/64", "0 1/128", "0 1/256"};
// Degrees and bearings skip the precision codes 2 and 4.
const char* const kDegreeSamples[] = {"0d",           "0d00'",         "0d00'00\"",     "0d00'00.0\"",
                                      "0d00'00.00\"", "0d00'00.000\"", "0d00'00.0000\""};
// Must stay aligned, entry for entry, with kDegreeSamples and kDegreeCodes, since one code table
// serves both sample lists.
const char* const kBearingSamples[] = {"N 0d E",           "N 0d00' E",         "N 0d00'00\" E",     "N 0d00'00.0\" E",
                                       "N 0d00'00.00\" E", "N 0d00'00.000\" E", "N 0d00'00.0000\" E"};
// Entry i is the precision code of sample i. List position 4, "0d00'00.0\"", is entry 3 and so has
// code 5.
const int kDegreeCodes[] = {0, 1, 3, 5, 6, 7, 8};

// Format-list positions of the angular and linear choices whose precision list is the degree or bearing one.
constexpr int kDegMinSec = 3, kSurveyor = 6;

// Taking the array by reference lets N be deduced, so a list can grow without a separate count to
// maintain.
template <size_t N>
void appendTranslated(const char* const (&keys)[N], std::vector<CVnString>& list) {
  for (const char* key : keys) list.push_back(vnTr("property_values", key));
}

// The sample list of a format of an angle (angular) or of a decimal number or point (linear); null for a position
// without samples.
const char* const* samplesOf(bool angular, int formatPosition, size_t& count) {
  // Set before the choice is made, so count is 9 even when null is returned. Callers must test the
  // pointer, not the count.
  count = 9;
  if (angular) {
    switch (formatPosition) {
      case 2:
        return kDecimalSamples;
      case kDegMinSec:
        count = 7;
        return kDegreeSamples;
      case 4:
        return kGradSamples;
      case 5:
        return kRadianSamples;
      case kSurveyor:
        count = 7;
        return kBearingSamples;
      default:
        return nullptr;
    }
  }
  // The same position means different things in the two switches: 3 is degrees, minutes and
  // seconds for an angle but decimal for a number. Positions 0 and 1, no format and current units,
  // have no samples in either.
  switch (formatPosition) {
    case 2:
      return kScientificSamples;
    case 3:
      return kDecimalSamples;
    case 4:
      return kEngineeringSamples;
    case 5:
      return kArchitecturalSamples;
    case 6:
      return kFractionalSamples;
    default:
      return nullptr;
  }
}

// Qt's symbols and ISO codes over every country, each sorted. Countries whose symbol Qt gives as the Ethiopic birr
// letters or a lone zero-width space are left out whole.
std::vector<CVnString> gatherCurrencies() {
  std::vector<CVnString> list;
  const QString ethiopic = QString(QChar(0x1265)) + QChar(0x122D), zeroWidth = QString(QChar(0x200B));
  QStringList symbols, codes;
  // Starts at 1 because 0 is Qt's AnyCountry, which names no particular country.
  for (int c = 1; c <= 257; ++c) {
    const QLocale locale(QLocale::AnyLanguage, static_cast<QLocale::Country>(c));
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    // A left-out symbol never enters the list, so each country that has it reaches the continue
    // and its ISO code is skipped too. The code can still come in through another country that
    // shares it.
    if (!symbol.isEmpty() && !symbols.contains(symbol, Qt::CaseSensitive)) {
      if (symbol == ethiopic || symbol == zeroWidth) continue;
      symbols.append(symbol);
    }
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    if (!code.isEmpty() && !codes.contains(code, Qt::CaseSensitive)) codes.append(code);
  }
  symbols.sort(Qt::CaseSensitive);
  codes.sort(Qt::CaseSensitive);
  for (const QString& s : symbols) list.emplace_back(s);
  for (const QString& s : codes) list.emplace_back(s);
  return list;
}

// Qt's locale data is fixed for the process, and the Symbol row reads the list once per cell content.
void appendCurrencies(std::vector<CVnString>& list) {
  // A function-local static is filled on the first call only; later calls just copy the finished
  // list.
  static const std::vector<CVnString> currencies = gatherCurrencies();
  list.insert(list.end(), currencies.begin(), currencies.end());
}

// Text of white space alone gives an empty string: b runs up to e and the second loop stops at
// once.
std::wstring trimmed(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::iswspace(static_cast<wint_t>(s[b]))) ++b;
  while (e > b && std::iswspace(static_cast<wint_t>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa". An empty search text would match at
// every position and never end, hence the early return.
void replaceAll(std::wstring& s, const std::wstring& what, const std::wstring& with) {
  if (what.empty()) return;
  for (size_t p = s.find(what); p != std::wstring::npos; p = s.find(what, p + with.size()))
    s.replace(p, what.size(), with);
}

// The row type that a cell's cell style names ("_TITLE", "_HEADER"); every other cell is in a data row.
OdDb::RowType rowTypeOf(const OdDbTable& table, int row, int column) {
  // The decision rests on the style name and not on the row number, so a cell with the header
  // style counts as a header cell wherever it stands.
  const OdString style = table.cellStyle(row, column);
  for (OdDb::RowType type : {OdDb::kTitleRow, OdDb::kHeaderRow})
    if (style == OdDbTableStyle::cellStyleOfRowType(type)) return type;
  return OdDb::kDataRow;
}

// The result can be null, so each caller tests it before use.
OdDbTableStylePtr styleOf(const OdDbTable& table) {
  return OdDbTableStyle::cast(table.tableStyle().openObject(OdDb::kForRead).get());
}

// The field that holds a field content's format: the content's field, or its first child when it has children.
OdDbFieldPtr formatField(const OdDbObjectId& id, OdDb::OpenMode mode) {
  // The child is opened in the same mode as its parent, so a caller that wants to write gets a
  // writable field either way. Only one level is followed; a child's own children are not looked
  // at.
  OdDbFieldPtr field = OdDbField::cast(id.openObject(mode).get());
  if (!field.isNull() && field->childCount() != 0) field = field->getChild(0, mode);
  return field;
}

}  // namespace

// For a cell without contents the content number is ignored and the table style answers for the
// cell's row type. Otherwise content must be the index of an existing content, as it is passed on
// unchecked.
OdString GetCellFormatString(OdSmartPtr<OdDbTable> table, int row, int column, int content) {
  if (table.isNull()) return OdString();
  if (table->numContents(row, column) == 0) {
    OdDbTableStylePtr style = styleOf(*table);
    return style.isNull() ? OdString() : style->format(rowTypeOf(*table, row, column));
  }
  // Only value and field contents yield a format here; a block content gives the empty string.
  switch (table->contentType(row, column, content)) {
    case OdDb::kCellContentTypeValue:
      return table->dataFormat(row, column, content);
    case OdDb::kCellContentTypeField: {
      const OdDbObjectId id = table->fieldId(row, column, content);
      if (id.isNull()) return OdString();
      OdDbFieldPtr field = formatField(id, OdDb::kForRead);
      return field.isNull() ? OdString() : field->getFormat();
    }
    default:
      return OdString();
  }
}

// A field content takes the format on its field and is done. Any other content goes through the
// value first and then the cell's data format, in that order, because an empty cell must gain a
// content before it can hold a format.
void SetCellFormatString(OdSmartPtr<OdDbTable> table, int row, int column, int content, const CVnString& format) {
  if (table.isNull()) return;
  const OdString f = format.toOdString();
  const int count = table->numContents(row, column);
  // A content the cell does not have takes no format; a cell without contents is written as its content 0.
  if (content < 0 || (count == 0 ? content != 0 : content >= count)) return;
  // The content type is asked for only when a content exists; an empty cell counts as unknown and
  // so takes the value path.
  const OdDb::CellContentType type =
      count == 0 ? OdDb::kCellContentTypeUnknown : table->contentType(row, column, content);
  if (type == OdDb::kCellContentTypeField) {
    const OdDbObjectId id = table->fieldId(row, column, content);
    if (id.isNull()) return;
    OdDbFieldPtr field = formatField(id, OdDb::kForWrite);
    if (field.isNull()) return;
    field->setFormat(f);
    // Dropping the last reference closes the field that was open for write, so that the evaluation
    // below can open it itself.
    field = nullptr;
    // The content's own field is evaluated again, also when its child took the format.
    OdDbObjectIdArray ids;
    ids.append(id);
    oddbEvaluateFields(table->database(), 255, nullptr, &ids, OdString(), 1, nullptr, nullptr);
    return;
  }
  // Content and format permissions are tested separately. A cell whose content is locked keeps its
  // value untouched but can still take the format in the last step, provided it has contents.
  if (table->isContentEditable(row, column)) {
    if (count == 0) {
      // The new value content takes the text cell type and the style's data type of the row.
      table->setValue(row, column, OdValue());
      OdDbTableStylePtr style = styleOf(*table);
      if (!style.isNull()) {
        OdValue::DataType dataType = OdValue::kUnknown;
        OdValue::UnitType unitType = OdValue::kUnitless;
        style->getDataType(dataType, unitType, rowTypeOf(*table, row, column));
        table->setCellType(row, column, OdDb::kTextCell);
        table->setDataType(row, column, content, dataType, unitType);
      }
    } else if (type != OdDb::kCellContentTypeBlock) {
      // Writing a value back makes its content a value content: a block content keeps its block.
      OdValue value = table->value(row, column, content);
      // The format is set on a local value, which reaches the table only through the setValue that
      // follows.
      value.setFormat(f);
      table->setValue(row, column, content, value);
    }
  }
  // A cell still without contents has nowhere to keep a format.
  if (table->isFormatEditable(row, column) && table->numContents(row, column) != 0)
    table->setDataFormat(row, column, content, f);
}

// Reads the number behind the first occurrence of the token: "%lu2%pr3" with "%pr" gives 3. A
// missing token, a token without digits or a number out of range gives the default, and later
// occurrences are not tried.
int extractFormatValue(const OdString& format, const OdString& token, int defaultValue) {
  if (token.isEmpty()) return defaultValue;
  const std::wstring& s = format.str();
  size_t p = s.find(token.str());
  if (p == std::wstring::npos) return defaultValue;
  // As a scanf "%d" right after the token: white space, a sign, then at least one digit.
  p += token.str().size();
  while (p < s.size() && std::iswspace(static_cast<wint_t>(s[p]))) ++p;
  bool negative = false;
  if (p < s.size() && (s[p] == L'+' || s[p] == L'-')) negative = s[p++] == L'-';
  if (p >= s.size() || s[p] < L'0' || s[p] > L'9') return defaultValue;
  // The wider type and the limit of INT_MAX + 1 let the smallest int through: 2147483648 passes
  // the loop and is accepted with a minus sign, but the test after it refuses it without one.
  long long v = 0;
  for (; p < s.size() && s[p] >= L'0' && s[p] <= L'9'; ++p) {
    v = v * 10 + (s[p] - L'0');
    // A number no int holds is no value.
    if (v > static_cast<long long>(INT_MAX) + 1) return defaultValue;
  }
  if (negative) v = -v;
  if (v > INT_MAX) return defaultValue;
  return static_cast<int>(v);
}

// Starts from an empty list, unlike getPrecisionList, which appends. Types without a case, such as
// percentage, end up with no choices.
void getFormatList(Type type, std::vector<CVnString>& list) {
  list.clear();
  switch (type) {
    case CVnTableUtils::kAngle:
      appendTranslated(kAngleFormats, list);
      break;
    case CVnTableUtils::kCurrency:
      // Holds position 0, so the first currency is at position 1; the other types have "(none)" in
      // this place.
      list.push_back(vnTr("property_values", "(Other)"));
      appendCurrencies(list);
      break;
    case CVnTableUtils::kDate:
      list.push_back(vnTr("property_values", "(none)"));
      for (const wchar_t* pattern : kDatePatterns) list.emplace_back(pattern);
      break;
    case CVnTableUtils::kDecimalNumber:
    case CVnTableUtils::kPoint:
      appendTranslated(kLinearFormats, list);
      break;
    case CVnTableUtils::kNote:
      appendTranslated(kNoteFormats, list);
      break;
    default:
      break;
  }
}

// Compares the trimmed text, without its %tf part, with each list entry exactly and
// case-sensitively. The date format "yyyy-MM-dd%tf[1]" is thus found at position 5, and -1 means
// no entry matched.
int getFormatIndexFromList(Type type, const CVnString& text) {
  std::vector<CVnString> list;
  getFormatList(type, list);
  std::wstring s = trimmed(text.str());
  // Without a %tf part the searched text is empty, and replaceAll then leaves the string as it is.
  replaceAll(s, vnFormatKeptPart(CVnString(s)).str(), std::wstring());
  // A text listed twice (a currency symbol that is also a code) answers its first position.
  auto found = std::find_if(list.begin(), list.end(), [&](const CVnString& t) { return t.str() == s; });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Appends to the caller's list. Position 0 is the current-precision entry even where the format
// has no samples, and currency and percentage ignore formatPosition because they use decimal
// samples throughout.
void getPrecisionList(Type type, int formatPosition, QStringList& list) {
  switch (type) {
    case CVnTableUtils::kAngle:
    case CVnTableUtils::kDecimalNumber:
    case CVnTableUtils::kPoint: {
      list.append(vnTr("property_values", "(Current precision)"));
      size_t count = 0;
      const char* const* samples = samplesOf(type == CVnTableUtils::kAngle, formatPosition, count);
      for (size_t i = 0; samples && i < count; ++i) list.append(QString::fromUtf8(samples[i]));
      break;
    }
    case CVnTableUtils::kCurrency:
    case CVnTableUtils::kPercentage:
      list.append(vnTr("property_values", "(Current precision)"));
      for (const char* sample : kDecimalSamples) list.append(QString::fromUtf8(sample));
      break;
    default:
      break;
  }
}

// Turns a position in the getPrecisionList list into a precision code, with -1 for the
// current-precision entry. Decimal position 3, "0.00", gives 2, while position 4 of the degree
// list gives 5 because of the skipped codes.
int vnPrecisionCode(Type type, int formatPosition, int position) {
  if (position <= 0) return -1;
  bool skips = type == CVnTableUtils::kAngle && (formatPosition == kDegMinSec || formatPosition == kSurveyor);
  if (skips && position <= static_cast<int>(std::size(kDegreeCodes))) return kDegreeCodes[position - 1];
  return position - 1;
}

int vnFormatPosition(Type type, const CVnString& format) {
  const OdString f = format.toOdString();
  switch (type) {
    // Zero is a real angular code, so a missing one has to be told apart by -1. %au0 gives
    // position 2, %au5 gives 1 and no code gives 0.
    case CVnTableUtils::kAngle: {
      int v = extractFormatValue(f, L"%au", -1);
      return v < 0 ? 0 : v == 5 ? 1 : v + 2;
    }
    case CVnTableUtils::kDecimalNumber:
    // Linear codes start at 1, which leaves 0 free to mean that no code was found. %lu2 gives
    // position 3, decimal, and %lu6 gives 1.
    case CVnTableUtils::kPoint: {
      int v = extractFormatValue(f, L"%lu", 0);
      return v <= 0 ? v : v == 6 ? 1 : v + 1;
    }
    case CVnTableUtils::kNote:
      return extractFormatValue(f, L"%tc", 0);
    case CVnTableUtils::kDate: {
      // A pattern that is not in the list is reported as position 0, the same as no format.
      int p = getFormatIndexFromList(type, format);
      return p < 0 ? 0 : p;
    }
    default:
      return -1;
  }
}

// The inverse of vnFormatPosition for numbered codes: angular position 4 gives %au2 and linear
// position 3 gives %lu2. Position 0 gives an empty string, which makes vnReplaceFormatCode remove
// the code. Dates also give an empty string, since their format is the pattern text and has no
// number.
CVnString vnFormatCode(Type type, int position) {
  if (position <= 0) return CVnString();
  switch (type) {
    case CVnTableUtils::kAngle:
      return CVnString(L"%au" + std::to_wstring(position == 1 ? 5 : position - 2));
    case CVnTableUtils::kDecimalNumber:
    case CVnTableUtils::kPoint:
      return CVnString(L"%lu" + std::to_wstring(position == 1 ? 6 : position - 1));
    case CVnTableUtils::kNote:
      return CVnString(L"%tc" + std::to_wstring(position));
    default:
      return CVnString();
  }
}

// Swaps the token and the one character after it for the new code: "%lu2%pr2" with token "%lu" and
// code "%lu4" becomes "%lu4%pr2". A format without the token comes back unchanged, so a code is
// never added here.
CVnString vnReplaceFormatCode(const CVnString& format, const wchar_t* token, const CVnString& code) {
  std::wstring s = format.str();
  size_t p = s.find(token);
  if (p == std::wstring::npos) return format;
  // The old code is cut from the first occurrence, and every identical copy in the string is
  // replaced with it.
  replaceAll(s, s.substr(p, std::wcslen(token) + 1), code.str());
  return CVnString(std::move(s));
}

// Returns the part from "%tf[" through its closing bracket, so "%lu2%tf[3]" gives "%tf[3]".
// Without a closing bracket the rest of the string counts as the part.
CVnString vnFormatKeptPart(const CVnString& format) {
  const std::wstring& s = format.str();
  size_t p = s.find(L"%tf[");
  if (p == std::wstring::npos) return CVnString();
  size_t e = s.find(L']', p + 4);
  return CVnString(s.substr(p, e == std::wstring::npos ? std::wstring::npos : e - p + 1));
}

// Looks for one currency symbol in "%ps[before,after]" and tells by kind how far the part could be
// read. For "%ps[$,]" the comma is at 5 and the bracket at 6, so the symbol is "$" with start 4.
VnFormatSymbol vnFormatSymbol(const CVnString& format) {
  VnFormatSymbol out;
  const std::wstring& s = format.str();
  size_t p = s.find(L"%ps[");
  if (p == std::wstring::npos) return out;
  size_t c = s.find(L',', p + 4), e = s.find(L']', p + 4);
  // With the comma or the bracket absent no symbol can be cut out, so the whole format is handed
  // back in its place.
  if (c == std::wstring::npos || e == std::wstring::npos) {
    out.kind = VnFormatSymbol::kIncomplete;
    out.symbol = format;
    return out;
  }
  out.kind = VnFormatSymbol::kUnrecognised;
  // A bracket ahead of the comma means the comma lies outside the part, as in "%ps[$],".
  if (e < c) return out;
  bool noPrefix = c == p + 4, noSuffix = c + 1 == e;
  // Exactly one side must be filled. "%ps[,]" has neither and "%ps[a,b]" has both, so there is no
  // single symbol to name.
  if (noPrefix == noSuffix) return out;
  size_t start = noSuffix ? p + 4 : c + 1, end = noSuffix ? c : e;
  out.kind = VnFormatSymbol::kSymbol;
  out.symbol = CVnString(s.substr(start, end - start));
  // The offset counts from the beginning of the whole format, which lets vnFormatWithSymbol
  // replace the symbol in place.
  out.start = static_cast<int>(start);
  return out;
}

CVnString vnFormatWithSymbol(const CVnString& format, const CVnString& symbol) {
  VnFormatSymbol old = vnFormatSymbol(format);
  // Without a symbol part a new format is built, with the symbol before the number, and only the
  // %tf part of the old one survives: "$" gives "%lu2%pr2%ps[$,]".
  if (old.kind == VnFormatSymbol::kNoPart)
    return CVnString(L"%lu2%pr2%ps[") + symbol + CVnString(L",]") + vnFormatKeptPart(format);
  // A part that was not read as one symbol is left alone, and the format is returned unchanged.
  if (old.kind != VnFormatSymbol::kSymbol) return format;
  std::wstring s = format.str();
  // Start and length were measured on this same string, so only the symbol changes and it stays on
  // its side of the comma: "%ps[,kr]" with "EUR" becomes "%ps[,EUR]".
  s.replace(static_cast<size_t>(old.start), static_cast<size_t>(old.symbol.length()), symbol.str());
  return CVnString(std::move(s));
}
