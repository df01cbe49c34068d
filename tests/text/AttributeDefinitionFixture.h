#pragma once
// Attribute definitions in a drawing, with the module loaded under no catalogue or under the test catalogue.
#include <string>
#include <vector>

#include "DbAttributeDefinition.h"
#include "DbText.h"
#include "TextFixture.h"

namespace vntest {

class AttributeDefinitionTest : public TextTest {
 protected:
  OdDbObjectId addAttdef(const wchar_t* value = L"Default", double height = 2.0) {
    auto a = OdDbAttributeDefinition::createObject();
    a->setTag(L"PART_NO");
    a->setPrompt(L"Part number?");
    a->setTextString(value);
    a->setHeight(height);
    a->setPosition(OdGePoint3d(10, 20, 5));
    a->setAlignmentPoint(OdGePoint3d(14, 22, 5));
    a->setTextStyle(standard);
    return addEntity(db.get(), a.get());
  }
  // A multiline definition whose text is attached where its modes say.
  OdDbObjectId addMultiline(int h = 1, int v = 2) {
    OdDbObjectId id = addAttdef();
    OdDbAttributeDefinitionPtr a = writable(id);
    a->setHorizontalMode(static_cast<OdDb::TextHorzMode>(h));
    a->setVerticalMode(static_cast<OdDb::TextVertMode>(v));
    a->convertIntoMTextAttributeDefinition(true);
    return id;
  }
  OdDbAttributeDefinitionPtr attdef(const OdDbObjectId& id) {
    return OdDbAttributeDefinition::cast(id.objectUnopened());
  }
  OdDbAttributeDefinitionPtr writable(const OdDbObjectId& id) {
    return OdDbAttributeDefinition::cast(id.openObject(OdDb::kForWrite).get());
  }
  void setModes(const OdDbObjectId& id, int h, int v) {
    OdDbAttributeDefinitionPtr a = writable(id);
    a->setHorizontalMode(static_cast<OdDb::TextHorzMode>(h));
    a->setVerticalMode(static_cast<OdDb::TextVertMode>(v));
  }
  // An entry as the palette hands it over, with any display text.
  static CVnVariant entry(const CVnString& text, int tag) {
    return CVnVariant(CVnVariantCollectionElement(CVnVariant(text), CVnVariant(tag)));
  }
};

}  // namespace vntest
