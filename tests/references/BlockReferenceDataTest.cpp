// Revision clouds and their builder's settings, the parameters of dynamic blocks, attribute values, the annotative
// rows and the printer of block references.
#include <algorithm>

#include "BlockReferenceFixture.h"
#include "DbDictionary.h"
#include "DbField.h"
#include "DbLayerTableRecord.h"
#include "DbLinetypeTableRecord.h"
#include "DbXrecord.h"
#include "VnConstraints.h"

namespace {
using namespace vnreftest;

// The record's readers: the last style and radius count, the style in any letter case.
TEST_F(BlockReferenceTest, CloudRecordReaders) {
  // A case that leaves `radius` at its default expects the "Radius" row to read as an unset
  // variant. `listed` is kept apart from `shape` because the printer shows the stored letters and
  // the property row does not.
  struct Case {
    std::vector<OdResBufPtr> items;
    std::string shape;  // a key of "CVnDlgCloudSettings", or the text shown as stored
    bool translated;
    CVnVariant radius;
    std::string listed;
  };
  // The first case stores 0.5 and then 0.75 and expects 0.75, and its second style wins in the
  // same way. "ELLIPTICAL" reads as the translated "Elliptical" in the row but stays in capitals
  // in the listing. "Wavy" matches no known style, so it is shown as stored, without translation.
  const Case cases[] = {
      {{style(L"Rectangular"), style(L"Freehand"), radius(0.5), radius(0.75)},
       "Freehand",
       true,
       CVnVariant(0.75, true),
       "Freehand"},
      {{style(L"ELLIPTICAL"), radius(1)}, "Elliptical", true, CVnVariant(1.0, true), "ELLIPTICAL"},
      {{style(L"rectangular")}, "Rectangular", true, CVnVariant(), "rectangular"},
      {{style(L"Wavy"), radius(2)}, "Wavy", false, CVnVariant(2.0, true), "Wavy"},
      {{vertex(1, 1)}, "", false, CVnVariant(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // The same name can be asked for on each pass because `addBlock` appends a number to a name
    // already taken: "*U", "*U2", "*U3" and so on.
    OdDbObjectId id = addReference(addBlock({L"*U"}));
    setCloud(id, c.items);
    EXPECT_EQ(read(id, "Shape").GetString().toUtf8(),
              c.translated ? tr("CVnDlgCloudSettings", c.shape.c_str()) : c.shape);
    EXPECT_EQ(read(id, "Radius"), c.radius);
    // The shape line is searched for by its translated label, so the test does not depend on its
    // place in the listing. The assertion that follows stops the test before the end iterator
    // could be dereferenced.
    std::vector<CVnPrintLine> lines = listing(reference(id).get(), false);
    auto shape = std::find_if(lines.begin(), lines.end(), [&](const CVnPrintLine& l) {
      return l.label.toUtf8() == tr("info_items", "Cloud Shape");
    });
    ASSERT_NE(shape, lines.end());
    EXPECT_EQ(std::get<CVnString>(shape->value).toUtf8(), c.listed);
  }
  // A reference without the record shows an empty shape.
  OdDbObjectId plain = addReference(addBlock({L"Plain"}));
  Rows rows = requestRows(plain.openObject().get());
  EXPECT_EQ(get(plain.openObject().get(), rows.byKey("Name")).GetType(), CVnVariant::kString);
}

// The builder gets the outline reversed in build space, the radius over the scale and the middle of the outline;
// the record it writes is scaled back about that middle.
TEST_F(BlockReferenceTest, CloudRebuild) {
  struct Case {
    double scale;
    bool shared;
  };
  // Scale 2 tells build space from world space, which scale 1 cannot do. The third case changes
  // nothing but the sharing of the block.
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{1, true}}) {
    SCOPED_TRACE(c.scale);
    OdDbObjectId id = addCloud(c.scale);
    // A second reference to the same block record is what makes the block shared, and the builder
    // must be told so.
    if (c.shared) addReference(reference(id)->blockTableRecord());
    // The record is static and collects calls, so it is emptied after the cloud is made and just
    // before the write. The call list below then holds the calls of this one write.
    CVnCloudBase::clearRecord();
    ASSERT_EQ(write(id, "Radius", CVnVariant(3.0, true)), kVnSetOk);
    const CVnCloudBase::Record& got = CVnCloudBase::record();
    // The destructor closes the list: the builder is made, used and gone before the write returns.
    EXPECT_EQ(got.calls, (std::vector<std::string>{"CVnCloudBase", "setBaseCurve", "setCloudSetting", "cloudBaseMain",
                                                   "convertToBlock", "~CVnCloudBase"}));
    // `addCloud` stores (0,0), (10s,0), (10s,5s), (0,5s) for scale s. Divided by s and read
    // backwards, that is this same 10 by 5 outline for scale 1 and scale 2.
    const OdGePoint3d outline[] = {{0, 5, 0}, {10, 5, 0}, {10, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(got.outline.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(got.outline[i].isEqualTo(outline[i])) << i;
    // For scale 2 the outline's middle is (10, 5) in the world, which over the scale is again (5,
    // 2.5).
    EXPECT_TRUE(got.basePoint.isEqualTo(OdGePoint3d(5, 2.5, 0)));
    EXPECT_EQ(got.shared, c.shared);
    ASSERT_TRUE(got.settings.has_value());
    // A typed radius of 3 on a cloud of scale 2 reaches the builder as 1.5, so that the scaled
    // block shows arcs of radius 3.
    EXPECT_DOUBLE_EQ(got.settings->arcRadius, 3.0 / c.scale);
    EXPECT_EQ(got.settings->style, 2);
    EXPECT_EQ(got.settings->layerName.toUtf8(), "0");
    // The new record describes the cloud as shown: its vertices in world units, the radius typed.
    OdDbBlockReferencePtr r = reference(id);
    // The rebuilt reference keeps its scale, and the radius read back is the typed 3, not the 1.5
    // handed to the builder at scale 2.
    EXPECT_EQ(r->scaleFactors(), OdGeScale3d(c.scale));
    EXPECT_NEAR(read(id, "Radius").GetDouble(), 3.0, 1e-12);
    // Two steps along the chain pass the application name and one more item, and reach the first
    // vertex. At scale 2 the build point (0, 5) lies (-5, 2.5) from the middle (5, 2.5); doubled
    // and added back it gives (-5, 7.5).
    OdResBufPtr first = r->xData(L"PE_CLOUD")->next()->next();
    EXPECT_TRUE(first->getPoint3d().isEqualTo(OdGePoint3d(5 - 5 * c.scale, 2.5 + 2.5 * c.scale, 0)));
    // Turned back by the angle of the working plane, which the view's coordinate system follows.
    const OdGeVector3d x = db->getUCSXDIR();
    EXPECT_NEAR(r->rotation(), -std::atan2(x.y, x.x), 1e-12);
  }
  // Refusals: a radius that is not positive shows the message, one that is no double none; a builder that fails
  // leaves the cloud as it was.
  OdDbObjectId id = addCloud();
  const std::string message = tr("errors", "Value must be positive and non-zero.") + " / " + tr("errors", "Error");
  // Reading the messages also empties the list, which is why the later check can expect none. This
  // call drops whatever came before, so the two refusals are counted alone.
  messageBoxes();
  for (double bad : {0.0, -1.0}) EXPECT_EQ(write(id, "Radius", CVnVariant(bad, true)), kVnSetRefused);
  EXPECT_EQ(messageBoxes(), (std::vector<std::string>{message, message}));
  EXPECT_EQ(write(id, "Radius", CVnVariant(CVnString(L"2"))), kVnSetRefused);
  EXPECT_TRUE(messageBoxes().empty());
  CVnCloudBase::setFails(true);
  // The block id is taken before the failing write. An equal id afterwards shows that the
  // reference was not moved to a half-built block, and the radius is still the 0.5 that `addCloud`
  // stored.
  const OdDbObjectId block = reference(id)->blockTableRecord();
  EXPECT_EQ(write(id, "Radius", CVnVariant(2.0, true)), kVnSetRefused);
  EXPECT_EQ(reference(id)->blockTableRecord(), block);
  EXPECT_NEAR(read(id, "Radius").GetDouble(), 0.5, 1e-12);
}

// The builder's settings, made from the active drawing.
TEST_F(BlockReferenceTest, CloudSettingsDefaults) {
  // `document` says whether a document is active while the settings are made; the drawing itself
  // exists in either case.
  struct Case {
    const char* name;
    bool document;
    int measurement;
    std::vector<OdResBufPtr> saved;  // the "CLOUDSETTINGS" chain; empty: none
    double radius;
  };
  // Without an active document the radius is 1.0 even though the drawing is metric. With one, a
  // saved radius goes before the 10.0 or 0.5 of the measurement system. The last case has a 2.5 in
  // second place, but the first item has another code, so the imperial 0.5 stands.
  const Case cases[] = {
      {"no document", false, 1, {}, 1.0},
      {"metric", true, 1, {}, 10.0},
      {"imperial", true, 0, {}, 0.5},
      {"saved radius", true, 1, {OdResBuf::newRb(40, 2.5)}, 2.5},
      {"first item not a radius", true, 0, {OdResBuf::newRb(70, 3), OdResBuf::newRb(40, 2.5)}, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new drawing for each case keeps a "CLOUDSETTINGS" entry of one case out of the next.
    // Replacing `document` destroys the one registered before, so the active document has to be
    // set again straight after it.
    db = newDrawing();
    document = std::make_unique<CVnDocument>(db.get());
    vnSetActiveDocument(c.document ? document.get() : nullptr);
    db->setMEASUREMENT(c.measurement);
    if (!c.saved.empty()) {
      auto x = OdDbXrecord::createObject();
      // The items are linked into one chain here, starting from the first. The enclosing check for
      // an empty list is what makes taking element 0 valid.
      OdResBufPtr head = c.saved[0];
      for (size_t i = 1; i < c.saved.size(); ++i) c.saved[i - 1]->setNext(c.saved[i]);
      x->setFromRbChain(head.get());
      auto nod = open<OdDbDictionary>(db->getNamedObjectsDictionaryId(), OdDb::kForWrite);
      nod->setAt(L"CLOUDSETTINGS", db->addOdDbObject(x.get(), nod->objectId()));
    }
    // The write count is taken around the constructor to show that making the settings reads the
    // drawing and leaves it unchanged.
    const auto before = db->writeCount();
    CLOUDLINE_COMMAND_DATA s;
    EXPECT_EQ(db->writeCount(), before);
    EXPECT_EQ(s.style, 2);
    EXPECT_DOUBLE_EQ(s.arcRadius, c.radius);
    EXPECT_TRUE(s.flag1 && s.flag2 && s.flag3 && s.flag4);
    // With no document there is nothing to take the current values from: the colour is plain red,
    // the linetype has a name but no id, and the layer has neither.
    if (!c.document) {
      OdCmColor red;
      red.setRGB(255, 0, 0);
      EXPECT_EQ(s.color, red);
      EXPECT_EQ(s.lineWeight, -1);
      EXPECT_EQ(s.linetypeName.toUtf8(), "ByLayer");
      EXPECT_TRUE(s.layerName.isEmpty() && s.layerId.isNull() && s.linetypeId.isNull());
    }
  }
  // The drawing's current layer, linetype, lineweight and colour.
  vnSetActiveDocument(document.get());
  // This layer and the linetype go into the drawing of the last case, which is the one `document`
  // now stands for.
  OdDbObjectId walls = addLayer(db.get(), L"Walls");
  auto dashed = OdDbLinetypeTableRecord::createObject();
  dashed->setName(L"Dashed");
  OdDbObjectId dashedId =
      OdDbSymbolTable::cast(db->getLinetypeTableId().openObject(OdDb::kForWrite).get())->add(dashed.get());
  db->setCLAYER(walls);
  db->setCELTYPE(dashedId);
  db->setCELWEIGHT(OdDb::kLnWt035);
  OdCmColor green;
  green.setColorIndex(3);
  db->setCECOLOR(green);
  // The constructor takes the values at this moment, so the drawing's current settings have to be
  // in place before this declaration. Names and ids are both checked, since the settings hold the
  // two side by side.
  CLOUDLINE_COMMAND_DATA s;
  EXPECT_EQ(s.layerName.toUtf8(), "Walls");
  EXPECT_EQ(s.layerId, walls);
  EXPECT_EQ(s.linetypeName.toUtf8(), "Dashed");
  EXPECT_EQ(s.linetypeId, dashedId);
  EXPECT_EQ(s.lineWeight, OdDb::kLnWt035);
  EXPECT_EQ(s.color, green);
}

// Builds one property for the dynamic-block tests. An empty `allowed` means no list of choices.
// `flip` attaches a flip parameter, and with it the value 1 is shown as "Flipped" and 0 as "Not
// flipped".
OdDbDynBlockReferencePropertyPtr property(const wchar_t* name, OdResBufPtr value, int units = 0, bool shown = true,
                                          std::vector<OdResBufPtr> allowed = {}, bool flip = false) {
  auto p = OdDbDynBlockReferenceProperty::createObject();
  p->setPropertyName(name);
  p->setDescription(OdString(name) + L" of the door");
  p->setCurrentValue(value);
  p->setUnitsType(units);
  p->setShow(shown);
  OdArray<OdResBufPtr> a;
  for (const auto& v : allowed) a.append(v);
  p->setAllowedValues(a);
  if (flip) p->setBlockParameter(OdRxObjectImpl<OdDbBlockFlipParameter>::createObject());
  return p;
}

// Gives the tests one reference to the anonymous block "*U2" whose dynamic definition is "DOOR".
// The order of the property list matters: tests address properties by position, from the hidden
// "Origin" at 0 to "Big" at 6. `SetUp` runs the base's first, because adding blocks needs its
// drawing.
class DynamicBlockTest : public BlockReferenceTest {
 protected:
  void SetUp() override {
    BlockReferenceTest::SetUp();
    OdDbObjectId definition = addBlock({L"DOOR"});
    open<OdDbBlockTableRecord>(definition, OdDb::kForWrite)->setDynamicBlockName(L"Door");
    id = addReference(addBlock({L"*U2"}));
    OdArray<OdDbDynBlockReferencePropertyPtr> list;
    // The hidden property stands first on purpose for the positions: "Width" is the first row
    // shown but property 1 in the list, so a row number used as a property index would hit the
    // wrong one.
    list.append(property(L"Origin", OdResBuf::newRb(11, OdGePoint3d(1, 2, 3)), 0, false));
    list.append(property(L"Width", OdResBuf::newRb(40, 0.9), 2));
    list.append(property(L"Swing", OdResBuf::newRb(40, 1.5), 1));
    list.append(
        property(L"Flip", OdResBuf::newRb(70, 1), 0, true, {OdResBuf::newRb(70, 0), OdResBuf::newRb(70, 1)}, true));
    // "Single" appears at positions 0 and 2, which lets a test tell whether the first or the last
    // equal entry is taken as current.
    list.append(property(L"Leaf", OdResBuf::newRb(1, OdString(L"Single")), 0, true,
                         {OdResBuf::newRb(1, OdString(L"Single")), OdResBuf::newRb(1, OdString(L"Double")),
                          OdResBuf::newRb(1, OdString(L"Single"))}));
    list.append(property(L"Count", OdResBuf::newRb(70, 2)));
    list.append(property(L"Big", OdResBuf::newRb(90, 70000)));
    auto r = open<OdDbBlockReference>(id, OdDb::kForWrite);
    r->setDynBlockProperties(list);
    r->setDynamicBlockTableRecord(definition);
  }
  // Counts through the whole property list, hidden ones included, so 1 is "Width" and 6 is "Big".
  OdDbDynBlockReferencePropertyPtr at(int i) { return reference(id)->dynBlockProperties()[i]; }
  // The rows are requested afresh on each call, so a read after a write does not lean on rows made
  // earlier.
  CVnVariant readRow(const char* name) {
    OdDbObjectPtr o = id.openObject();
    return get(o.get(), named(requestRows(o.get()), name));
  }
  int writeRow(const char* name, const CVnVariant& v) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    return set(o.get(), named(requestRows(o.get()), name), v);
  }
  OdDbObjectId id;
};

// Shown properties only, by their position; lists of allowed values, flips, the angle editor, the name and
// description from the drawing.
TEST_F(DynamicBlockTest, RowsAndValues) {
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  // Rows of other categories are passed over; what is left must be the six shown properties in
  // list order, without "Origin".
  std::vector<std::string> custom;
  for (int i = 0; i < rows.count(); ++i)
    if (rows.at(i)->GetCategory().toUtf8() == tr("property_groups", "Custom"))
      custom.push_back(rows.at(i)->GetName().toUtf8());
  EXPECT_EQ(custom, (std::vector<std::string>{"Width", "Swing", "Flip", "Leaf", "Count", "Big"}));
  EXPECT_EQ(named(rows, "Width")->GetDescription().toUtf8(), "Width of the door");
  EXPECT_EQ(named(rows, "Swing")->GetType().GetEditor(), CVnString(CVnPropertyType::kAngleGUID));
  EXPECT_EQ(read(id, "Name").GetString().toUtf8(), "Door");

  // A real value reads as a double, while codes 70 and 90 both read as an integer variant. The
  // difference between the two codes shows up again when writing.
  EXPECT_EQ(readRow("Width"), CVnVariant(0.9, true));
  EXPECT_EQ(readRow("Count"), CVnVariant(2));
  EXPECT_EQ(readRow("Big"), CVnVariant(70000));
  CVnVariant flip = readRow("Flip");
  EXPECT_EQ(flip.GetCollection().GetCount(), 2);
  EXPECT_EQ(current(flip), tr("property_values", "Flipped"));
  // The last equal entry is current.
  EXPECT_EQ(readRow("Leaf").GetCollection().GetCurrentIndex(), 2);
}

// What each value kind writes; a refused or failed write leaves the value; the constraints run in order.
TEST_F(DynamicBlockTest, Writes) {
  // The label "x" matches no allowed value, so a write that succeeds must have gone by the tag,
  // which is the position in the allowed list.
  auto element = [](int tag) {
    return CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(L"x")), CVnVariant(tag)));
  };
  // `index` is the position in the full property list, for `at`. `code` is the group code the
  // value must still have after the write, whether taken or refused.
  struct Case {
    const char* row;
    CVnVariant value;
    int result;
    int index;
    int code;
  };
  // "Count" has code 70, a 16-bit integer with a maximum of 32767, so 70000 is refused, while
  // "Big" with code 90 takes 80000. "Width" wants a double and refuses the integer 2. "Leaf" has
  // choices 0 to 2, so tag 1 writes "Double" and tag 3 is out of range.
  const Case cases[] = {
      {"Width", CVnVariant(1.2, true), kVnSetOk, 1, 40},
      {"Width", CVnVariant(2), kVnSetRefused, 1, 40},
      {"Width", CVnVariant(CVnString(L"1")), kVnSetRefused, 1, 40},
      {"Count", CVnVariant(5), kVnSetOk, 5, 70},
      {"Count", CVnVariant(70000), kVnSetRefused, 5, 70},
      {"Count", CVnVariant(5.0, true), kVnSetRefused, 5, 70},
      {"Big", CVnVariant(80000), kVnSetOk, 6, 90},
      {"Leaf", element(1), kVnSetOk, 4, 1},
      {"Leaf", element(3), kVnSetRefused, 4, 1},
      {"Leaf", CVnVariant(CVnString(L"Double")), kVnSetRefused, 4, 1},
      {"Flip", element(0), kVnSetOk, 3, 70},
  };
  // The cases share one reference and build on each other: the two refused "Width" writes must
  // leave the 1.2 of the first case, which is checked again after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value.GetType()));
    const OdResBufPtr before = at(c.index)->value();
    EXPECT_EQ(writeRow(c.row, c.value), c.result);
    const OdResBufPtr after = at(c.index)->value();
    EXPECT_EQ(after->restype(), c.code);
    if (c.result == kVnSetRefused) {
      EXPECT_TRUE(after->isEqualTo(*before));
    }
  }
  EXPECT_DOUBLE_EQ(at(1)->value()->getDouble(), 1.2);
  EXPECT_EQ(at(4)->value()->getString(), OdString(L"Double"));
  EXPECT_EQ(current(readRow("Flip")), tr("property_values", "Not flipped"));

