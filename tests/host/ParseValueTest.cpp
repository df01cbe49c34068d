// The typed values of the command line.
#include <gtest/gtest.h>

#include <cmath>

#include "VnHost.h"
#include "VnHostJson.h"

namespace {

using vnhost::BadInput;

// GoogleTest constructs the fixture anew for each test, so a test starts with its own drawing
// holding one line with handle 2A, which the id: forms look up. The current value passed to parse
// is empty unless a test gives one; the tag: and item: forms need a list there to pick from.
class ParseValueTest : public ::testing::Test {
 protected:
  vnhost::Drawing drawing = vnhost::loadDrawingJson(R"({"objects": [{"class": "OdDbLine", "handle": "2A"}]})");
  OdDbDatabase* db() { return drawing.db.get(); }
  CVnVariant parse(const std::string& text, const CVnVariant& current = CVnVariant()) {
    return vnhost::parseValue(text, db(), current);
  }
};

// Add takes the shown value first and its tag second. Two tags are integers and one is a string,
// so a lookup by tag has to respect the type: tag:1 finds "Thick", while "Named" needs
// tag:string:n.
CVnVariant weightList() {
  CVnVariantCollection list;
  list.Add(CVnVariant(L"Thin"), CVnVariant(0));
  list.Add(CVnVariant(L"Thick"), CVnVariant(1));
  list.Add(CVnVariant(L"Named"), CVnVariant(L"n"));
  return CVnVariant(list);
}

TEST_F(ParseValueTest, EveryFormGivesItsVariant) {
  OdDbObjectId line = vnhost::findObject(drawing, "2A");
  CVnVariantCollection none;
  // A list typed on the command line has no chosen row, so the expected lists, this empty one and
  // the two-item one below, get -1 as their current index.
  none.SetCurrentIndex(-1);
  // The prefix chooses the variant's type; nan, inf, -inf and empty are also taken without one. A
  // typed double carries the flag true. Handles are hexadecimal in either case, and id:0 is the
  // null id. The number of coordinates decides between a 2D and a 3D point, and a colour is an
  // index when it is one number and RGB when it is three.
  const std::pair<const char*, CVnVariant> cases[] = {
      {"double:1.5", CVnVariant(1.5, true)},
      {"double:-2e3", CVnVariant(-2000.0, true)},
      {"double:+.25", CVnVariant(0.25, true)},
      {"double:nan", CVnVariant(std::nan(""), true)},
      {"nan", CVnVariant(std::nan(""), true)},
      {"inf", CVnVariant(HUGE_VAL, true)},
      {"-inf", CVnVariant(-HUGE_VAL, true)},
      {"int:3", CVnVariant(3)},
      {"int:-2147483648", CVnVariant(INT32_MIN)},
      {"string:two words", CVnVariant(CVnString(L"two words"))},
      {"string:", CVnVariant(CVnString())},
      {"string:ümlaut", CVnVariant(CVnString(L"\u00fcmlaut"))},
      {"id:2A", CVnVariant(line)},
      {"id:2a", CVnVariant(line)},
      {"id:0", CVnVariant(OdDbObjectId())},
      {"color:7", CVnVariant(OdCmColor::fromIndex(7))},
      {"color:bylayer", CVnVariant(OdCmColor(OdCmEntityColor::kByLayer))},
      {"color:ByBlock", CVnVariant(OdCmColor(OdCmEntityColor::kByBlock))},
      {"color:none", CVnVariant(OdCmColor(OdCmEntityColor::kNone))},
      {"color:foreground", CVnVariant(OdCmColor(OdCmEntityColor::kForeground))},
      {"color:255,0,10", CVnVariant(OdCmColor::fromRgb(255, 0, 10))},
      {"transparency:128", CVnVariant(OdCmTransparency(std::uint8_t(128)))},
      {"transparency:bylayer", CVnVariant(OdCmTransparency(OdCmTransparency::kByLayer))},
      {"transparency:byblock", CVnVariant(OdCmTransparency(OdCmTransparency::kByBlock))},
      {"point:1,2,3", CVnVariant(OdGePoint3d(1, 2, 3))},
      {"point:1.5,-2", CVnVariant(OdGePoint2d(1.5, -2))},
      {"list:int:1;string:a",
       [] {
         // The text is split at the semicolon and the items are tagged by position: int:1 becomes
         // value 1 with tag 0, string:a becomes "a" with tag 1.
         CVnVariantCollection l;
         l.Add(CVnVariant(1), CVnVariant(0));
         l.Add(CVnVariant(CVnString(L"a")), CVnVariant(1));
         l.SetCurrentIndex(-1);
         return CVnVariant(l);
       }()},
      {"list:", CVnVariant(none)},
      {"empty", CVnVariant()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    CVnVariant v = parse(c.first);
    // The nan rows pass because variants holding NaN compare equal, unlike plain doubles. The JSON
    // of both sides is printed on failure.
    EXPECT_EQ(v, c.second) << vnhost::variantToJson(v).dump() << " vs " << vnhost::variantToJson(c.second).dump();
  }
}

TEST_F(ParseValueTest, TagAndItemPickFromTheRowsList) {
  CVnVariant list = weightList();
  // tag: matches the tag and item: the shown value; the number is the index of the row expected. A
  // tag without a type prefix is taken as an integer.
  const std::pair<const char*, int> cases[] = {
      {"tag:1", 1}, {"tag:0", 0}, {"item:Thin", 0}, {"tag:string:n", 2}, {"item:Named", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    CVnVariant v = parse(c.first, list);
    // The result is an element of the list, value and tag together, not the bare value. A wrong
    // type ends the test before the element is read.
    ASSERT_EQ(v.GetType(), CVnVariant::kCollectionElement);
    EXPECT_EQ(v.GetCollectionElement(), list.GetCollection().GetAt(c.second));
  }
}

TEST_F(ParseValueTest, BadFormsNameTheValue) {
  // The last two rows are well formed and fail because parse passes an empty current value, with
  // no list to pick from. Others fail on range: 1e999 overflows a double and 99999999999 a 32-bit
  // integer. FFFF is a valid handle that names no object in this drawing, and a list may not hold
  // a list or a tag: item.
  const char* cases[] = {
      "1.5",           "",           "bogus:1",          "double:",         "double:abc", "double:1e999",  "double:1,5",
      "double:+-1",    "int:1.5",    "int:99999999999",  "id:zz",           "id:FFFF",    "color:300",     "color:1,2",
      "color:1,2,300", "color:red",  "transparency:256", "transparency:-1", "point:1",    "point:1,2,3,4", "point:a,b",
      "list:list:1",   "list:tag:1", "list:int:x",       "tag:1",           "item:Thin"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    try {
      parse(text);
      // Reached when parse does not throw. The failure is not fatal, so the remaining texts are
      // still tried.
      ADD_FAILURE() << "accepted";
    } catch (const BadInput& e) {
      // The message has to quote the whole argument as typed. For list:int:x that is the full text
      // and not just the failing item, and for the empty argument it is a bare pair of quotes.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""), std::string::npos) << e.what();
    }
  }
}

TEST_F(ParseValueTest, TagOrItemOutsideTheListIsBadInput) {
  // Here the list is present and the forms are valid, but no row matches: there is no tag 7, no
  // value "Heavy" and no string tag "x".
  for (const char* text : {"tag:7", "item:Heavy", "tag:string:x"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(parse(text, weightList()), BadInput);
  }
}

}  // namespace
