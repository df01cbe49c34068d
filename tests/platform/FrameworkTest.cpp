// The property framework: what containers keep, own and remove, and the root of the extension chain.
#include <memory>

#include "PlatformTestUtil.h"
#include "VnPropertyFramework.h"

namespace {

// A description that tells when it is destroyed.
class TrackedDescription : public CVnPropertyDescriptionImpl {
 public:
  // The counter is kept by address and written at destruction, so it has to outlive the
  // description.
  TrackedDescription(const wchar_t* category, const wchar_t* name, int* deaths) : m_deaths(deaths) {
    SetCategory(category);
    SetName(name);
  }
  // Counts any destruction, whether the container deletes the object or it simply goes out of
  // scope.
  ~TrackedDescription() override { ++*m_deaths; }

 private:
  int* m_deaths;
};

// Three static descriptions, as an extension class keeps them, and a container.
class PropertiesContainerTest : public ::testing::Test {
 protected:
  // Declared first so they outlive the descriptions that count into them.
  int staticDeaths = 0;
  int dynamicDeaths = 0;
  // These are members of the fixture and not heap objects, so a container that deleted one would
  // corrupt memory. The death counter turns such a mistake into a readable failure.
  TrackedDescription color{L"General", L"Color", &staticDeaths};
  TrackedDescription layer{L"General", L"Layer", &staticDeaths};
  TrackedDescription start{L"Geometry", L"Start X", &staticDeaths};
  VnDescriptionArray statics{&color, &layer, &start};
  // Declared last and therefore destroyed first, while the descriptions it points to still exist.
  // The pointer lets a test destroy or replace the container half way.
  std::unique_ptr<CVnPropertiesContainerImpl> container = std::make_unique<CVnPropertiesContainerImpl>();