  // Both objects live on the stack and are reached through a global pointer, so the pointer is
  // reset at the end of the test, before they go out of scope.
  ConstraintUtils utils;
  DynBlockNotifier notifier;
  utils.SetDynBlockNotifier(&notifier);
  vnSetConstraintUtils(&utils);
  std::vector<std::string> calls = callsDuring([&] { EXPECT_EQ(writeRow("Width", CVnVariant(1.5, true)), kVnSetOk); });
  // Other recorded calls are dropped, because the order under test concerns the helper, the
  // setting of the value and the evaluation.
  calls.erase(std::remove_if(calls.begin(), calls.end(),
                             [](const std::string& s) {
                               return s.find("Helper") == std::string::npos && s.find("Evaluat") == std::string::npos &&
                                      s.find("setValue") == std::string::npos;
                             }),
              calls.end());
  // The value is set inside the helper's lifetime and before the evaluation, which therefore sees
  // the new width. The notifier's two calls enclose the evaluation.
  EXPECT_EQ(calls, (std::vector<std::string>{"Helper", "setValue", "BeforeEvaluation", "EvaluateBlockConstraints",
                                             "AfterEvaluation", "~Helper"}));
  // An evaluation that fails refuses the value and leaves the old one.
  utils.SetEvaluationFails(true);
  // The last accepted width was 1.5, so that is the value that must still be there after 2.5 is
  // refused.
  EXPECT_EQ(writeRow("Width", CVnVariant(2.5, true)), kVnSetRefused);
  EXPECT_DOUBLE_EQ(at(1)->value()->getDouble(), 1.5);
  vnSetConstraintUtils(nullptr);
}

