// The eight "General" rows of every entity, through the line's and the camera's extensions.
#include <cmath>

#include "DbCamera.h"
#include "DbDimension.h"
#include "DbLine.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Checks the eight General rows against two entities that SetUp adds to a new drawing: a line,
// which has an extension of its own, and a camera, which shows just these rows. Tests either pass
// an id to read() and write(), or open an entity, request its rows and call a row's getter, setter
// or read-only callback directly. A write answers 5100 when it is accepted and -5001 when it is
// refused, and the entity is then looked at to see what really changed. Entities must be closed
// again before an id is written through, so local pointers are released or go out of scope first.
class General : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    auto line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(1, 2, 3));
    lineId = addEntity(db.get(), line.get());
    auto camera = OdDbCamera::createObject();
    cameraId = addEntity(db.get(), camera.get());
  }
  // Casts the unopened object, so looking at an entity's state opens nothing and cannot get in the
  // way of a later write().
  OdDbEntityPtr entity(const OdDbObjectId& id) { return OdDbEntity::cast(id.objectUnopened()); }
  OdDbObjectId lineId, cameraId;
};

TEST_F(General, RowsAndTheirDeclaredTypes) {
  OdDbObjectPtr o = cameraId.openObject();
  Rows rows = requestRows(o.get());
  struct Expect {
    const wchar_t* name;
    int type;
    const wchar_t* editor;
    const wchar_t* icon;
  } const expected[] = {
      {L"LineColor", 5, L"", L":/General/General_Color.png"},
      {L"Layer", 8, CVnPropertyType::kLayerGUID, L":/General/General_Layer.png"},
      {L"LineStyle", 8, CVnPropertyType::kLinetypeGUID, L":/General/General_Linetype.png"},
      {L"LineScale", 2, L"", L":/General/General_LinetypeScale.png"},
      {L"PrintStyle", 3, CVnPropertyType::kPlotStyleGUID, L":/General/General_PlotStyle.png"},
      {L"LineWeight", 4, CVnPropertyType::kLineweightGUID, L":/General/General_Lineweight.png"},
      {L"Hyperlink", 3, CVnPropertyType::kHyperlinkGUID, L":/General/General_Hyperlink.png"},
      {L"Transparency", 3, CVnPropertyType::kTransparencyGUID, L":/General/General_Transparency.png"},
  };
  // Fatal on purpose: the loop below indexes eight rows, so a shorter table must stop the test
  // here.
  ASSERT_EQ(rows.count(), 8);
  for (int i = 0; i < 8; ++i) {
    CVnPropertyDescription* d = rows.at(i);
    EXPECT_EQ(d->GetCategory(), CVnString(L"General"));
    EXPECT_EQ(d->GetName(), CVnString(expected[i].name));
    EXPECT_EQ(d->GetType().GetTypeCode(), expected[i].type) << i;
    EXPECT_EQ(d->GetType().GetEditor(), CVnString(expected[i].editor)) << i;
    EXPECT_EQ(d->GetIcon(), CVnString(expected[i].icon));
    EXPECT_EQ(d->GetVisibility(), 4);
    EXPECT_FALSE(d->IsDynamic());
    EXPECT_TRUE(d->GetDescription().isEmpty());
  }
}

TEST_F(General, ValuesReadAsTheirVariantTypes) {
  CVnVariant scale = read(lineId, "LineScale", "General");
  EXPECT_EQ(scale.GetType(), CVnVariant::kDouble);
  // The flag is false for a plain factor such as this one, while the line's coordinate rows carry
  // doubles with the flag set.
  EXPECT_FALSE(scale.GetDoubleFlag()) << "a scale value";
  EXPECT_EQ(read(lineId, "Layer", "General").GetObjectId(), db->getLayerZeroId());
  EXPECT_EQ(read(lineId, "LineWeight", "General").GetInt32(), -1);
  EXPECT_EQ(read(lineId, "Transparency", "General").GetType(), CVnVariant::kTransparency);
  CVnVariant link = read(lineId, "Hyperlink", "General");
  EXPECT_EQ(link.GetType(), CVnVariant::kString) << "no link reads as an empty string";
  EXPECT_TRUE(link.GetString().isEmpty());
}

TEST_F(General, GettersOfAnUnreadableObjectAnswerEmpty) {
  // This pointer is taken without opening. It becomes readable while o below holds the line open,
  // and unreadable again once o is released.
  OdDbObject* closed = lineId.objectUnopened();
  ASSERT_FALSE(closed->isReadEnabled());
  OdDbObjectPtr o = lineId.openObject();
  Rows rows = requestRows(o.get());
  // The rows stay usable after the release because the container holds class-wide descriptions,
  // which do not belong to the opened object.
  o.release();
  for (int i = 0; i < rows.count(); ++i) {
    CVnPropertyDescription* d = rows.at(i);
    bool hyperlink = d->GetName() == CVnString(L"Hyperlink");
    // The two unreadable inputs are a closed object and a null pointer. The cast gives both list
    // elements the same type, which the braced list needs for its type to be deduced.
    for (OdDbObject* obj : {closed, static_cast<OdDbObject*>(nullptr)}) {
      CVnVariant v = get(obj, d);
      if (hyperlink)
        EXPECT_EQ(v, CVnVariant(CVnString()));
      else
        EXPECT_TRUE(v.IsEmpty()) << d->GetName().toUtf8();
    }
  }
}

