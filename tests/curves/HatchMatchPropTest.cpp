// Match properties between hatches: pattern or gradient settings, elevation, normal, associativity and style.
#include "HatchFixture.h"

namespace {
using namespace vntest;

using HatchMatch = HatchTest;
// Copies fill settings by writing the source's id to a hidden row of the target, then reads the
// target back. Accepted copies return 5100 and are checked value by value; refused ones return
// -5001 and must leave a snapshot of the target equal, with no write in the SDK trace. The pattern
// service decides whether a predefined pattern can be copied, so the names offered to it matter to
// the outcome.
INSTANTIATE_TEST_SUITE_P(Catalogues, HatchMatch, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// What the copy may change, as one comparable value.
struct Fill {
  int objectType, patternType;
  std::string patternName, gradientName;
  double angle, scale, space, gradientAngle, shift, elevation;
  bool patternDouble, oneColor, associative;
  int style, colours;
  OdGeVector3d normal;
  // Numbers are compared exactly, without tolerance: the snapshots serve to show that nothing was
  // touched, not that values are close.
  bool operator==(const Fill& o) const {
    return objectType == o.objectType && patternType == o.patternType && patternName == o.patternName &&
           gradientName == o.gradientName && angle == o.angle && scale == o.scale && space == o.space &&
           gradientAngle == o.gradientAngle && shift == o.shift && elevation == o.elevation &&
           patternDouble == o.patternDouble && oneColor == o.oneColor && associative == o.associative &&
           style == o.style && colours == o.colours && normal == o.normal;
  }
};
// Copies the values out, so the result outlives the temporary pointer it is called with. Gradient
// colours enter as a count only; their indexes and positions are not compared.
Fill fillOf(const OdDbHatch* h) {
  OdCmColorArray colors;
  OdGeDoubleArray values;
  h->getGradientColors(colors, values);
  return Fill{h->hatchObjectType(),
              h->patternType(),
              h->patternName().toUtf8(),
              h->gradientName().toUtf8(),
              h->patternAngle(),
              h->patternScale(),
              h->patternSpace(),
              h->gradientAngle(),
              h->gradientShift(),
              h->elevation(),
              h->patternDouble(),
              h->getGradientOneColorMode(),
              h->associative(),
              h->hatchStyle(),
              static_cast<int>(colors.size()),
              h->normal()};
}

TEST_P(HatchMatch, PatternOntoGradientAndBack) {
  OdDbObjectId pattern = addHatch(0, 0, 10, L"BRICK"), gradient = addGradient();
  {
    // Both write pointers end with this block, before the match opens the target for write itself.
    OdDbHatchPtr p = hatch(pattern);
    p->setPatternAngle(0.5);
    p->setPatternScale(3);
    p->setElevation(2);
    p->setNormal(OdGeVector3d(0, 1, 1));
    p->setAssociative(true);
    p->setHatchStyle(OdDbHatch::kOuter);
    OdDbHatchPtr g = hatch(gradient);
    g->setGradient(OdDbHatch::kPreDefinedGradient, L"CYLINDER");
    g->setGradientAngle(0.25);
    g->setGradientShift(0.75);
    g->setGradientOneColorMode(true);
  }
  // Replaces the fixture's whole offer, leaving BRICK as the one pattern the service knows.
  patterns.offer({L"BRICK"});
  EXPECT_EQ(matchProp(gradient, CVnVariant(pattern)), 5100);
  Fill g = fillOf(hatch(gradient).get());
  EXPECT_EQ(g.objectType, 0);
  EXPECT_EQ(g.patternName, "BRICK");
  EXPECT_EQ(g.angle, 0.5);
  EXPECT_EQ(g.scale, 3);
  EXPECT_EQ(g.elevation, 2);
  // The source was given (0, 1, 1), of length about 1.414, while the copy is expected as a unit
  // vector, about (0, 0.707, 0.707).
  EXPECT_TRUE(g.normal.isEqualTo(OdGeVector3d(0, 1, 1).normal()));
  EXPECT_TRUE(g.associative);
  EXPECT_EQ(g.style, OdDbHatch::kOuter);
  // Each pattern offered to the service has a single line, hence one definition on the former
  // gradient.
  EXPECT_EQ(hatch(gradient)->numPatternDefinitions(), 1u);

  OdDbObjectId second = addGradient();
  {
    OdDbHatchPtr s = hatch(second);
    s->setGradient(OdDbHatch::kUserDefinedGradient, L"SPHERICAL");
    s->setGradientAngle(1.25);
    s->setGradientShift(0.5);
    s->setGradientOneColorMode(true);
  }
  // The source of the first copy is now the target. It still has elevation 2, so the 0 expected
  // below shows that elevation comes across with a gradient too.
  EXPECT_EQ(matchProp(pattern, CVnVariant(second)), 5100);
  Fill p = fillOf(hatch(pattern).get());
  EXPECT_EQ(p.objectType, 1);
  EXPECT_EQ(p.gradientName, "SPHERICAL");
  EXPECT_EQ(p.gradientAngle, 1.25);
  EXPECT_EQ(p.shift, 0.5);
  EXPECT_TRUE(p.oneColor);
  EXPECT_EQ(p.colours, 2);
  EXPECT_EQ(p.elevation, 0);
}

TEST_P(HatchMatch, UserDefinedSourceIsCopiedWithoutTheService) {
  // The service offers no pattern called _U, so a copy that depended on finding the name there
  // would be refused.
  OdDbObjectId source = addHatch(0, 0, 10, L"_U", OdDbHatch::kUserDefined), target = addHatch();
  hatch(source)->setPatternSpace(0.25);
  hatch(source)->setPatternDouble(true);
  hatch(target)->setPatternScale(4);
  EXPECT_EQ(matchProp(target, CVnVariant(source)), 5100);
  OdDbHatchPtr t = hatch(target);
  EXPECT_EQ(t->patternType(), OdDbHatch::kUserDefined);
  // The name is not carried over literally: _U on the source reads as user on the target.
  EXPECT_EQ(t->patternName(), OdString(L"user"));
  EXPECT_EQ(t->patternSpace(), 0.25);
  EXPECT_TRUE(t->patternDouble());
  // Spacing and doubling come from the source, but the target keeps the scale of 4 it was given
  // above.
  EXPECT_EQ(t->patternScale(), 4);
}

TEST_P(HatchMatch, RefusalsLeaveTheTargetAsItWas) {
  OdDbObjectId target = addGradient(), unknown = addHatch(0, 0, 10, L"NOWHERE"), thin = addGradient();
  // Elevation and style differ from the target's, so a copy that set these before finding the
  // pattern missing would show up in the snapshot.
  hatch(unknown)->setElevation(7);
  hatch(unknown)->setHatchStyle(OdDbHatch::kIgnore);
  const OdCmColor one[] = {OdCmColor::fromIndex(2)};
  const double at[] = {0.0};
  hatch(thin)->setGradientColors(1, one, at);
  hatch(thin)->setElevation(7);
  OdDbObjectId erased = addHatch();
  // The id is kept after the erase, so the match receives an id whose object can no longer be used
  // as a source.
  hatch(erased)->erase();
  const Fill before = fillOf(hatch(target).get());
  struct Case {
    const char* what;
    CVnVariant value;
    int result;
  };
  for (const Case& c : {Case{"text", CVnVariant(CVnString(L"70")), -5001}, Case{"number", CVnVariant(1.0, true), -5001},
                        Case{"empty", CVnVariant(), -5001}, Case{"a layer", CVnVariant(db->getLayerZeroId()), -5001},
                        Case{"an erased hatch", CVnVariant(erased), -5001},
                        Case{"a pattern the service lacks", CVnVariant(unknown), -5001}}) {
    // An empty trace is stricter than equal snapshots: it also rules out writing a value and
    // restoring it, or writing the same value again.
    EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(matchProp(target, c.value), c.result); }).empty()) << c.what;
    EXPECT_TRUE(fillOf(hatch(target).get()) == before) << c.what;
  }
  // A gradient of one colour raises the SDK's index error before anything is written.
  EXPECT_THROW(matchProp(target, CVnVariant(thin)), OdError);
  // The one-colour source has elevation 7, so a partial copy made before the exception would make
  // the snapshots differ.
  EXPECT_TRUE(fillOf(hatch(target).get()) == before);
}

}  // namespace