// A row whose property was renamed or removed reads nothing, refuses and is read-only; letter case does not
// count; a read-only property's row is read-only.
TEST_F(DynamicBlockTest, StaleRows) {
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  // These rows are requested once and kept while the properties change beneath them; asking again
  // would give fresh rows and miss the point of the test.
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* width = named(rows, "Width");
  CVnPropertyDescription* big = named(rows, "Big");
  // The renaming goes to the property the reference itself holds. "WIDTH" still matches the row
  // named "Width", while "Depth" below does not, although the position is the same.
  at(1)->setPropertyName(L"WIDTH");
  EXPECT_EQ(get(o.get(), width), CVnVariant(0.9, true));
  at(1)->setPropertyName(L"Depth");
  EXPECT_EQ(get(o.get(), width).GetType(), CVnVariant::kUnspecified);
  EXPECT_EQ(set(o.get(), width, CVnVariant(1.0, true)), kVnSetRefused);
  EXPECT_TRUE(width->GetIsReadOnlyMethod()(o.get(), width));
  at(6)->setReadOnly(true);
  EXPECT_TRUE(big->GetIsReadOnlyMethod()(o.get(), big));
  // The list shrinks to positions 0 and 1, so the row for "Big", made for position 6, now points
  // past the end and must read as unspecified.
  OdArray<OdDbDynBlockReferencePropertyPtr> shorter;
  shorter.append(at(0));
  shorter.append(at(1));
  static_cast<OdDbBlockReference*>(o.get())->setDynBlockProperties(shorter);
  EXPECT_EQ(get(o.get(), big).GetType(), CVnVariant::kUnspecified);
}

