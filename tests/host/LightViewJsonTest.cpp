// Lights and named views in the drawing file: every key loads and saves, and a value the light cannot hold is bad
// input.
#include <gtest/gtest.h>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLight.h"
#include "DbSymbolTable.h"
#include "DbViewTableRecord.h"
#include "DbXrecord.h"
#include "VnHost.h"
#include "VnHostJson.h"

namespace {

// The file goes from text to objects, back to text and round once more. The getters check what
// loading made of the keys, and the comparison at the end checks that what saving writes is read
// back to the same state.
TEST(LightViewJson, EveryKeyLoadsAndSaves) {
  const char* file = R"({
    "records": [
      {"class": "OdDbViewTableRecord", "handle": "30", "name": "Front", "centerPoint": [3, -4], "width": 20,
       "height": 10, "isPaperspaceView": true, "categoryName": "Elevations"},
      {"class": "OdDbXrecord", "handle": "31", "name": "ADSK_XREC_PHOTOMETRICLIGHTINFO",
       "rbChain": [[76, 1], [1, "end"]]}],
    "objects": [
      {"class": "OdDbLight", "handle": "40", "layer": "0", "name": "Lamp", "lightType": 7, "isOn": false,
       "isPlottable": true, "position": [1, 2, 3], "targetLocation": [4, 5, 6], "intensity": 2.5,
       "lightColor": [10, 20, 30],
       "shadowParameters": {"shadowsOn": false, "shadowType": 1, "shadowMapSize": 100, "shadowSoftness": 9},
       "lightAttenuation": {"attenuationType": 2, "useLimits": true, "startLimit": 1.5, "endLimit": 8}},
      {"class": "OdDbLight", "handle": "41", "shadowParameters": {"shadowSoftness": 4}}]})";
  vnhost::Drawing d = vnhost::loadDrawingJson(file);
  OdDbViewTableRecordPtr v(vnhost::findObject(d, "30").openObject());
  ASSERT_FALSE(v.isNull());
  EXPECT_EQ(v->centerPoint(), OdGePoint2d(3, -4));
  EXPECT_EQ(v->width(), 20.0);
  EXPECT_EQ(v->height(), 10.0);
  EXPECT_TRUE(v->isPaperspaceView());
  EXPECT_EQ(v->getCategoryName(), OdString(L"Elevations"));
  // The same record is reached a second way, by name through the view table. Finding it by handle
  // alone would not show that loading filed it under "Front".
  OdDbSymbolTablePtr views(d.db->getViewTableId().openObject());
  EXPECT_EQ(views->getAt(L"Front"), v->objectId());

  OdDbLightPtr l(vnhost::findObject(d, "40").openObject());
  ASSERT_FALSE(l.isNull());
  EXPECT_EQ(l->name(), OdString(L"Lamp"));
  // The cast keeps the comparison on the number itself, so the check does not depend on an
  // enumerator being declared for 7.
  EXPECT_EQ(static_cast<int>(l->lightType()), 7) << "as stored";
  EXPECT_FALSE(l->isOn());
  EXPECT_TRUE(l->isPlottable());
  EXPECT_EQ(l->position(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(l->targetLocation(), OdGePoint3d(4, 5, 6));
  EXPECT_EQ(l->intensity(), 2.5);
  EXPECT_EQ(l->lightColor(), OdCmColor::fromRgb(10, 20, 30));
  const OdGiShadowParameters& s = l->shadowParameters();
  EXPECT_FALSE(s.shadowsOn());
  // The file gives shadowType as the number 1, and attenuationType below as 2. These checks tie
  // the numbers to their enumerators; renumbering an enumerator would change what existing files
  // mean.
  EXPECT_EQ(s.shadowType(), OdGiShadowParameters::kShadowMaps);
  EXPECT_EQ(s.shadowMapSize(), 100);
  EXPECT_EQ(s.shadowSoftness(), 9);
  const OdGiLightAttenuation& a = l->lightAttenuation();
  EXPECT_EQ(a.attenuationType(), OdGiLightAttenuation::kInverseSquare);
  EXPECT_TRUE(a.useLimits());
  EXPECT_EQ(a.startLimit(), 1.5);
  EXPECT_EQ(a.endLimit(), 8.0);
  // Settings left out keep their defaults.
  OdDbLightPtr bare(vnhost::findObject(d, "41").openObject());
  // Light 41 gives one key of the nested object, so loading has to lay that key over the defaults
  // and not replace the whole set. The map size is compared with a default-constructed object, so
  // the check follows the default if it changes.
  EXPECT_EQ(bare->shadowParameters().shadowSoftness(), 4);
  EXPECT_EQ(bare->shadowParameters().shadowMapSize(), OdGiShadowParameters().shadowMapSize());

  auto* nod = static_cast<OdDbDictionary*>(d.db->getNamedObjectsDictionaryId().objectUnopened());
  // The xrecord comes from the records section, and its name is its key in the named-objects
  // dictionary. The cast gives null for an object of another class, so a wrong class fails here
  // too.
  EXPECT_FALSE(OdDbXrecord::cast(nod->getAt(L"ADSK_XREC_PHOTOMETRICLIGHTINFO", OdDb::kForRead).get()).isNull());
  const std::string saved = vnhost::saveDrawingJson(d);
  // The reload is compared with the first save and not with the input text, which leaves out
  // settings and has its own layout.
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
}

TEST(LightViewJson, ValuesTheLightCannotHoldAreBadInput) {
  // The texts are well-formed JSON, so the refusal has to come from the loader's own checks. 70000
  // does not fit 16 bits, and 256 and -1 do not fit an unsigned byte; they must be refused, not
  // wrapped or clamped. An unknown key such as "softness" is refused as well, so a misspelt
  // setting is not silently dropped. The view rows give a coordinate too many, and leave out the
  // name the view table files the record under.
  for (const char* bad : {
           R"({"objects": [{"class": "OdDbLight", "shadowParameters": {"shadowMapSize": 70000}}]})",
           R"({"objects": [{"class": "OdDbLight", "shadowParameters": {"shadowSoftness": 256}}]})",
           R"({"objects": [{"class": "OdDbLight", "shadowParameters": {"shadowSoftness": -1}}]})",
           R"({"objects": [{"class": "OdDbLight", "shadowParameters": {"softness": 3}}]})",
           R"({"objects": [{"class": "OdDbLight", "lightAttenuation": {"startLimit": "near"}}]})",
           R"({"objects": [{"class": "OdDbLight", "lightType": "spot"}]})",
           R"({"objects": [{"class": "OdDbLight", "intensity": "inf"}]})",
           R"({"objects": [{"class": "OdDbLight", "position": [1, 2, "nan"]}]})",
           R"({"records": [{"class": "OdDbViewTableRecord", "name": "V", "centerPoint": [1, 2, 3]}]})",
           R"({"records": [{"class": "OdDbViewTableRecord", "centerPoint": [1, 2]}]})",
       }) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(vnhost::loadDrawingJson(bad), vnhost::BadInput);
  }
}

}  // namespace
