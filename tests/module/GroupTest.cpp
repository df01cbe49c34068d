// The group's four read-only rows under their own key class.
#include "DbGroup.h"
#include "DbLine.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Checks the four read-only rows of a group, whose extension hangs under its own key class instead
// of the common one. SetUp builds a group named Doors from three lines, appended in the order 2,
// 0, 1, and leaves it closed. Tests open it, fetch the extension through groupPE, collect the rows
// through rowsOf and call their getters on the open group.
class Group : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      auto line = OdDbLine::createObject();
      members.append(addEntity(db.get(), line.get()));
    }
    auto group = OdDbGroup::createObject();
    group->setName(L"Doors");
    // Off, so that the SelectableEntities row has to read "No".
    group->setSelectable(false);
    // Members in an order other than their handles'.
    group->append(members[2]);
    group->append(members[0]);
    group->append(members[1]);
    groupId = db->appendToModelSpace(group.get());
  }
  // extensionOf() looks under the common key and finds nothing for a group, so the key class is
  // looked up by name here. A class without this extension gives null.
  CVnPropertyPEImpl* groupPE(const OdDbObject* o) {
    OdRxObjectPtr x = o->isA()->getX(odrxClassDictionary().getAt(L"CVnGroupPE"));
    return dynamic_cast<CVnPropertyPEImpl*>(x.get());
  }
  // The call creates the container when it is handed a null pointer, and Rows then takes ownership
  // of it. A requested class that the extension does not derive from leaves the container empty.
  Rows rowsOf(OdDbObject* o, const OdRxClass* requested = nullptr) {
    Rows r;
    CVnPropertiesContainer* c = nullptr;
    groupPE(o)->GetPropertyNames(o, c, o->isA(), requested, false);
    r.container.reset(c);
    return r;
  }
  OdDbObjectIdArray members;
  OdDbObjectId groupId;
};

TEST_F(Group, RowsAreReadOnlyAndUntranslated) {
  OdDbObjectPtr o = groupId.openObject();
  EXPECT_EQ(extensionOf(o.get()), nullptr) << "not attached under the common key";
  ASSERT_NE(groupPE(o.get()), nullptr);
  EXPECT_EQ(groupPE(o.get())->GetClassName(o.get()), CVnString(L"Group"));
  Rows rows = rowsOf(o.get());
  EXPECT_EQ(rows.names(), (std::vector<std::string>{"Name", "Description", "SelectableEntities", "AllEntities"}));
  for (int i = 0; i < rows.count(); ++i) {
    CVnPropertyDescription* d = rows.at(i);
    EXPECT_EQ(d->GetCategory(), CVnString(L"General"));
    EXPECT_EQ(d->GetSetMethod(), nullptr);
    EXPECT_TRUE(d->GetIsReadOnlyMethod()(o.get(), d));
    EXPECT_TRUE(d->GetIcon().isEmpty());
    EXPECT_TRUE(d->GetType().GetEditor().isEmpty());
  }
  EXPECT_EQ(rows.at(3)->GetType().GetTypeCode(), CVnVariant::kCollection);
}

TEST_F(Group, Values) {
  OdDbObjectPtr o = groupId.openObject();
  Rows rows = rowsOf(o.get());
  EXPECT_EQ(get(o.get(), rows.at(0)), CVnVariant(CVnString(L"Doors")));
  EXPECT_EQ(get(o.get(), rows.at(1)), CVnVariant(CVnString()));
  EXPECT_EQ(get(o.get(), rows.at(2)), CVnVariant(CVnString(L"No")));
  CVnVariant all = get(o.get(), rows.at(3));
  ASSERT_EQ(all.GetType(), CVnVariant::kCollection);
  CVnVariantCollection list = all.GetCollection();
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  ASSERT_EQ(list.GetCount(), 3);
  // Positions in members in the order SetUp appended them, so a list sorted by handle or by
  // creation would fail.
  const int order[] = {2, 0, 1};
  for (int i = 0; i < 3; ++i) {
    // Each item shows the group's name as its value; the entity can be told apart only by the
    // handle in the tag.
    EXPECT_EQ(list.GetAt(i).GetValue(), CVnVariant(CVnString(L"Doors")));
    EXPECT_EQ(list.GetAt(i).GetTag(), CVnVariant(CVnString(members[order[i]].getHandle().ascii())));
  }
}

TEST_F(Group, AnEmptyGroupAndForeignRequests) {
  auto empty = OdDbGroup::createObject();
  OdDbObjectId id = db->appendToModelSpace(empty.get());
  empty.release();
  OdDbObjectPtr o = id.openObject();
  Rows rows = rowsOf(o.get());
  CVnVariantCollection list = get(o.get(), rows.at(3)).GetCollection();
  EXPECT_EQ(list.GetCount(), 0);
  // The index is 0 even for an empty list, so it must not be used without looking at the count.
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  EXPECT_TRUE(get(o.get(), rows.at(0)).GetType() == CVnVariant::kString);

  // A layer record, or a requested class the group's extension is not, adds nothing.
  OdDbObjectPtr layer = db->getLayerZeroId().openObject();
  CVnPropertiesContainer* c = nullptr;
  groupPE(o.get())->GetPropertyNames(layer.get(), c, layer->isA(), nullptr, false);
  std::unique_ptr<CVnPropertiesContainer> owner(c);
  EXPECT_EQ(c->GetCount(), 0);
  EXPECT_EQ(rowsOf(o.get(), odrxClassDictionary().getAt(L"CVnEntityPE")).count(), 0);
  // Getters on what is not a readable group answer empty.
  EXPECT_TRUE(get(layer.get(), rows.at(0)).IsEmpty());
  // Only the empty group is open at this point. The fixture's group is still closed, which makes
  // it the unreadable case.
  EXPECT_TRUE(get(groupId.objectUnopened(), rows.at(3)).IsEmpty());
}

}  // namespace