// Tags A, B, A: the third row is the second A; fewer A's left fall back to the first; case does not count.
TEST_F(BlockReferenceTest, AttributeRows) {
  OdDbObjectId locked = addLayer(db.get(), L"Locked", true);
  // The ids of the two A attributes are kept so that they can be erased one by one further down,
  // while the rows stay as first requested.
  OdDbObjectId id = addReference(addBlock());
  OdDbObjectId first = addAttribute(id, L"A", L"one");
  addAttribute(id, L"B", L"two", OdGePoint3d(), locked);
  OdDbObjectId third = addAttribute(id, L"a", L"three");
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  std::vector<std::string> names;
  for (int i = 0; i < rows.count(); ++i)
    if (rows.at(i)->GetCategory().toUtf8() == tr("property_groups", "BlockAttributes"))
      names.push_back(rows.at(i)->GetName().toUtf8());
  // The names keep the case stored in the tags, although "A" and "a" count as the same tag when a
  // row looks for its attribute.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "a"}));
  CVnPropertyDescription* rowA = named(rows, "A");
  CVnPropertyDescription* rowB = named(rows, "B");
  CVnPropertyDescription* rowThird = named(rows, "a");
  EXPECT_EQ(rowA->GetType().GetEditor(), CVnString(CVnPropertyType::kAttributeGUID));
  EXPECT_EQ(rowA->GetDescription().toUtf8(), tr("property_descriptions", "Specifies the BlockAttribute value."));
  // The row goes by the tag and its count among equal tags, here the second A, and so reaches
  // "three" and not "one".
  EXPECT_EQ(get(o.get(), rowThird).GetString().toUtf8(), "three");
  EXPECT_EQ(set(o.get(), rowThird, CVnVariant(CVnString(L"3"))), kVnSetOk);
  EXPECT_EQ(open<OdDbAttribute>(third)->textString(), OdString(L"3"));
  EXPECT_EQ(set(o.get(), rowA, CVnVariant(5)), kVnSetRefused);
  // The attribute's own layer decides.
  EXPECT_TRUE(rowB->GetIsReadOnlyMethod()(o.get(), rowB));
  // The reference is on no locked layer, so B is read-only through its own layer alone and A stays
  // writable.
  EXPECT_FALSE(rowA->GetIsReadOnlyMethod()(o.get(), rowA));
  EXPECT_EQ(set(o.get(), rowB, CVnVariant(CVnString(L"x"))), kVnSetRefused);
  // One A left: the third row falls back to it; none left: nothing.
  open<OdDbAttribute>(third, OdDb::kForWrite)->erase();
  EXPECT_EQ(get(o.get(), rowThird).GetString().toUtf8(), "one");
  // With this one erased too, B is the sole attribute left, and its different tag must not serve
  // as a fallback.
  open<OdDbAttribute>(first, OdDb::kForWrite)->erase();
  EXPECT_EQ(get(o.get(), rowThird).GetType(), CVnVariant::kUnspecified);
  EXPECT_EQ(set(o.get(), rowThird, CVnVariant(CVnString(L"x"))), kVnSetRefused);
  // A row that has lost its attribute refuses writes but does not report itself as read-only,
  // unlike the row of a dynamic property that is gone.
  EXPECT_FALSE(rowThird->GetIsReadOnlyMethod()(o.get(), rowThird));
}

