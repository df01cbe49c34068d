// An attribute selected on its own: the "General" rows and the header of the listing, nothing of its text.
#include "DbAttribute.h"
#include "DbDatabase.h"
#include "TextFixture.h"

namespace {
using namespace vntest;

using Attribute = TextTest;
// Runs both tests once per catalogue setting, on an attribute that addAttribute puts into the
// drawing. One compares its property rows, the other its listing, with what the extension found on
// OdDbEntity's class produces for the same object. The comparison is against live output, so a
// change in the shared rows or header shifts both sides together.
INSTANTIATE_TEST_SUITE_P(Catalogues, Attribute, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// Tag, text and height get values so that rows or listing lines made from them would have
// something to show.
OdDbObjectId addAttribute(OdDbDatabase* db) {
  auto a = OdDbAttribute::createObject();
  a->setTag(L"PART_NO");
  a->setTextString(L"A-113");
  a->setHeight(2.0);
  a->setPosition(OdGePoint3d(1, 2, 3));
  return addEntity(db, a.get());
}

TEST_P(Attribute, OnlyTheGeneralRows) {
  OdDbObjectId id = addAttribute(db.get());
  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->GetClassName(o.get()), tr("entity_types", "BlockAttribute"));
  // The qualified call skips virtual dispatch, so the attribute's answer is held against the base
  // implementation's.
  EXPECT_EQ(pe->HasDynamicProperties(), pe->CVnPropertyPEImpl::HasDynamicProperties());
  // The same rows an entity without an extension of its own shows.
  Rows general;
  CVnPropertiesContainer* c = nullptr;
  OdRxObjectPtr x = OdDbEntity::desc()->getX(CVnPropertyBase::desc());
  auto* entityPE = dynamic_cast<CVnPropertyPEImpl*>(x.get());
  ASSERT_NE(entityPE, nullptr);
  entityPE->GetPropertyNames(o.get(), c, o->isA(), nullptr, false);
  general.container.reset(c);

  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.names(), general.names());
  // The fixed count keeps two empty lists from passing as equal.
  EXPECT_EQ(rows.count(), 8);
  // Nothing dynamic: once built, the flag leaves nothing to add.
  EXPECT_EQ(requestRows(o.get(), nullptr, true).count(), 0);
  for (const char* k : {"Tag", "Prompt", "Value", "Contents", "TextStyle", "Height"})
    for (const auto& n : requestRows(o.get()).names()) EXPECT_NE(n, tr("property_types", k).toUtf8()) << k;
}

TEST_P(Attribute, TheListingIsTheHeader) {
  OdDbObjectId id = addAttribute(db.get());
  OdDbObjectPtr o = id.openObject();
  auto lines = listing(o.get(), false);
  CVnPrintInfoContext header;
  OdRxObjectPtr x = OdDbEntity::desc()->getX(CVnPrintObjectInfoPE::desc());
  auto* base = dynamic_cast<CVnPrintObjectInfoPE*>(x.get());
  ASSERT_NE(base, nullptr);
  base->PrintObjectInfo(o.get(), header);
  // Equal sizes have to be settled first, as the loop indexes both lists with one counter.
  ASSERT_EQ(lines.size(), header.lines().size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].op, header.lines()[i].op) << i;
    EXPECT_EQ(lines[i].label, header.lines()[i].label) << i;
  }
  for (const auto& l : lines) {
    EXPECT_NE(l.label, tr("info_items", "tag"));
    EXPECT_NE(l.label, tr("info_items", "text"));
  }
}

}  // namespace
