// The 2D solid and the trace: the thickness row and the listing, alike for both classes.
#include <limits>

#include "DbSolid.h"
#include "DbTrace.h"
#include "ShapeRowsAt.h"

namespace {
using namespace vntest;

// Runs one set of tests for the 2D solid and again for the trace, so the two can't drift apart in
// their rows, thickness checks or listing. The fixture creates the entity through the class it's
// given, and the tests work on the id it returns. What differs between the classes is the name and
// the extension's run-time class.
template <class T>
class SolidOrTrace : public ModuleTest {
 protected:
  OdDbObjectId add() {
    OdSmartPtr<T> e = T::createObject();
    e->setThickness(1.0);
    return addEntity(db.get(), e.get());
  }
  // Reads the entity itself, past the rows, so the write tests don't rest on the row's own reader.
  double thickness(const OdDbObjectId& id) { return T::cast(id.objectUnopened())->thickness(); }
};
using Classes = ::testing::Types<OdDbSolid, OdDbTrace>;
TYPED_TEST_SUITE(SolidOrTrace, Classes);

TYPED_TEST(SolidOrTrace, ThicknessThenTheCorners) {
  // The fixture is a template, so its members are found through this-> and not by their bare
  // names.
  OdDbObjectId id = this->add();
  OdDbObjectPtr o = id.openObject();
  const bool solid = std::is_same_v<TypeParam, OdDbSolid>;
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(solid ? L"Solid" : L"Trace"));
  EXPECT_EQ(extensionOf(o.get())->isA()->name(), OdString(solid ? L"CVnSolidPE" : L"CVnTracePE"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(), (std::vector<std::string>{"Thickness", "Vertex", "Vertex X", "Vertex Y", "Vertex Z"}));
  CVnPropertyDescription* t = rows.byKey("Thickness");
  EXPECT_EQ(t->GetVisibility(), 4);
  // The code is 0 here, while the shape's Thickness row has 2 with the same visibility of 4.
  EXPECT_EQ(t->GetType().GetTypeCode(), 0);
  EXPECT_EQ(t->GetCategory(), CVnString(L"General"));
  EXPECT_EQ(t->GetIcon(), CVnString(L":/General/General_Thickness.png"));
  for (const char* key : {"Vertex", "Vertex X", "Vertex Y", "Vertex Z"}) {
    EXPECT_EQ(rows.byKey(key)->GetVisibility(), 0) << key;
    EXPECT_FALSE(rows.byKey(key)->GetIcon().isEmpty()) << key;
  }
}

TYPED_TEST(SolidOrTrace, AnyFiniteThicknessIsWritten) {
  OdDbObjectId id = this->add();
  EXPECT_EQ(write(id, "Thickness", CVnVariant(-2.5, true)), 5100);
  EXPECT_EQ(this->thickness(id), -2.5);
  EXPECT_EQ(write(id, "Thickness", CVnVariant(0.0, true)), 5100);
  EXPECT_EQ(this->thickness(id), 0.0);
  // The integer 2 is refused although it's a valid thickness as a double. The last check finds the
  // 0.0 written before, so neither refusal changed the entity.
  EXPECT_EQ(write(id, "Thickness", CVnVariant(2)), -5001);
  EXPECT_EQ(write(id, "Thickness", CVnVariant(std::numeric_limits<double>::quiet_NaN(), true)), -5001);
  EXPECT_EQ(this->thickness(id), 0.0);
}

TYPED_TEST(SolidOrTrace, TheListingIsTheHeader) {
  OdDbObjectPtr o = this->add().openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), false);
  // Just the header and the layer line: thickness and corners aren't printed, though both have
  // rows.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].op, CVnPrintLine::kHeader);
  EXPECT_EQ(lines[1].label, CVnString(L"Layer"));
}

}  // namespace