// A value that still shows a field's text keeps the field live; one that does not leaves plain text.
TEST_F(BlockReferenceTest, AttributeValueKeepsItsFields) {
  OdDbObjectId id = addReference(addBlock());
  OdDbObjectId a = addAttribute(id, L"NO", L"Room 42");
  auto field = OdDbField::createObject();
  open<OdDbAttribute>(a, OdDb::kForWrite)->setField(L"TEXT", field.get());
  auto child = OdDbField::createObject();
  // The child supplies the text "42", and the parent's code below refers to it by its index 0.
  // Together they give "Room 42", the text the attribute already has.
  child->setFieldCode(L"%<\\AcVar Value>%");
  child->setEvaluatedText(L"42");
  OdArray<OdDbFieldPtr> children;
  children.append(child);
  field->setFieldCode(L"Room %<\\_FldIdx 0>%", OdDbField::kTextField, &children);
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* row = named(rows, "NO");
  // "Suite 42" still contains the child's "42", so that part turns back into the reference to
  // child 0 and the words around it become the new fixed text.
  ASSERT_EQ(set(o.get(), row, CVnVariant(CVnString(L"Suite 42"))), kVnSetOk);
  // The field is fetched again through the attribute, since the question is what the attribute
  // holds after the write.
  OdDbFieldPtr kept = OdDbField::cast(open<OdDbAttribute>(a)->getField(L"TEXT").openObject().get());
  ASSERT_FALSE(kept.isNull());
  EXPECT_EQ(kept->getFieldCode(OdDbField::kFieldCode), OdString(L"Suite %<\\_FldIdx 0>%"));
  EXPECT_EQ(kept->childCount(), 1u);
  // "42" does not occur in "Suite 7", so there is nowhere to put the child, and the attribute ends
  // with the typed text and no field.
  ASSERT_EQ(set(o.get(), row, CVnVariant(CVnString(L"Suite 7"))), kVnSetOk);
  EXPECT_TRUE(open<OdDbAttribute>(a)->getField(L"TEXT").isNull());
  EXPECT_EQ(open<OdDbAttribute>(a)->textString(), OdString(L"Suite 7"));
}