  // The result is a bare heap object that must go to AddDynamic, which takes over its ownership;
  // otherwise it leaks.
  TrackedDescription* dynamic(const wchar_t* category, const wchar_t* name) {
    return new TrackedDescription(category, name, &dynamicDeaths);
  }
};

TEST_F(PropertiesContainerTest, AddKeepsTheVeryDescriptionsGiven) {
  container->Add(statics);
  ASSERT_EQ(container->GetCount(), 3);
  // Comparing addresses shows that the container stores the pointers in the order given and makes
  // no copies.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(container->GetAt(i), statics[static_cast<unsigned>(i)]);

  // A change to a description shows through the container.
  layer.SetName(L"Renamed");
  // Names are compared at the time of the lookup, so the new name is found and the old one no
  // longer is.
  EXPECT_EQ(container->GetByName(L"Renamed"), &layer);
  EXPECT_EQ(container->GetByName(L"Layer"), nullptr);
  EXPECT_EQ(container->GetAt(1)->GetName(), CVnString(L"Renamed"));
}

TEST_F(PropertiesContainerTest, DestroyingTheContainerDeletesOnlyDynamicDescriptions) {
  container->Add(statics);
  container->AddDynamic(dynamic(L"Misc", L"Extra 1"));
  container->AddDynamic(dynamic(L"Misc", L"Extra 2"));
  // A null description is ignored: the count is 3 static and 2 dynamic, without a sixth entry.
  container->AddDynamic(nullptr);
  EXPECT_EQ(container->GetCount(), 5);
  container.reset();
  EXPECT_EQ(dynamicDeaths, 2);
  EXPECT_EQ(staticDeaths, 0);
  EXPECT_EQ(color.GetName(), CVnString(L"Color"));
}

// Three descriptions are called "Color", in the categories General, Text and Misc. The one added
// first wins whatever its category. Case matters, and a name that is not found gives null rather
// than an error.
TEST_F(PropertiesContainerTest, GetByNameAnswersTheFirstMatch) {
  TrackedDescription otherColor{L"Text", L"Color", &staticDeaths};
  container->Add(statics);
  container->Add(VnDescriptionArray{&otherColor});
  TrackedDescription* extra = dynamic(L"Misc", L"Color");
  container->AddDynamic(extra);
  struct Case {
    const wchar_t* name;
    const CVnPropertyDescription* expected;
  } cases[] = {
      {L"Color", &color}, {L"Start X", &start}, {L"color", nullptr}, {L"Missing", nullptr}, {L"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CVnString(c.name).toUtf8());
    EXPECT_EQ(container->GetByName(c.name), c.expected);
  }
  // Valid indices run from 0 to count - 1. Unlike a failed name lookup, an index just outside
  // either end throws.
  EXPECT_THROW(container->GetAt(container->GetCount()), OdError_InvalidIndex);
  EXPECT_THROW(container->GetAt(-1), OdError_InvalidIndex);
}

// Every row starts with Color, Layer, Start X, Color, Color, Layer, the last three being dynamic
// ones in Misc. Category and name must both match, case included, and all matches go. Removing
// Misc/Color takes out two entries and deletes both, while General/Color takes out the static one
// and deletes nothing.
TEST_F(PropertiesContainerTest, RemoveTakesOutJustTheMatchingCategoryAndName) {
  struct Case {
    const wchar_t* category;
    const wchar_t* name;
    int removed;
    // The names that remain, in order; removal must not reshuffle the others.
    std::vector<std::string> left;
    int dynamicDeleted;
  } cases[] = {
      {L"General", L"Color", 1, {"Layer", "Start X", "Color", "Color", "Layer"}, 0},
      {L"Misc", L"Color", 2, {"Color", "Layer", "Start X", "Layer"}, 2},
      {L"Misc", L"Layer", 1, {"Color", "Layer", "Start X", "Color", "Color"}, 1},
      {L"General", L"Start X", 0, {"Color", "Layer", "Start X", "Color", "Color", "Layer"}, 0},
      {L"general", L"Color", 0, {"Color", "Layer", "Start X", "Color", "Color", "Layer"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CVnString(c.category).toUtf8() + "/" + CVnString(c.name).toUtf8());
    container = std::make_unique<CVnPropertiesContainerImpl>();
    // Reset after the container is replaced, because destroying the previous row's container
    // deletes its remaining dynamic descriptions and counts them.
    dynamicDeaths = 0;
    container->Add(statics);
    container->AddDynamic(dynamic(L"Misc", L"Color"));
    container->AddDynamic(dynamic(L"Misc", L"Color"));
    container->AddDynamic(dynamic(L"Misc", L"Layer"));

    EXPECT_EQ(container->Remove(c.category, c.name), c.removed);
    std::vector<std::string> left;
    for (int i = 0; i < container->GetCount(); ++i) left.push_back(container->GetAt(i)->GetName().toUtf8());
    EXPECT_EQ(left, c.left);
    // Checked while the container is still alive, so these deaths come from Remove and not from
    // its destructor.
    EXPECT_EQ(dynamicDeaths, c.dynamicDeleted);
    EXPECT_EQ(staticDeaths, 0);
  }
}

TEST_F(PropertiesContainerTest, ClearEmptiesAndDeletesOnlyDynamicDescriptions) {
  container->Add(statics);
  container->AddDynamic(dynamic(L"Misc", L"Extra"));
  container->Clear();
  EXPECT_EQ(container->GetCount(), 0);
  EXPECT_EQ(container->GetByName(L"Color"), nullptr);
  EXPECT_EQ(dynamicDeaths, 1);
  EXPECT_EQ(staticDeaths, 0);

  // Usable again, and nothing is deleted twice.
  container->Add(statics);
  EXPECT_EQ(container->GetCount(), 3);
  // Clear has already deleted the dynamic description and forgotten it, so the destructor must
  // leave the count at 1.
  container.reset();
  EXPECT_EQ(dynamicDeaths, 1);
  EXPECT_EQ(staticDeaths, 0);
}

TEST(PropertyPEImplTest, GetPropertyNamesMakesAContainerOnlyWhenThereIsNone) {
  OdStaticRxObject<CVnPropertyPEImpl> pe;
  CVnPropertiesContainer* c = nullptr;
  // The container pointer is passed by reference: coming in as null, it leaves pointing to a new,
  // empty container that the caller has to delete.
  pe.GetPropertyNames(nullptr, c, nullptr, nullptr, false);
  ASSERT_NE(c, nullptr);
  std::unique_ptr<CVnPropertiesContainer> owner(c);
  EXPECT_EQ(c->GetCount(), 0);
  EXPECT_NE(dynamic_cast<CVnPropertiesContainerImpl*>(c), nullptr);

  CVnPropertyDescriptionImpl d;
  d.SetName(L"Kept");
  c->Add(VnDescriptionArray{&d});
  CVnPropertiesContainer* before = c;
  // With a container present the call must neither replace it nor empty it, so that several
  // extensions in a chain can add to the same one.
  pe.GetPropertyNames(nullptr, c, nullptr, nullptr, true);
  EXPECT_EQ(c, before);
  EXPECT_EQ(c->GetByName(L"Kept"), &d);
}

}  // namespace
