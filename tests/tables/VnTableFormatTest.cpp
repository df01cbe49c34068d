// The data-format strings of table cell contents: codes read and written, format texts looked up, and the value
// lists of the Format, Precision and Symbol rows.
#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <climits>
#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbField.h"
#include "DbSymbolTable.h"
#include "DbTable.h"
#include "VnTestSupport.h"
#include "tables/VnTableFormat.h"

namespace {

using T = CVnTableUtils;
using Strings = std::vector<std::string>;

// Checks how a cell's format string is taken apart and put together, first as plain text and then
// inside a table. Codes such as %lu2 become places in the value lists and back, the %ps[...] part
// gives and takes a currency symbol, and the %tf[...] part is kept as it stands. CellFormat then
// builds a table with the different places a format can live in, and checks which of them is read
// and which is written, by the trace of calls and by reading back.
std::string utf8(const CVnString& s) {
  return s.toUtf8();
}

Strings formatList(T::CellDataType type) {
  // Starts with an entry already in the list; the expected lists do not hold it, so getFormatList
  // has to empty what it is given before filling it.
  std::vector<CVnString> list{CVnString(L"left over")};
  getFormatList(type, list);
  Strings out;
  for (const CVnString& s : list) out.push_back(utf8(s));
  return out;
}

Strings precisionList(T::CellDataType type, int position) {
  QStringList list;
  getPrecisionList(type, position, list);
  Strings out;
  for (const QString& s : list) out.push_back(s.toStdString());
  return out;
}

TEST(TableFormat, CodeValuesAreReadAfterTheFirstToken) {
  struct Case {
    const wchar_t* format;
    const wchar_t* token;
    // Given back when there is no number to read: the token is empty or absent, no digit follows
    // it, or the number does not fit an int.
    int fallback;
    int value;
  } cases[] = {
      {L"%lu2%pr3", L"%pr", -1, 3},
      {L"%lu2%pr3", L"%tc", 0, 0},
      {L"%lu2%pr3", L"%lu", 0, 2},
      {L"%lu2%pr", L"%pr", -1, -1},
      {L"%pr2%pr5", L"%pr", -1, 2},
      {L"%au0", L"%au", -1, 0},
      {L"%pr-3", L"%pr", -1, -3},
      {L"%pr +4", L"%pr", -1, 4},
      {L"%pr12x", L"%pr", -1, 12},
      {L"%prx3", L"%pr", -1, -1},
      {L"%pr-", L"%pr", 7, 7},
      {L"", L"%pr", -1, -1},
      {L"%lu2", L"", 9, 9},
      {L"%au99999999999", L"%au", -1, -1},
      {L"%au-2147483648", L"%au", 0, INT_MIN},
      {L"ab%tc4cd", L"%tc", 0, 4},
  };
  // In %pr2%pr5 the first token wins and gives 2. A space and a sign may come before the digits,
  // as in %pr +4, and reading stops at the first other character, so %pr12x gives 12. -2147483648
  // still fits and is read as INT_MIN.
  for (const Case& c : cases)
    EXPECT_EQ(extractFormatValue(c.format, c.token, c.fallback), c.value)
        << OdString(c.format).toUtf8() << " " << OdString(c.token).toUtf8();
}

TEST(TableFormat, FormatStringsReadAsListPositions) {
  struct Case {
    T::CellDataType type;
    const wchar_t* format;
    // A place is not the code itself. Angles put code 5 at place 1 and move codes such as 0, 3 and
    // 4 up by 2, so %au3 is at 5. Numbers and points put code 6 at place 1 and move codes 1 to 5
    // up by 1, so %lu2 is at 3. Notes use the code as it is. An absent code gives 0.
    int position;
  } cases[] = {
      {T::kAngle, L"", 0},
      {T::kAngle, L"%au-1", 0},
      {T::kAngle, L"%au5", 1},
      {T::kAngle, L"%au0", 2},
      {T::kAngle, L"%au3%pr2", 5},
      {T::kAngle, L"%au4", 6},
      {T::kAngle, L"%au7", 9},
      {T::kDecimalNumber, L"", 0},
      {T::kDecimalNumber, L"%lu0", 0},
      {T::kDecimalNumber, L"%lu6", 1},
      {T::kDecimalNumber, L"%lu1", 2},
      {T::kDecimalNumber, L"%lu2%pr3", 3},
      {T::kDecimalNumber, L"%lu-2", -2},
      {T::kPoint, L"%pr1%lu5", 6},
      {T::kNote, L"", 0},
      {T::kNote, L"%tc3", 3},
      {T::kDate, L"M/d/yyyy", 1},
      {T::kDate, L" M/d/yyyy%tf[x] ", 1},
      {T::kDate, L"d MMMM yyy", 9},
      {T::kDate, L"d MMMM yyyy", 17},
      {T::kDate, L"%X", 33},
      {T::kDate, L"m/d/yyyy", 0},
      {T::kGeneral, L"%lu2", -1},
      {T::kCurrency, L"%ps[$,]", -1},
      {T::kPercentage, L"%pr2", -1},
  };
  // Dates are compared as whole texts and by case: yyy and yyyy have places of their own, and
  // m/d/yyyy, which is not in the list, gives 0. General, currency and percentage cells give -1.
  for (const Case& c : cases)
    EXPECT_EQ(vnFormatPosition(c.type, CVnString(c.format)), c.position)
        << c.type << " " << OdString(c.format).toUtf8();
}

TEST(TableFormat, FormatTextsAreFoundIgnoringSpaceAndKeptPart) {
  struct Case {
    T::CellDataType type;
    const wchar_t* text;
    // -1 here means not found, where vnFormatPosition gives 0 for an unknown date. An empty text
    // is not found either and does not count as (none).
    int position;
  } cases[] = {
      {T::kDate, L"M/d/yyyy", 1},
      {T::kDate, L" \tM/d/yyyy  ", 1},
      {T::kDate, L"M/d/yyyy%tf[abc]", 1},
      {T::kDate, L"  M/d/yyyy%tf[abc] ", 1},
      {T::kDate, L"%tf[a]M/d/yyyy%tf[a]", 1},
      {T::kDate, L"M/d/yyyy%tf[abc", 1},  // a kept part without "]" runs to the end
      {T::kDate, L"m/d/yyyy", -1},
      {T::kDate, L"no date", -1},
      {T::kDate, L"", -1},
      {T::kDate, L"(none)", 0},
      {T::kDate, L"h:mm:ss tt", 26},
      {T::kAngle, L"Grads", 4},
      {T::kDecimalNumber, L"Decimal", 3},
      {T::kNote, L"Title case", 4},
      {T::kGeneral, L"", -1},
  };
  // Blanks around the text and %tf[...] parts before or after it are dropped before comparing, so
  // %tf[a]M/d/yyyy%tf[a] is found as M/d/yyyy at 1.
  for (const Case& c : cases)
    EXPECT_EQ(getFormatIndexFromList(c.type, CVnString(c.text)), c.position)
        << c.type << " " << OdString(c.text).toUtf8();
}

TEST(TableFormat, ChoicesWriteTheirCodes) {
  struct Case {
    T::CellDataType type;
    int position;
    // The reverse of the reading above: angle place 6 writes 6 - 2 = 4 as %au4, and point place 6
    // writes 6 - 1 = 5 as %lu5. Place 0 writes nothing. Dates give an empty code as well, since
    // their format is the text itself.
    const wchar_t* code;
  } cases[] = {
      {T::kAngle, 0, L""},
      {T::kAngle, 1, L"%au5"},
      {T::kAngle, 2, L"%au0"},
      {T::kAngle, 6, L"%au4"},
      {T::kDecimalNumber, 0, L""},
      {T::kDecimalNumber, 1, L"%lu6"},
      {T::kDecimalNumber, 2, L"%lu1"},
      {T::kPoint, 6, L"%lu5"},
      {T::kNote, 0, L""},
      {T::kNote, 3, L"%tc3"},
      {T::kDate, 3, L""},
      {T::kGeneral, 1, L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8(vnFormatCode(c.type, c.position)), OdString(c.code).toUtf8()) << c.type << " " << c.position;
  // Every choice of a units list reads back as itself.
  for (T::CellDataType type : {T::kAngle, T::kDecimalNumber, T::kPoint, T::kNote})
    for (int p = 0; p < 5; ++p) EXPECT_EQ(vnFormatPosition(type, vnFormatCode(type, p)), p) << type << " " << p;
}

TEST(TableFormat, CodesAreReplacedByTheirFourCharacters) {
  struct Case {
    const wchar_t* format;
    const wchar_t* token;
    const wchar_t* code;
    // The first token and the character after it make the text to look for, and each place holding
    // those same four characters is replaced: %lu2%pr3%lu2 changes twice, but a later %lu5 stays.
    const wchar_t* result;
  } cases[] = {
      {L"%lu2%pr3", L"%lu", L"%lu1", L"%lu1%pr3"},
      {L"%lu2%pr3%lu2", L"%lu", L"%lu4", L"%lu4%pr3%lu4"},
      {L"%lu2%pr3%lu5", L"%lu", L"%lu4", L"%lu4%pr3%lu5"},
      {L"%pr3", L"%lu", L"%lu1", L"%pr3"},
      {L"%lu2%pr3", L"%pr", L"", L"%lu2"},
      {L"abc%pr", L"%pr", L"%pr2", L"abc%pr2"},
      {L"%tc1 and %tc12", L"%tc", L"%tc3", L"%tc3 and %tc32"},
  };
  // Four characters are taken whatever follows, so %tc12 becomes %tc32. At the end of the string
  // the three characters of %pr alone are enough, an empty code removes the old one, and a missing
  // token leaves the string as it was.
  for (const Case& c : cases)
    EXPECT_EQ(utf8(vnReplaceFormatCode(CVnString(c.format), c.token, CVnString(c.code))), OdString(c.result).toUtf8())
        << OdString(c.format).toUtf8();
}

TEST(TableFormat, KeptPartRunsToItsBracketOrTheEnd) {
  struct Case {
    const wchar_t* format;
    // The part ends at the first ] after its opening, so %tf[a]b] keeps %tf[a]; a ] before the
    // opening, as in a]%tf[b, does not count.
    const wchar_t* kept;
  } cases[] = {
      {L"", L""},           {L"%lu2%pr3", L""},           {L"%lu2%tf[x]%pr3", L"%tf[x]"}, {L"%tf[a]b]", L"%tf[a]"},
      {L"%tf[]", L"%tf[]"}, {L"%lu2%tf[abc", L"%tf[abc"}, {L"a]%tf[b", L"%tf[b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8(vnFormatKeptPart(CVnString(c.format))), OdString(c.kept).toUtf8()) << OdString(c.format).toUtf8();
}

TEST(TableFormat, SymbolIsThePrefixOrTheSuffix) {
  using K = VnFormatSymbol;
  struct Case {
    const wchar_t* format;
    // Incomplete means that no ] closes the part. Unrecognised means that it is closed but has
    // text on both sides of the comma, on neither side, or no comma inside the brackets.
    K::Kind kind;
    // For an incomplete part this is the whole format string and not a symbol, so the kind has to
    // be looked at first.
    const wchar_t* symbol;
  } cases[] = {
      {L"%lu2%pr2", K::kNoPart, L""},
      {L"%lu2%pr2%ps[$,]", K::kSymbol, L"$"},
      {L"%ps[,EUR]%pr2", K::kSymbol, L"EUR"},
      {L"%ps[a,b]", K::kUnrecognised, L""},
      {L"%ps[,]", K::kUnrecognised, L""},
      {L"%ps[$]x,", K::kUnrecognised, L""},
      {L"%lu2%ps[$", K::kIncomplete, L"%lu2%ps[$"},
      {L"%ps[$,x", K::kIncomplete, L"%ps[$,x"},
  };
  for (const Case& c : cases) {
    VnFormatSymbol s = vnFormatSymbol(CVnString(c.format));
    EXPECT_EQ(s.kind, c.kind) << OdString(c.format).toUtf8();
    EXPECT_EQ(utf8(s.symbol), OdString(c.symbol).toUtf8()) << OdString(c.format).toUtf8();
  }
}

TEST(TableFormat, NewSymbolReplacesOnlyTheOldOneInItsPart) {
  struct Case {
    const wchar_t* format;
    // The symbol changes only between the brackets of %ps: in %ps[,r]%pr2 the r of %pr stays, and
    // so does the side of the comma. Where a new part is needed, the earlier codes are not carried
    // over, so %lu3%pr4 becomes the default %lu2%pr2 with the symbol as prefix.
    const wchar_t* result;
  } cases[] = {
      {L"%lu2%pr2%ps[$,]", L"%lu2%pr2%ps[\u00a3,]"},
      {L"%ps[,$]%pr1", L"%ps[,\u00a3]%pr1"},
      // The old symbol elsewhere in the string stays.
      {L"%ps[E,]%tf[E]", L"%ps[\u00a3,]%tf[E]"},
      {L"%ps[,r]%pr2", L"%ps[,\u00a3]%pr2"},
      // No part: the default currency format, the kept part carried over.
      {L"", L"%lu2%pr2%ps[\u00a3,]"},
      {L"%lu3%pr4", L"%lu2%pr2%ps[\u00a3,]"},
      {L"%lu3%tf[k]", L"%lu2%pr2%ps[\u00a3,]%tf[k]"},
      {L"%lu3%tf[k", L"%lu2%pr2%ps[\u00a3,]%tf[k"},
      // No recognisable symbol: unchanged.
      {L"%ps[a,b]", L"%ps[a,b]"},
      {L"%ps[,]", L"%ps[,]"},
      {L"%ps[$", L"%ps[$"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8(vnFormatWithSymbol(CVnString(c.format), CVnString(L"\u00a3"))), OdString(c.result).toUtf8())
        << OdString(c.format).toUtf8();
}

TEST(TableFormat, FormatListsByDataType) {
  struct Case {
    T::CellDataType type;
    Strings texts;
  } cases[] = {
      {T::kAngle,
       {"(none)", "Current units", "Decimal degrees", "Deg/min/sec", "Grads", "Radians", "Surveyor's units"}},
      {T::kDecimalNumber,
       {"(none)", "Current units", "Scientific", "Decimal", "Engineering", "Architectural", "Fractional"}},
      {T::kPoint, {"(none)", "Current units", "Scientific", "Decimal", "Engineering", "Architectural", "Fractional"}},
      {T::kNote, {"(none)", "Upper case", "Lower case", "First capital", "Title case"}},
      {T::kGeneral, {}},
      {T::kPercentage, {}},
      {T::kWholeNumber, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(formatList(c.type), c.texts) << c.type;

  Strings dates = formatList(T::kDate);
  // (none) and 33 samples; stops here on another count, because places up to 33 are read next.
  ASSERT_EQ(dates.size(), 34u);
  EXPECT_EQ(dates[0], "(none)");
  EXPECT_EQ(dates[1], "M/d/yyyy");
  EXPECT_EQ(dates[9], "d MMMM yyy");
  EXPECT_EQ(dates[17], "d MMMM yyyy");
  EXPECT_EQ(dates[23], "M/d/yyyy h:mm tt");
  EXPECT_EQ(dates[29], "%#x");
  EXPECT_EQ(dates[33], "%X");
}

TEST(TableFormat, ListTextsAreTranslatedSamplesAreNot) {
  vntest::CatalogueScope catalogue(true);
  EXPECT_EQ(formatList(T::kNote),
            vntest::trKeys("property_values", {"(none)", "Upper case", "Lower case", "First capital", "Title case"}));
  EXPECT_EQ(formatList(T::kDate)[0], vntest::trKeys("property_values", {"(none)"})[0]);
  EXPECT_EQ(formatList(T::kDate)[1], "M/d/yyyy");
  EXPECT_EQ(formatList(T::kCurrency)[0], vntest::trKeys("property_values", {"(Other)"})[0]);
  Strings precision = precisionList(T::kPercentage, 0);
  ASSERT_EQ(precision.size(), 10u);
  EXPECT_EQ(precision[0], vntest::trKeys("property_values", {"(Current precision)"})[0]);
  EXPECT_EQ(precision[3], "0.00");
}

TEST(TableFormat, PrecisionListsByTypeAndFormat) {
  // The first entry is code -1 and shows no sample; place p after it has p - 1 decimals, up to 8
  // at place 9.
  const Strings decimals = {"(Current precision)", "0",         "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000",
                            "0.0000000",           "0.00000000"};
  // Offered when the format fixes no units: (none) at place 0, current units at 1, or a place
  // outside the list, such as 7 or -1 for angles.
  const Strings alone = {"(Current precision)"};
  struct Case {
    T::CellDataType type;
    int position;
    Strings texts;
  } cases[] = {
      {T::kAngle, 0, alone},
      {T::kAngle, 1, alone},
      {T::kAngle, 7, alone},
      {T::kAngle, -1, alone},
      {T::kAngle, 2, decimals},
      {T::kAngle,
       3,
       {"(Current precision)", "0d", "0d00'", "0d00'00\"", "0d00'00.0\"", "0d00'00.00\"", "0d00'00.000\"",
        "0d00'00.0000\""}},
      {T::kAngle,
       6,
       {"(Current precision)", "N 0d E", "N 0d00' E", "N 0d00'00\" E", "N 0d00'00.0\" E", "N 0d00'00.00\" E",
        "N 0d00'00.000\" E", "N 0d00'00.0000\" E"}},
      {T::kDecimalNumber,
       5,
       {"(Current precision)", "0'-0\"", "0'-0 1/2\"", "0'-0 1/4\"", "0'-0 1/8\"", "0'-0 1/16\"", "0'-0 1/32\"",
        "0'-0 1/64\"", "0'-0 1/128\"", "0'-0 1/256\""}},
      {T::kPoint, 3, decimals},
      {T::kDecimalNumber, 1, alone},
      {T::kCurrency, -1, decimals},
      {T::kPercentage, 4, decimals},
      {T::kDate, 2, {}},
      {T::kGeneral, 0, {}},
      {T::kNote, 1, {}},
      {T::kWholeNumber, 0, {}},
  };
  // Currency and percentage give the decimals at the format positions passed here, even -1, while
  // dates, notes, general and whole numbers give nothing, not even the first entry.
  for (const Case& c : cases) EXPECT_EQ(precisionList(c.type, c.position), c.texts) << c.type << " " << c.position;

  struct Sample {
    T::CellDataType type;
    // The first is a place in the format list, the second one in the precision list that follows
    // from it. Fractions halve with the code: position 5 of the fractional list is code 4, and 1 /
    // 2^4 gives 1/16.
    int format, position;
    const char* text;
  } samples[] = {
      {T::kAngle, 4, 1, "0g"},
      {T::kAngle, 5, 9, "0.00000000r"},
      {T::kDecimalNumber, 2, 3, "0.00E+01"},
      {T::kPoint, 4, 1, "0'-0\""},
      {T::kPoint, 4, 2, "0'-0\""},  // codes 0 and 1 show the same sample
      {T::kPoint, 4, 9, "0'-00000000\""},
      {T::kDecimalNumber, 6, 5, "0 1/16"},
  };
  for (const Sample& s : samples) {
    Strings list = precisionList(s.type, s.format);
    ASSERT_EQ(list.size(), 10u) << s.type << " " << s.format;
    EXPECT_EQ(list[static_cast<size_t>(s.position)], s.text) << s.type << " " << s.format << " " << s.position;
  }
}

TEST(TableFormat, PrecisionCodesByPosition) {
  struct Case {
    T::CellDataType type;
    int format;
    // Deg/min/sec and surveyor's units leave out codes 2 and 4, so from place 3 on the code is no
    // longer the place less 1: place 3 is code 3 and place 4 is code 5. The decimal lists run on
    // without gaps, place p being code p - 1.
    std::vector<int> codes;
  } cases[] = {
      {T::kAngle, 3, {-1, 0, 1, 3, 5, 6, 7, 8}},          {T::kAngle, 6, {-1, 0, 1, 3, 5, 6, 7, 8}},
      {T::kAngle, 2, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}},    {T::kDecimalNumber, 3, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {T::kCurrency, 0, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    std::vector<int> codes;
    for (size_t p = 0; p < precisionList(c.type, c.format).size(); ++p)
      codes.push_back(vnPrecisionCode(c.type, c.format, static_cast<int>(p)));
    EXPECT_EQ(codes, c.codes) << c.type << " " << c.format;
  }
}

// The currency list follows Qt's locale data, so it is checked by what it must hold rather than as a fixed list.
TEST(TableFormat, CurrencyListHoldsEverySymbolThenEveryCodeOnce) {
  std::vector<CVnString> list;
  getFormatList(T::kCurrency, list);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(utf8(list[0]), "(Other)");

  const QString ethiopic = QString(QChar(0x1265)) + QChar(0x122D), zeroWidth = QString(QChar(0x200B));
  QSet<QString> symbols, codes;
  for (int c = 1; c <= 257; ++c) {
    QLocale locale(QLocale::AnyLanguage, static_cast<QLocale::Country>(c));
    QString symbol = locale.currencySymbol(QLocale::CurrencySymbol),
            code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    // A country left out for its symbol adds no code either.
    if (symbol == ethiopic || symbol == zeroWidth) continue;
    if (!symbol.isEmpty()) symbols.insert(symbol);
    if (!code.isEmpty()) codes.insert(code);
  }
  ASSERT_FALSE(codes.isEmpty());
  // The 1 is for (Other). A text that is both a symbol and a code is counted twice, because the
  // two runs are kept apart.
  ASSERT_EQ(list.size(), static_cast<size_t>(1 + symbols.size() + codes.size()));

  // Symbols first, then codes: each run sorted, without repeats, holding exactly its set.
  const size_t firstCode = 1 + static_cast<size_t>(symbols.size());
  QSet<QString> seenSymbols, seenCodes;
  for (size_t i = 1; i < list.size(); ++i) {
    QString text = list[i].toQString();
    bool isCode = i >= firstCode;
    (isCode ? seenCodes : seenSymbols).insert(text);
    // The first entry of each run has no neighbour of its own kind before it. The strict less-than
    // for the rest proves both the order and the absence of repeats.
    if (i != 1 && i != firstCode) {
      EXPECT_LT(list[i - 1].toQString().compare(text, Qt::CaseSensitive), 0) << i;
    }
    EXPECT_NE(text, ethiopic);
    EXPECT_NE(text, zeroWidth);
  }
  EXPECT_EQ(seenSymbols, symbols);
  EXPECT_EQ(seenCodes, codes);

  // A text listed twice (a symbol that is also a code) is found at its first position.
  for (size_t i = 1; i < list.size(); ++i) {
    size_t first = 0;
    while (list[first] != list[i]) ++first;
    EXPECT_EQ(getFormatIndexFromList(T::kCurrency, list[i]), static_cast<int>(first)) << utf8(list[i]);
  }
}

}  // namespace

// A table whose cells hold each kind of place a format string lives in: the style's format for the row type of a
// cell without contents, a value's data format, a field's format or its first child's, and a block content.
class CellFormat : public vntest::ModuleTest {
 protected:
  // The style, the block and the table are set up in this order: a cell refers to the block, and
  // addField needs the table's id as the owner of its fields. WrittenWhereItIsRead calls this
  // again to get a new table for each case.
  void SetUp() override {
    vntest::ModuleTest::SetUp();
    OdDbTableStylePtr style = OdDbTableStyle::cast(db->tablestyle().openObject(OdDb::kForWrite).get());
    std::vector<OdDbTableCellStyle> cells = style->cellStyles();
    for (OdDbTableCellStyle& c : cells) {
      if (c.name == L"_TITLE") c.format = L"%tc1";
      if (c.name == L"_HEADER") c.format = L"%lu2%pr1";
      if (c.name == L"_DATA") {
        c.format = L"%au0";
        c.dataType = OdValue::kDouble;
        c.unitType = OdValue::kAngle;
      }
    }
    style->setCellStyles(cells);
    style = nullptr;

    auto block = OdDbBlockTableRecord::createObject();
    block->setName(L"Mark");
    OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(db->getBlockTableId().openObject(OdDb::kForWrite).get());
    const OdDbObjectId blockId = blocks->add(block.get());
    blocks = nullptr;

    auto t = OdDbTable::createObject();
    t->setSize(5, 3);
    id = vntest::addEntity(db.get(), t.get());
    t->setCellStyle(0, 0, L"_TITLE");
    t->setCellStyle(1, 0, L"_HEADER");
    t->setValue(2, 1, OdValue(1.5));
    t->setDataFormat(2, 1, 0, L"%lu2%pr3");
    t->setValue(3, 1, OdValue(2.5));
    t->setBlockTableRecordId(3, 1, 0, blockId, true);
    t->setValue(3, 2, OdValue(0.5));
    t->setDataFormat(3, 2, 0, L"%pr4");
    t->createContent(3, 2, 1);
    t->setFieldId(3, 2, 1, addField(L"%pr2", {}));
    t->setValue(4, 0, OdValue(3.5));
    // The parent's %pr9 differs from its children's formats, so reading %au1 proves that the first
    // child was asked.
    t->setFieldId(4, 0, 0, addField(L"%pr9", {L"%au1", L"%au3"}));
    t->setValue(4, 1, OdValue(4.5));
    // A null id on a content that held a value: the cell then counts as a field with nothing to
    // open, which reads as empty and takes no format.
    t->setFieldId(4, 1, 0, OdDbObjectId());
  }

  OdDbObjectId addField(const wchar_t* format, std::initializer_list<const wchar_t*> childFormats) {
    auto field = OdDbField::createObject();
    OdArray<OdDbFieldPtr> children;
    std::string code;
    for (const wchar_t* f : childFormats) {
      auto child = OdDbField::createObject();
      child->setFieldCode(L"%<\\AcVar Value>%");
      child->setFormat(f);
      // Uses the count before the child is appended, so the first child is index 0 and the second
      // index 1, matching their places in the array.
      code += "%<\\_FldIdx " + std::to_string(children.size()) + ">%";
      children.append(child);
    }
    const OdDbObjectId fieldId = db->addOdDbObject(field.get(), id);
    if (!children.isEmpty()) field->setFieldCode(OdString(code.c_str()), OdDbField::kTextField, &children);
    field->setFormat(format);
    return fieldId;
  }

  OdDbTablePtr open(OdDb::OpenMode mode) { return OdDbTable::cast(id.openObject(mode).get()); }
  std::string read(int row, int column, int content) {
    return GetCellFormatString(open(OdDb::kForRead), row, column, content).toUtf8();
  }
  std::string fieldFormat(int row, int column, int content, int child = -1) {
    OdDbFieldPtr f = OdDbField::cast(open(OdDb::kForRead)->fieldId(row, column, content).openObject().get());
    if (child >= 0) f = f->getChild(static_cast<unsigned>(child), OdDb::kForRead);
    return f->getFormat().toUtf8();
  }

  OdDbObjectId id;
};

TEST_F(CellFormat, ReadFromWhereTheContentKeepsIt) {
  struct Case {
    int row, column, content;
    const char* format;
  } cases[] = {
      {0, 0, 0, "%tc1"},      // no contents: the style's title format
      {1, 0, 0, "%lu2%pr1"},  // the header's
      {2, 0, 0, "%au0"},      // a data row's
      {2, 1, 0, "%lu2%pr3"},  // a value
      {3, 1, 0, ""},          // a block
      {3, 2, 0, "%pr4"},      // a value beside a field
      {3, 2, 1, "%pr2"},      // a field without children
      {4, 0, 0, "%au1"},      // a field's first child
      {4, 1, 0, ""},          // a field content without its field
      {9, 9, 0, "%au0"},      // outside the table: a new cell's
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.row, c.column, c.content), c.format) << c.row << "," << c.column;

  // A style id that names no table style reads nothing.
  open(OdDb::kForWrite)->setTableStyle(db->getLayerZeroId());
  // Asked of a cell without contents, as that one depends on the style. It comes last because the
  // table has lost its style by then.
  EXPECT_EQ(read(0, 0, 0), "");
}

TEST_F(CellFormat, WrittenWhereItIsRead) {
  struct Case {
    // Bits of the cell state. In a value cell, 1 drops setValue and leaves setDataFormat, and 17 =
    // 16 + 1 drops both; in an empty cell, 16 drops just the format. The field at 4,0 is written
    // even at 17.
    int row, column, content, state;
    std::vector<std::string> writes;
  } cases[] = {
      // No contents: an empty value of the style's data type in a text cell, then the format.
      {2, 0, 0, 0, {"setValue(2,0)", "setCellType(2,0)", "setDataType(2,0,0)", "setDataFormat(2,0,0)"}},
      {2, 0, 0, 16, {"setValue(2,0)", "setCellType(2,0)", "setDataType(2,0,0)"}},
      // Its content locked, a cell without contents has nowhere to keep a format.
      {2, 0, 0, 1, {}},
      {2, 0, 1, 0, {}},
      {2, 1, 0, 0, {"setValue(2,1,0)", "setDataFormat(2,1,0)"}},
      {2, 1, 0, 1, {"setDataFormat(2,1,0)"}},
      {2, 1, 0, 17, {}},
      {2, 1, 3, 0, {}},
      // A block keeps its block.
      {3, 1, 0, 0, {"setDataFormat(3,1,0)"}},
      {3, 2, 1, 0, {"setFormat(%lu1)", "oddbEvaluateFields(255,1"}},
      {4, 0, 0, 17, {"setFormat(%lu1)", "oddbEvaluateFields(255,1"}},
      {4, 1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + " state " + std::to_string(c.state));
    // A new drawing for this case, since the case before may have written into the old one.
    SetUp();
    if (c.state) open(OdDb::kForWrite)->setCellState(c.row, c.column, static_cast<OdDb::CellState>(c.state));
    OdDbTablePtr t = open(OdDb::kForWrite);
    std::vector<std::string> writes =
        vntest::tracedDuring([&] { SetCellFormatString(t, c.row, c.column, c.content, CVnString(L"%lu1")); });
    t = nullptr;
    // The evaluation names the field by handle.
    for (std::string& w : writes)
      if (w.rfind("oddbEvaluateFields", 0) == 0) w = w.substr(0, w.rfind(','));
    // The expected evaluation call has no closing bracket because the cut takes everything from
    // the last comma on, handle included.
    EXPECT_EQ(writes, c.writes);
  }
}

TEST_F(CellFormat, WrittenFormatsReadBack) {
  auto write = [&](int row, int column, int content) {
    SetCellFormatString(open(OdDb::kForWrite), row, column, content, CVnString(L"%lu5%pr2"));
  };
  write(2, 0, 0);
  {
    OdDbTablePtr t = open(OdDb::kForRead);
    ASSERT_EQ(t->numContents(2, 0), 1);
    EXPECT_EQ(t->cellType(2, 0), OdDb::kTextCell);
    OdValue::DataType type;
    OdValue::UnitType unit;
    t->getDataType(2, 0, 0, type, unit);
    EXPECT_EQ(type, OdValue::kDouble);
    EXPECT_EQ(unit, OdValue::kAngle);
  }
  EXPECT_EQ(read(2, 0, 0), "%lu5%pr2");

  write(2, 1, 0);
  EXPECT_EQ(read(2, 1, 0), "%lu5%pr2");
  EXPECT_EQ(open(OdDb::kForRead)->value(2, 1, 0).getFormat().toUtf8(), "%lu5%pr2");
  EXPECT_EQ(open(OdDb::kForRead)->value(2, 1, 0).getDouble(), 1.5);

  write(3, 1, 0);
  EXPECT_EQ(open(OdDb::kForRead)->contentType(3, 1, 0), OdDb::kCellContentTypeBlock);
  // Block content stores the format, though GetCellFormatString goes on giving an empty text for
  // it.
  EXPECT_EQ(open(OdDb::kForRead)->dataFormat(3, 1, 0).toUtf8(), "%lu5%pr2");
  EXPECT_EQ(read(3, 1, 0), "");

  // A field with children: the first child takes it, the parent and the second child keep theirs.
  write(4, 0, 0);
  EXPECT_EQ(read(4, 0, 0), "%lu5%pr2");
  EXPECT_EQ(fieldFormat(4, 0, 0), "%pr9");
  EXPECT_EQ(fieldFormat(4, 0, 0, 1), "%au3");
  write(3, 2, 1);
  EXPECT_EQ(fieldFormat(3, 2, 1), "%lu5%pr2");
  EXPECT_EQ(read(3, 2, 0), "%pr4");
}
