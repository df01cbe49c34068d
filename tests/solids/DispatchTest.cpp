// The 3D-solid extension over every kind of recorded primitive: its rows, the kind's text, the Position rows and
// listing line, the extension that serves each request, and the chain of a primitive's rows.
#include "DbLine.h"
#include "SolidFixture.h"

namespace {
using namespace vntest;
using namespace solidtest;

// These rows stand in this order in front of a primitive's own. EveryKindOfRecord takes the three
// Position rows alone, from index 1 on, while Chain uses the list whole because a box shows all
// four.
const std::vector<std::string> kSolidRows = {"Solid type", "Position X", "Position Y", "Position Z"};

// Each case puts one record on a new solid and compares three answers with the table: the palette
// rows in order, the class of the extension that a request yields, and the first line of the
// listing body.
TEST_F(Solids, EveryKindOfRecord) {
  // A path outranks guide curves, and guide curves outrank cross sections: the case with a path
  // and 2 guides reads "Loft with path", the same loft without the path reads "Loft with guide
  // curves".
  auto loft = [](OdDbObjectId path, int guides, int sections) {
    auto l = vnNewShape<CVnLoft>();
    l->setPath(path);
    l->setNumberOfGuideCurves(guides);
    l->setNumberOfCrossSections(sections);
    return OdSmartPtr<CVn3dSolidShape>(l);
  };
  auto other = [] {
    auto o = vnNewShape<CVnOtherShape>();
    o->setKindName(L"helicoid");
    return OdSmartPtr<CVn3dSolidShape>(o);
  };
  auto of = [](OdRxClass* cls) { return OdSmartPtr<CVn3dSolidShape>(cls->create()); };
  const OdDbObjectId path = addSolid(nullptr);
  const std::vector<std::string> kLoft = {"Number of cross sections", "Surface normal type"};
  const std::vector<std::string> kLoftWithGuides = {"Number of cross sections", "Number of guide curves",
                                                    "Surface normal type"};
  struct Case {
    OdSmartPtr<CVn3dSolidShape> shape;
    const char* type;  // null: no "Solid type" row
    bool positioned;
    // Not every kind has a class of its own here: the cone is served by the cylinder's, and a
    // record outside the table, or no record, by the attached CVn3dSolidPE itself.
    const char* servedBy;
    std::vector<std::string> ownRows;
  } const cases[] = {
      {of(CVnBox::desc()), "Box", true, "CVnBoxPE", {"Length", "Width", "Height", "Rotation"}},
      {of(CVnCylinder::desc()), "Cylinder", true, "CVnCylinderPE", {"Elliptical", "Radius", "Height"}},
      {of(CVnCone::desc()), "Cone", true, "CVnCylinderPE", {"Elliptical", "Base radius", "Top radius", "Height"}},
      {of(CVnPyramid::desc()),
       "Pyramid",
       true,
       "CVnPyramidPE",
       {"Type", "Base radius", "Top radius", "Side", "Height", "Rotation"}},
      {of(CVnSphere::desc()), "Sphere", true, "CVnSpherePE", {"Radius", "Diameter"}},
      {of(CVnTorus::desc()), "Torus", true, "CVnTorusPE", {"Radius of torus", "Radius of tube"}},
      {of(CVnWedge::desc()), "Wedge", true, "CVnWedgePE", {"Length", "Width", "Height", "Rotation"}},
      {of(CVnExtrusion::desc()),
       "Extrude",
       false,
       "CVnExtrusionPE",
       {"Height", "Taper angle", "Direction x", "Direction y", "Direction z"}},
      {of(CVnRevolve::desc()),
       "Revolve",
       false,
       "CVnRevolvePE",
       {"Angle of revolution", "Axis position X", "Axis position Y", "Axis position Z", "Axis direction X",
        "Axis direction Y", "Axis direction Z"}},
      {of(CVnSweep::desc()),
       "Sweep",
       false,
       "CVnSweepPE",
       {"Profile rotation", "Scale along path", "Twist along path", "Bank", "Length"}},
      {loft(path, 2, 3), "Loft with path", false, "CVnLoftPE", kLoftWithGuides},
      {loft(OdDbObjectId(), 2, 3), "Loft with guide curves", false, "CVnLoftPE", kLoftWithGuides},
      {loft(OdDbObjectId(), 0, 3), "Loft with cross sections only", false, "CVnLoftPE", kLoft},
      {loft(OdDbObjectId(), 0, 0), "", false, "CVnLoftPE", kLoft},
      {other(), "", false, "CVn3dSolidPE", {}},
      {nullptr, nullptr, false, "CVn3dSolidPE", {}},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    // A solid without a record has no class to ask for a name, so the null test must come before
    // isA().
    const std::string what = c.shape.isNull() ? std::string("no record") : c.shape->isA()->name().toUtf8();
    std::vector<std::string> rows;
    if (c.type) rows.push_back("Solid type");
    if (c.positioned) rows.insert(rows.end(), kSolidRows.begin() + 1, kSolidRows.end());
    rows.insert(rows.end(), c.ownRows.begin(), c.ownRows.end());
    OdDbObjectPtr o = id.openObject();
    EXPECT_EQ(requestRows(o.get()).namesFrom(), rows) << what;
    if (c.type) {
      EXPECT_EQ(read(id, "Solid type").GetString(), CVnString(QString::fromUtf8(c.type))) << what;
      EXPECT_TRUE(readOnly(id, "Solid type")) << what;
      // The result is 5100 even for a read-only row, so this code alone is no sign that a value
      // was stored.
      EXPECT_EQ(write(id, "Solid type", CVnVariant(CVnString(L"Box"))), 5100) << what;
    }
    // Two requests, two instances; each release destroys its own.
    CVnPropertyPEImpl* attached = extensionOf(o.get());
    CVnPropertyPEImpl* first = attached->GetPropertyPEOverride(o.get());
    CVnPropertyPEImpl* second = attached->GetPropertyPEOverride(o.get());
    EXPECT_EQ(first->isA()->name(), OdString(c.servedBy)) << what;
    // Where the attached extension serves the solid itself, the request returns that shared
    // object, so only the created ones can be held to distinct addresses and a count of 1.
    if (first != attached) {
      EXPECT_NE(first, second) << what;
      EXPECT_EQ(first->numRefs(), 1) << what;
      EXPECT_TRUE(first->isKindOf(attached->isA())) << what;
    }
    // Each request is paid back with one release, also when the attached extension came back.
    first->release();
    second->release();
    const std::vector<std::string> body = bodyLabels(o.get());
    // A record of a kind outside the table is placed too, though it shows no Position rows.
    const bool placed = c.positioned || (!c.shape.isNull() && c.shape->isKindOf(CVnOtherShape::desc()));
    EXPECT_EQ(!body.empty() && body[0] == "Position", placed) << what;
  }
}

// Without the solid-shape extension a solid shows no solid rows and serves itself.
TEST_F(Solids, WithoutTheShapeExtension) {
  const OdDbObjectId id = addSolid(OdSmartPtr<CVn3dSolidShape>(CVnBox::desc()->create()));
  OdDbObjectPtr o = id.openObject();
  // The extension is taken from the class, so the change reaches every 3D solid and not just this
  // one. A failed EXPECT does not end the test, so the addX at the end is still reached.
  OdDb3dSolid::desc()->delX(CVn3dSolidShapePE::desc());
  EXPECT_EQ(requestRows(o.get()).namesFrom(), std::vector<std::string>{});
  CVnPropertyPEImpl* self = extensionOf(o.get())->GetPropertyPEOverride(o.get());
  EXPECT_EQ(self, extensionOf(o.get()));
  self->release();
  EXPECT_EQ(bodyLabels(o.get()), std::vector<std::string>{});
  // Registered again on the class, which outlives this test and serves the solids of the later
  // ones.
  OdDb3dSolid::desc()->addX(CVn3dSolidShapePE::desc(), vnSolidShapeExtension());
}

// The requested class decides the levels: the 3D-solid rows for CVn3dSolidPE, the primitive's below its own
// class, nothing of the solid for a class that is no solid; the flag takes no per-call row away.
TEST_F(Solids, Chain) {
  const OdDbObjectId id = addSolid(OdSmartPtr<CVn3dSolidShape>(CVnBox::desc()->create()));
  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* box = extensionOf(o.get())->GetPropertyPEOverride(o.get());
  auto names = [&](const OdRxClass* objectClass, const char* requested, bool flag) {
    // GetPropertyNames hands the container back through c, which starts as null; Rows takes it
    // over at once and frees it when the lambda returns.
    CVnPropertiesContainer* c = nullptr;
    box->GetPropertyNames(o.get(), c, objectClass, requested ? odrxClassDictionary().getAt(requested) : nullptr, flag);
    Rows r;
    r.container.reset(c);
    // With the flag the "General" rows are not added again.
    return flag ? r.names() : r.namesFrom();
  };
  const std::vector<std::string> solid = kSolidRows;
  std::vector<std::string> all = solid;
  for (const char* n : {"Length", "Width", "Height", "Rotation"}) all.push_back(n);
  // A null requested class or a null object class does not narrow the result: both give all eight
  // rows. Asking for CVn3dSolidPE stops after the first four, and a line's class gives none.
  struct Case {
    const OdRxClass* objectClass;
    const char* requested;
    bool flag;
    std::vector<std::string> rows;
  } const cases[] = {
      {o->isA(), nullptr, false, all},   {o->isA(), "CVnBoxPE", false, all},
      {o->isA(), "CVnBoxPE", true, all}, {o->isA(), "CVn3dSolidPE", false, solid},
      {nullptr, "CVnBoxPE", false, all}, {OdDbLine::desc(), nullptr, false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(names(c.objectClass, c.requested, c.flag), c.rows)
        << (c.requested ? c.requested : "none") << " flag " << c.flag;
  box->release();
}

// The primitives' classes come and go with the module: a request while they are unregistered raises 255.
TEST_F(Solids, CreatedOnlyWhileRegistered) {
  // The solids are made and held open while the module is loaded, so that only the requests
  // themselves meet the unregistered classes.
  std::vector<OdDbObjectPtr> solids;
  for (OdRxClass* kind : {CVnBox::desc(), CVnPyramid::desc(), CVnSphere::desc(), CVnTorus::desc(), CVnWedge::desc(),
                          CVnRevolve::desc(), CVnSweep::desc(), CVnLoft::desc()})
    solids.push_back(addSolid(OdSmartPtr<CVn3dSolidShape>(kind->create())).openObject());
  CVnPropertyPEImpl* attached = extensionOf(solids[0].get());
  loadedModule()->uninitApp();
  for (const OdDbObjectPtr& o : solids) {
    try {
      attached->GetPropertyPEOverride(o.get());
      // Reached only if the request returned, which would mean that an extension came from a class
      // no longer registered.
      ADD_FAILURE() << "no error";
    } catch (const OdError& e) {
      EXPECT_EQ(static_cast<int>(e.code()), 255);
    }
  }
  loadedModule()->initApp();
}

// Position rows write the record's position as given; they are no working-plane coordinates.
TEST_F(Solids, PositionRows) {
  const OdDbObjectId id = addSolid(OdSmartPtr<CVn3dSolidShape>(CVnCone::desc()->create()));
  EXPECT_EQ(read(id, "Position Y").GetDouble(), 2.0);
  // The cone starts at (1, 2, 3). Writing 7.5 to Y hands the setter the whole point (1, 7.5, 3),
  // and the second case brings Y back to 2 on the same solid. An integer, a NaN and an infinity
  // are turned down before the record is called, without a message.
  struct Case {
    CVnVariant value;
    int result;
    std::vector<std::string> calls;
  } const cases[] = {
      {CVnVariant(7.5, true), 5100, {"CVnCone::SetPosition(1, 7.5, 3)"}},
      {CVnVariant(2.0, true), 5100, {"CVnCone::SetPosition(1, 2, 3)"}},
      {CVnVariant(7), -5001, {}},
      {CVnVariant(std::nan(""), true), -5001, {}},
      {CVnVariant(INFINITY, true), -5001, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(traced([&] { return write(id, "Position Y", c.value); }), c.result);
    EXPECT_EQ(recordCalls(), c.calls);
    EXPECT_TRUE(GetVnSystemServices()->messages().empty());
  }
}

}  // namespace