TEST_F(General, ColourGoesToSubEntitiesOfCurvesOnly) {
  // The log is shared by the whole program, so it is emptied first and tracing is on just for the
  // two writes. Any entry beyond the two setter calls would break the size check.
  odTraceLog().clear();
  odTraceEnable(true);
  EXPECT_EQ(write(lineId, "LineColor", CVnVariant(OdCmColor::fromIndex(3)), "General"), 5100);
  EXPECT_EQ(write(cameraId, "LineColor", CVnVariant(OdCmColor::fromIndex(4)), "General"), 5100);
  odTraceEnable(false);
  const auto& log = odTraceLog();
  ASSERT_EQ(log.size(), 2u);
  // rfind with position 0 can match at the start only, so a result of 0 means the entry begins
  // with this text. What follows the prefix in the entry is left open.
  EXPECT_EQ(log[0].rfind("OdDbLine::setColor(doSubents=1)", 0), 0u) << log[0];
  EXPECT_EQ(log[1].rfind("OdDbCamera::setColor(doSubents=0)", 0), 0u) << log[1];
  EXPECT_EQ(entity(lineId)->color(), OdCmColor::fromIndex(3));
}

TEST_F(General, LayerRules) {
  OdDbObjectId walls = addLayer(db.get(), L"Walls");
  OdDbObjectId xref = addLayer(db.get(), L"Site|Walls", false, true);
  EXPECT_EQ(write(lineId, "Layer", CVnVariant(walls), "General"), 5100);
  EXPECT_EQ(entity(lineId)->layerId(), walls);
  EXPECT_EQ(write(lineId, "Layer", CVnVariant(xref), "General"), -5001);
  // A null id is refused with the ordinary code, unlike the id of a linetype record further down,
  // which ends in an exception.
  EXPECT_EQ(write(lineId, "Layer", CVnVariant(OdDbObjectId()), "General"), -5001);
  EXPECT_EQ(entity(lineId)->layerId(), walls);
  // The id of another kind of object lets the SDK's class error through.
  EXPECT_THROW(write(lineId, "Layer", CVnVariant(db->getLinetypeContinuousId()), "General"),
               OdError_NotThatKindOfClass);
  EXPECT_EQ(entity(lineId)->layerId(), walls);
}

// The plain dimension is the control: the same write with the same id changes it, so the
// constraint's unchanged linetype comes from its dynamic state. The constraint still answers 5100,
// so the caller sees success although nothing was set.
TEST_F(General, LinetypeOfADynamicConstraintIsLeftAlone) {
  auto plain = OdDbDimension::createObject();
  OdDbObjectId plainId = addEntity(db.get(), plain.get());
  auto constraint = OdDbDimension::createObject();
  constraint->setConstraintDynamic(true);
  OdDbObjectId constraintId = addEntity(db.get(), constraint.get());
  // Both are let go before the writes, since each write has to open its entity through the id.
  plain.release();
  constraint.release();
  OdDbObjectId continuous = db->getLinetypeContinuousId();
  EXPECT_EQ(write(constraintId, "LineStyle", CVnVariant(continuous), "General"), 5100);
  EXPECT_NE(entity(constraintId)->linetypeId(), continuous);
  EXPECT_EQ(write(plainId, "LineStyle", CVnVariant(continuous), "General"), 5100);
  EXPECT_EQ(entity(plainId)->linetypeId(), continuous);
}

// Each refusal answers -5001 and leaves the entity as it was.
TEST_F(General, RefusalsLeaveTheEntityUnchanged) {
  const double nan = std::nan("");
  // Some values have the right meaning but the wrong variant type: scale 2 as an integer,
  // lineweight 25.0 as a double. Others have the right type but a value outside what the row
  // takes: scale 0, -2, NaN or infinity, lineweight 17, an unknown plot style name, or the id of a
  // layer where a linetype is wanted.
  struct Case {
    const char* row;
    CVnVariant value;
  } const cases[] = {
      {"LineColor", CVnVariant(7)},
      {"Layer", CVnVariant(CVnString(L"0"))},
      {"LineStyle", CVnVariant(db->getLayerZeroId())},  // not a linetype record
      {"LineStyle", CVnVariant(OdDbObjectId())},
      {"LineScale", CVnVariant(0.0, false)},
      {"LineScale", CVnVariant(-2.0, false)},
      {"LineScale", CVnVariant(nan, false)},
      {"LineScale", CVnVariant(INFINITY, false)},
      {"LineScale", CVnVariant(2)},
      {"PrintStyle", CVnVariant(CVnString(L"NoSuchStyle"))},
      {"LineWeight", CVnVariant(17)},
      {"LineWeight", CVnVariant(25.0, true)},
      {"Hyperlink", CVnVariant(3)},
      {"Transparency", CVnVariant(CVnString(L"50"))},
  };
  for (const auto& c : cases) {
    OdDbObjectPtr before = lineId.openObject();
    Rows rows = requestRows(before.get());
    std::vector<CVnVariant> was;
    // All eight rows are recorded, not just the one written, so a refused write that disturbs a
    // neighbouring property is noticed as well.
    for (int i = 0; i < rows.count(); ++i) was.push_back(get(before.get(), rows.at(i)));
    before.release();
    EXPECT_EQ(write(lineId, c.row, c.value, "General"), -5001) << c.row;
    OdDbObjectPtr after = lineId.openObject();
    for (int i = 0; i < rows.count(); ++i) EXPECT_EQ(get(after.get(), rows.at(i)), was[i]) << i;
  }
}