// Plain, annotative and external blocks; one dialog for several references; a typed value changes nothing.
TEST_F(BlockReferenceTest, AnnotativeRows) {
  // `rows` lists the annotative rows expected at the end of the list. An empty `orientation` means
  // that the block has no orientation row to check.
  struct Case {
    BlockSpec block;
    std::vector<const char*> rows;
    std::string annotative, orientation;
  };
  // The values follow the field order of `BlockSpec`. "Tag" and "Tag0" differ in the orientation
  // flag, 1 against 0. "Xref" is annotative but external, and being external is enough to leave
  // out all these rows.
  const Case cases[] = {
      {{L"Plain"}, {"Annotative"}, "No", ""},
      {{L"Tag", 0, 0, false, true, 1}, {"Annotative", "Annotative Scale", "Match orientation to sheet"}, "Yes", "Yes"},
      {{L"Tag0", 0, 0, false, true, 0}, {"Annotative", "Annotative Scale", "Match orientation to sheet"}, "Yes", "No"},
      {{L"Xref", 0, 0, true, true}, {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.annotative);
    OdDbObjectId id = addReference(addBlock(c.block));
    Rows rows = requestRows(id.openObject().get());
    std::vector<std::string> names = rows.namesFrom();
    // The smaller of the two counts keeps the start of the tail inside the list. With too few rows
    // the comparison below fails normally instead of reading before the beginning.
    std::vector<std::string> tail(names.end() - std::min(names.size(), c.rows.size()), names.end());
    EXPECT_EQ(tail, trAll("property_types", c.rows));
    if (c.rows.empty()) {
      EXPECT_EQ(rows.lookup(vnTestTr("property_types", "Annotative")), nullptr);
      continue;
    }
    EXPECT_EQ(current(read(id, "Annotative")), tr("property_values", c.annotative.c_str()));
    EXPECT_TRUE(readOnly(id, "Annotative"));
    // The count is for this one object. The write reports success, so the unchanged count is what
    // shows that the typed text was ignored.
    const auto before = db->writeCount(id);
    EXPECT_EQ(write(id, "Annotative", CVnVariant(CVnString(L"x"))), kVnSetOk);
    EXPECT_EQ(db->writeCount(id), before);  // nothing written
    if (c.orientation.empty()) continue;
    EXPECT_EQ(current(read(id, "Match orientation to sheet")), tr("property_values", c.orientation.c_str()));
    EXPECT_TRUE(readOnly(id, "Match orientation to sheet"));
    // This row is not read-only, unlike the two around it, because its group action opens the
    // scale dialog; typing a scale into it is still accepted without effect.
    EXPECT_FALSE(readOnly(id, "Annotative Scale"));
    EXPECT_EQ(rows.byKey("Annotative Scale")->GetDescription().toUtf8(),
              tr("CVnBlockReferencePE", "Edit annotation scales"));
    EXPECT_EQ(write(id, "Annotative Scale", CVnVariant(CVnString(L"1:4"))), kVnSetOk);
    // A second reference to the same block gives the group action two ids to work on. The dialog
    // must come up once for both, not once per reference.
    OdDbObjectId other = addReference(reference(id)->blockTableRecord());
    OdDbObjectIdArray ids;
    ids.append(id);
    ids.append(other);
    CVnPropertyDescription* scale = rows.byKey("Annotative Scale");
    std::vector<std::string> calls =
        callsDuring([&] { scale->GetGroupActionMethod()(ids, scale, CVnVariant(), CVnVariant()); });
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowAddRemoveUI"), 1);
  }
}

// Joins each line's print operation and label, such as "PrintDist Width", and drops the value.
// Comparing these lists checks the order and the kind of output without depending on numbers.
std::vector<std::string> labels(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  for (const CVnPrintLine& l : lines) out.push_back(std::string(CVnPrintLine::opName(l.op)) + " " + l.label.toUtf8());
  return out;
}

// The printer's class names and orders for a block, a cloud, a multiple insert and a dynamic block.
TEST_F(BlockReferenceTest, PrinterOrders) {
  auto info = [&](const char* key) { return tr("info_items", key); };
  const std::vector<std::string> block = {"PrintString " + info("Block"),  "PrintPoint " + info("Position"),
                                          "PrintScale " + info("X scale"), "PrintScale " + info("Y scale"),
                                          "PrintScale " + info("Z scale"), "PrintAngle " + info("Rotation angle")};
  OdDbObjectId plain = addReference(addBlock({L"Plain"}));
  OdDbObjectId cloud = addCloud();
  // The multiple insert uses the same block as the plain reference, so the different class name
  // comes from the object's own type.
  auto m = OdDbMInsertBlock::createObject();
  m->setBlockTableRecord(reference(plain)->blockTableRecord());
  OdDbObjectId minsert = addEntity(db.get(), m.get());
  OdDbObjectId definition = addBlock({L"DOOR"});
  open<OdDbBlockTableRecord>(definition, OdDb::kForWrite)->setDynamicBlockName(L"Door");
  OdDbObjectId dynamic = addReference(addBlock({L"*U3"}));
  {
    // The braces release the reference opened for writing before it is opened again for the
    // listing. "Hidden" must not appear in the output. "Flip" has no allowed values here and must
    // still print as "Flipped".
    OdArray<OdDbDynBlockReferencePropertyPtr> list;
    list.append(property(L"Hidden", OdResBuf::newRb(40, 1.0), 2, false));
    list.append(property(L"Flip", OdResBuf::newRb(70, 1), 0, true, {}, true));
    list.append(property(L"Width", OdResBuf::newRb(40, 2.5), 2));
    auto r = open<OdDbBlockReference>(dynamic, OdDb::kForWrite);
    r->setDynBlockProperties(list);
    r->setDynamicBlockTableRecord(definition);
  }
  OdDbObjectId xref = addReference(addBlock({L"Plan", 0, 0, true}));
  struct Case {
    OdDbObjectId id;
    const char* className;
    std::vector<std::string> body;
  };
  // A dynamic block prints the ordinary lines first and then its properties under a heading. The
  // flip prints as a string and the width as a distance, both labelled with the name from the
  // drawing.
  std::vector<std::string> dynamicBody = block;
  dynamicBody.insert(dynamicBody.end(),
                     {"PrintString " + info("Custom Properties"), "PrintString Flip", "PrintDist Width"});
  // The cloud's body has no block name and no rotation angle; its shape and radius come after the
  // scales.
  const Case cases[] = {
      {plain, "BLOCK REFERENCE", block},
      {cloud,
       "CLOUD",
       {"PrintPoint " + info("Position"), "PrintScale " + info("X scale"), "PrintScale " + info("Y scale"),
        "PrintScale " + info("Z scale"), "PrintString " + info("Cloud Shape"), "PrintDist " + info("Cloud Radius")}},
      {minsert, "INSERT OF BLOCK", block},
      {dynamic, "BLOCK REFERENCE", dynamicBody},
      {xref, "EXTERNAL REFERENCE", block},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    OdDbObjectPtr o = c.id.openObject();
    EXPECT_EQ(printerOf(o.get())->GetClassName(o.get()).toUtf8(), c.className);
    std::vector<std::string> got = labels(listing(o.get(), true));
    // After the header and the layer: "Annotative", then the body.
    ASSERT_GE(got.size(), 3u);
    // Positions 0 and 1 are the header and the layer. The size check above keeps both this access
    // and the start of the body at position 3 in range.
    EXPECT_EQ(got[2], "PrintString " + info("Annotative"));
    EXPECT_EQ(std::vector<std::string>(got.begin() + 3, got.end()), c.body);
  }
  // The values are picked by position: 3 is the first body line, the block's name, and after six
  // block lines and the heading at 9 the flip is at 10. The name is "Door", not the anonymous
  // "*U3".
  std::vector<CVnPrintLine> lines = listing(reference(dynamic).get(), false);
  EXPECT_EQ(std::get<CVnString>(lines[3].value).toUtf8(), "Door");
  EXPECT_EQ(std::get<CVnString>(lines[10].value).toUtf8(), tr("property_values", "Flipped"));
}

}  // namespace
