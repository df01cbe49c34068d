// Values for a person, the --json encoding of variants, and the splitting of batch lines.
#include <gtest/gtest.h>

#include <cmath>

#include "VnHost.h"
#include "VnHostJson.h"
#include "VnHostText.h"

namespace {

using vnhost::Json;

// A document with just a header is enough to set the units: type and precision for lengths, then
// the same for angles. The smart pointer returned keeps the database alive after the Drawing goes
// out of scope.
OdDbDatabasePtr drawingWithUnits(int lunits, int luprec, int aunits, int auprec) {
  vnhost::Drawing d = vnhost::loadDrawingJson(
      Json{{"header", {{"lunits", lunits}, {"luprec", luprec}, {"aunits", aunits}, {"auprec", auprec}}}}.dump());
  return d.db;
}

TEST(Text, DistancesFollowTheDrawingsLinearUnits) {
  struct Case {
    int units, precision;
    double value;
    const char* text;
  };
  // Unit types 1 to 5 are scientific, decimal, engineering, architectural and fractional. For the
  // last two, precision is a power of two: 3 means eighths, so 2.375 gives 2 3/8, and 1 means
  // halves, so 0.1 rounds to 0. Rounding comes before the split into feet: 23.99 inches becomes
  // 24.0 and so 2'-0.0", not 1'-12.0". A negative value that rounds to zero loses its sign.
  const Case cases[] = {
      {2, 4, 1.5, "1.5000"},         {2, 0, 2.6, "3"},          {2, 2, -1.25, "-1.25"},    {2, 2, -0.0001, "0.00"},
      {1, 2, 1234.5, "1.23E+03"},    {3, 2, 30.5, "2'-6.50\""}, {3, 1, 23.99, "2'-0.0\""}, {4, 4, 30.5, "2'-6 1/2\""},
      {4, 2, -13.25, "-1'-1 1/4\""}, {5, 3, 2.375, "2 3/8"},    {5, 1, 0.1, "0"},          {2, 4, std::nan(""), "nan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    OdDbDatabasePtr db = drawingWithUnits(c.units, c.precision, 0, 0);
    EXPECT_EQ(vnhost::formatDistance(db.get(), c.value), c.text);
  }
}

TEST(Text, AnglesFollowTheDrawingsAngularUnits) {
  struct Case {
    int units, precision;
    double degrees;
    const char* text;
  };
  // Unit types 0 to 4 are decimal degrees, degrees with minutes and seconds, grads, radians and
  // surveyor's bearings. 1/7200 of a degree is half a second, hence 0.50". A bearing is measured
  // from north or south: 247.5 lies 22.5 degrees short of 270, which is south, so it reads S
  // 22d30' W. A due direction is one letter.
  const Case cases[] = {
      {0, 2, 45, "45.00"},         {0, 0, 36.87, "37"},
      {1, 0, 10.6, "11d"},         {1, 2, 10.25, "10d15'"},
      {1, 4, 45.5, "45d30'0\""},   {1, 6, 1.0 / 7200.0, "0d0'0.50\""},
      {2, 1, 90, "100.0g"},        {3, 3, 57.29577951308232, "1.000r"},
      {4, 0, 45, "N 45d E"},       {4, 2, 180, "W"},
      {4, 2, 247.5, "S 22d30' W"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    OdDbDatabasePtr db = drawingWithUnits(2, 4, c.units, c.precision);
    // The formatter takes radians, so the degrees of the table are converted first.
    EXPECT_EQ(vnhost::formatAngle(db.get(), c.degrees * OdaPI / 180.0), c.text);
  }
}

TEST(Text, ListingValuesUseTheOperation) {
  // Two decimals for lengths and one for angles, so the expected text shows which precision an
  // operation uses. Scales and integers use neither.
  OdDbDatabasePtr db = drawingWithUnits(2, 2, 0, 1);
  // The operation and the value decide the text; the label in the middle is not part of it. The
  // double nearest to 2.345 lies just above it, so it rounds up to 2.35.
  const std::pair<CVnPrintLine, const char*> cases[] = {
      {{CVnPrintLine::kPoint, L"p", OdGePoint3d(1, 2, 3)}, "X = 1.00  Y = 2.00  Z = 3.00"},
      {{CVnPrintLine::kPoint2d, L"p", OdGePoint2d(1, 2)}, "X = 1.00  Y = 2.00"},
      {{CVnPrintLine::kDist, L"d", 2.345}, "2.35"},
      {{CVnPrintLine::kAngle, L"a", OdaPI}, "180.0"},
      {{CVnPrintLine::kScale, L"s", 0.5}, "0.5"},
      {{CVnPrintLine::kBool, L"b", true}, "Yes"},
      {{CVnPrintLine::kInt, L"i", 12}, "12"},
      {{CVnPrintLine::kString, L"s", CVnString(L"x")}, "x"},
      {{CVnPrintLine::kVector3d, L"v", OdGeVector3d(0, 0, 1)}, "X = 0.00  Y = 0.00  Z = 1.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(vnhost::formatPrintValue(db.get(), c.first), c.second);
}

// Palette values for a person: the drawing's linear precision without trailing zeros; without a drawing, every digit.
TEST(Text, PaletteNumbersTakeTheDrawingsPrecision) {
  struct Case {
    int precision;
    CVnVariant value;
    const char* text;
  };
  CVnVariantCollection list;
  list.Add(CVnVariant(0.126, true), CVnVariant(0));
  // The value is rounded to the precision and then stripped of trailing zeros: 13.660 becomes
  // 13.66 and 5.000 becomes 5. Large numbers are written out without an exponent. A list shows its
  // current item, formatted by the same rule, with its place in the list.
  const Case cases[] = {
      {3, CVnVariant(13.660254037844382, true), "13.66"},
      {3, CVnVariant(5.0, true), "5"},
      {3, CVnVariant(-0.0001, true), "0"},
      {3, CVnVariant(-2.5, false), "-2.5"},
      {0, CVnVariant(2.6, true), "3"},
      {8, CVnVariant(0.1 + 0.2, true), "0.3"},
      {3, CVnVariant(1e20, true), "100000000000000000000"},
      {3, CVnVariant(std::nan(""), true), "nan"},
      {3, CVnVariant(-HUGE_VAL, true), "-inf"},
      {2, CVnVariant(OdGePoint3d(1.234, 0, -7)), "1.23, 0, -7"},
      {2, CVnVariant(list), "0.13 (1 of 1)"},
      {2, CVnVariant(7), "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    OdDbDatabasePtr db = drawingWithUnits(2, c.precision, 0, 0);
    EXPECT_EQ(vnhost::formatVariant(c.value, db.get()), c.text);
  }
  // The first row's number again, now without a database to take a precision from, so it is not
  // rounded.
  EXPECT_EQ(vnhost::formatVariant(CVnVariant(13.660254037844382, true)), "13.660254037844382");
}

// The host's own conversion gives what Qt's does, also for what is not Unicode.
TEST(Text, Utf8IsWhatQtMakesOfTheText) {
  // The hard cases are a NUL character, which must not end the text, a surrogate without its
  // partner, a surrogate pair held as two characters, and a value above U+10FFFF. Both conversions
  // have to agree on what they put in place of the invalid ones.
  const std::wstring cases[] = {L"",
                                L"plain",
                                L"d\u00e9j\u00e0 \u20ac",
                                L"\U0001F600",
                                std::wstring(1, 0),
                                std::wstring{L'a', wchar_t(0xD800), L'b'},
                                L"\uFFFF",
                                std::wstring{wchar_t(0xDBFF), wchar_t(0xDC00)},
                                std::wstring{wchar_t(0x110000)}};
  for (const std::wstring& w : cases) EXPECT_EQ(vnhost::utf8(CVnString(w)), CVnString(w).toUtf8());
}

TEST(Text, VariantsInJson) {
  CVnVariantCollection list;
  list.Add(CVnVariant(L"Thin"), CVnVariant(0));
  list.SetCurrentIndex(-1);
  vnhost::Drawing d = vnhost::loadDrawingJson(R"({"objects": [{"class": "OdDbLine", "handle": "2A"}]})");
  // The text is compared, so the order of the keys is fixed too: type, then value, then the rest.
  // JSON has no number for NaN or infinity, so these are written as strings. A colour is a name,
  // an index or an array of three, and a null id is the handle "0".
  const std::pair<CVnVariant, const char*> cases[] = {
      {CVnVariant(), "null"},
      {CVnVariant(1.5, false), R"({"type":2,"value":1.5,"flag":false})"},
      {CVnVariant(std::nan(""), true), R"({"type":2,"value":"nan","flag":true})"},
      {CVnVariant(-HUGE_VAL, true), R"({"type":2,"value":"-inf","flag":true})"},
      {CVnVariant(L"text"), R"({"type":3,"value":"text"})"},
      {CVnVariant(7), R"({"type":4,"value":7})"},
      {CVnVariant(OdCmColor(OdCmEntityColor::kByLayer)), R"({"type":5,"value":"ByLayer"})"},
      {CVnVariant(OdCmColor(OdCmEntityColor::kByBlock)), R"({"type":5,"value":"ByBlock"})"},
      {CVnVariant(OdCmColor(OdCmEntityColor::kNone)), R"({"type":5,"value":"None"})"},
      {CVnVariant(OdCmColor::fromIndex(3)), R"({"type":5,"value":3})"},
      {CVnVariant(OdCmColor::fromRgb(1, 2, 3)), R"({"type":5,"value":[1,2,3]})"},
      {CVnVariant(list),
       R"({"type":6,"current":-1,"items":[{"value":{"type":3,"value":"Thin"},"tag":{"type":4,"value":0}}]})"},
      {CVnVariant(list.GetAt(0)), R"({"type":7,"value":{"type":3,"value":"Thin"},"tag":{"type":4,"value":0}})"},
      {CVnVariant(vnhost::findObject(d, "2A")), R"({"type":8,"value":"2A"})"},
      {CVnVariant(OdDbObjectId()), R"({"type":8,"value":"0"})"},
      {CVnVariant(OdCmTransparency(OdCmTransparency::kByBlock)), R"({"type":11,"value":"ByBlock"})"},
      {CVnVariant(OdCmTransparency(std::uint8_t(9))), R"({"type":11,"value":9})"},
      {CVnVariant(OdGePoint3d(1, 2, 3)), R"({"type":12,"value":[1.0,2.0,3.0]})"},
      {CVnVariant(OdGePoint2d(1, 2)), R"({"type":13,"value":[1.0,2.0]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(vnhost::variantToJson(c.first).dump(), c.second);
}

// The palette's JSON written straight from the rows is the text of its document.
TEST(Text, APalettesJsonIsWrittenAsItsDocumentDumps) {
  vnhost::Drawing d = vnhost::loadDrawingJson(R"({"objects": [{"class": "OdDbLine", "handle": "2A"}]})");
  CVnVariantCollection list;
  list.Add(CVnVariant(L"Thin"), CVnVariant(0));
  // The values cover what a hand-written writer can easily get wrong: whole and very large
  // doubles, NaN, quotes, backslashes and control characters that need escaping, and a lone
  // surrogate.
  const CVnVariant values[] = {CVnVariant(),
                               CVnVariant(1.5, true),
                               CVnVariant(2.0, false),
                               CVnVariant(1e300, true),
                               CVnVariant(std::nan(""), true),
                               CVnVariant(-7),
                               CVnVariant(L"tab\tquote\" back\\ \u00e9 \x1f \x7f"),
                               CVnVariant(std::wstring{L'a', wchar_t(0xDC00)}),
                               CVnVariant(vnhost::findObject(d, "2A")),
                               CVnVariant(OdCmColor::fromRgb(1, 2, 3)),
                               CVnVariant(list),
                               CVnVariant(OdGePoint3d(1, 2.5, -3))};
  vnhost::PaletteObject o;
  o.id = vnhost::findObject(d, "2A");
  o.sdkClass = L"OdDbLine";
  o.displayClass = L"Line \"A\"";
  for (const CVnVariant& v : values) {
    vnhost::PaletteRow r;
    r.category = L"General";
    // The number of rows so far makes the name distinct, and the line break in it has to be
    // escaped.
    r.name = L"Name\n" + CVnString(std::to_wstring(o.rows.size()));
    r.type = static_cast<int>(v.GetType());
    r.editor = L"{VN-EDITOR}";
    r.icon = L":/G/G_Row.png";
    // The row's index sets the flags so that they vary independently: row 0 is read-only and
    // dynamic, row 1 neither, row 2 read-only, row 3 dynamic. The row is added last, so the size
    // is still its own index here.
    r.readOnly = o.rows.size() % 2 == 0;
    r.dynamic = o.rows.size() % 3 == 0;
    r.hasGroupAction = o.rows.size() == 4;
    r.visibility = static_cast<int>(o.rows.size());
    r.value = v;
    o.rows.push_back(r);
  }
  // The same rows are written with and without an error from the object, whose message contains
  // quotes to escape.
  for (bool error : {false, true}) {
    o.sdkError = {error, 5, "broken \"getter\""};
    std::string text;
    vnhost::writePaletteObjectJson(text, o);
    // The document is dumped without indentation, with non-ASCII text left as UTF-8 and invalid
    // bytes replaced instead of throwing. The direct writer has to match that byte for byte.
    EXPECT_EQ(text, vnhost::paletteObjectToJson(o).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

TEST(Text, BatchLinesSplitAsAShellSplitsThem) {
  // Quoted and unquoted pieces that touch form one word, and empty quotes still give an empty
  // word. Inside double quotes a backslash escapes a quote or a backslash but stays in front of
  // other characters, so \n remains two characters; single quotes take everything literally. A #
  // starts a comment only at the beginning of a word, which keeps string:a#b whole.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"props 2A --extra int:1", {"props", "2A", "--extra", "int:1"}},
      {"  set\t2A \"Start X\" double:1  ", {"set", "2A", "Start X", "double:1"}},
      {"set 2A 'a b'\\ c", {"set", "2A", "a b c"}},
      {R"(a "x\"y\\z\n")", {"a", "x\"y\\z\\n"}},
      {"a '' \"\"", {"a", "", ""}},
      {"a 'it\"s'", {"a", "it\"s"}},
      {"a\\ b", {"a b"}},
      {"# a comment", {}},
      {"list 2A # the line", {"list", "2A"}},
      {"string:a#b", {"string:a#b"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(vnhost::splitShellWords(c.first), c.second);
  }
  // An unclosed quote is refused and not closed at the end of the line, so a batch does not run a
  // command with a cut-off argument.
  EXPECT_THROW(vnhost::splitShellWords("set 2A \"Start X"), vnhost::BadInput);
  EXPECT_THROW(vnhost::splitShellWords("set 2A 'Start X"), vnhost::BadInput);
}

}  // namespace