TEST_F(General, SettersRefuseWhatTheHostDidNotOpenForWrite) {
  OdDbObjectPtr o = lineId.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  // Uses set() on the object in hand rather than write() on the id, because the point is an object
  // that is open for read only. The null object below must get the same refusal.
  EXPECT_EQ(set(o.get(), rows.find(CVnString(L"LineColor")), CVnVariant(OdCmColor::fromIndex(1))), -5001);
  EXPECT_EQ(set(nullptr, rows.find(CVnString(L"LineColor")), CVnVariant(OdCmColor::fromIndex(1))), -5001);
  EXPECT_EQ(entity(lineId)->color(), OdCmColor());
}

TEST_F(General, AWriteTheDrawingRefusesIsReported) {
  OdDbObjectId locked = addLayer(db.get(), L"Locked", true);
  // The temporary pointer closes the line at the end of this statement, so the writes below find
  // it closed. The layer is set straight on the entity and is already locked when the rows are
  // written.
  OdDbEntityPtr(lineId.openObject(OdDb::kForWrite))->setLayer(locked);
  EXPECT_EQ(write(lineId, "LineColor", CVnVariant(OdCmColor::fromIndex(1)), "General"), -5001);
  // The same scale, hyperlink and transparency values are accepted in AcceptedWrites, so here the
  // locked layer is what turns them down.
  EXPECT_EQ(write(lineId, "LineScale", CVnVariant(0.5, false), "General"), -5001);
  EXPECT_EQ(write(lineId, "PrintStyle", CVnVariant(CVnString(L"ByBlock")), "General"), -5001);
  EXPECT_EQ(write(lineId, "Transparency", CVnVariant(OdCmTransparency(std::uint8_t(90))), "General"), -5001);
  EXPECT_EQ(write(lineId, "Hyperlink", CVnVariant(CVnString(L"https://example.org")), "General"), -5001);
  EXPECT_EQ(entity(lineId)->color(), OdCmColor());
}

TEST_F(General, AcceptedWrites) {
  // The name must be known to the drawing before the write: a plot style name that is not in its
  // list is refused.
  db->setPlotStyleNames({L"Thin"});
  EXPECT_EQ(write(lineId, "LineScale", CVnVariant(0.5, false), "General"), 5100);
  EXPECT_EQ(write(lineId, "PrintStyle", CVnVariant(CVnString(L"Thin")), "General"), 5100);
  EXPECT_EQ(write(lineId, "LineWeight", CVnVariant(-2), "General"), 5100);
  EXPECT_EQ(write(lineId, "Hyperlink", CVnVariant(CVnString(L"https://example.org")), "General"), 5100);
  EXPECT_EQ(write(lineId, "Transparency", CVnVariant(OdCmTransparency(std::uint8_t(90))), "General"), 5100);
  OdDbEntityPtr e = entity(lineId);
  EXPECT_EQ(e->linetypeScale(), 0.5);
  EXPECT_EQ(e->plotStyleName(), OdString(L"Thin"));
  EXPECT_EQ(e->lineWeight(), OdDb::kLnWtByBlock);
  EXPECT_EQ(read(lineId, "Hyperlink", "General").GetString(), CVnString(L"https://example.org"));
  EXPECT_EQ(e->transparency().alpha(), 90);
}

TEST_F(General, PlotStyleIsReadOnlyWithColourDependentStyles) {
  OdDbObjectPtr o = lineId.openObject();
  // The description outlives the temporary Rows it was found in. The callback looks at the
  // drawing's mode on each call, so the same description answers true and then false without a new
  // request.
  CVnPropertyDescription* d = requestRows(o.get()).find(CVnString(L"PrintStyle"));
  db->setPSTYLEMODE(true);
  EXPECT_TRUE(d->GetIsReadOnlyMethod()(o.get(), d));
  db->setPSTYLEMODE(false);
  EXPECT_FALSE(d->GetIsReadOnlyMethod()(o.get(), d));
}

}  // namespace
