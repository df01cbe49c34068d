#pragma once
// Images, underlays and OLE frames as the tests build them, with their definitions filed where the drawing keeps
// them.
#include <limits>
#include <string>
#include <vector>

#include "DbDictionary.h"
#include "DbOle2Frame.h"
#include "DbRasterImage.h"
#include "DbUnderlayReference.h"
#include "VnTestSupport.h"

namespace reftest {

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class References : public vntest::ModuleTest {
 protected:
  // An image of width u and height v at origin; with a definition of the picture when pixels are given.
  OdDbObjectId addImage(const OdGeVector3d& u, const OdGeVector3d& v, const OdGePoint3d& origin = OdGePoint3d(),
                        const OdDbObjectId& def = OdDbObjectId(), bool wipeout = false) {
    OdSmartPtr<OdDbRasterImage> image =
        wipeout ? OdSmartPtr<OdDbRasterImage>(OdDbWipeout::createObject()) : OdDbRasterImage::createObject();
    image->setOrientation(origin, u, v);
    image->setImageDefId(def);
    return vntest::addEntity(db.get(), image.get());
  }
  OdDbObjectId addImageDef(const OdGeVector2d& pixels, const OdGeVector2d& mmPerPixel, int units,
                           const wchar_t* path = L"C:/pictures/photo.png") {
    auto def = OdDbRasterImageDef::createObject();
    def->setSize(pixels);
    def->setResolutionMMPerPixel(mmPerPixel);
    def->setResolutionUnits(units);
    def->setSourceFileName(path);
    return db->addOdDbObject(def.get(), db->getNamedObjectsDictionaryId());
  }
  // A definition of the kind filed in its dictionary under name; loaded with the extents when loaded is true.
  template <class Def>
  OdDbObjectId addDefinition(const wchar_t* dictionary, const wchar_t* name, bool loaded,
                             const OdGePoint2d& min = OdGePoint2d(), const OdGePoint2d& max = OdGePoint2d(10, 5)) {
    auto* nod = static_cast<OdDbDictionary*>(db->getNamedObjectsDictionaryId().objectUnopened());
    OdDbObjectId dictId = nod->getAt(dictionary);
    if (dictId.isNull()) {
      OdDbDictionaryPtr dict = OdDbDictionary::createObject();
      dictId = nod->setAt(dictionary, db->addOdDbObject(dict.get(), nod->objectId()));
    }
    auto def = Def::createObject();
    def->setItemName(L"Item");
    def->setSourceFileName(L"C:/refs/file");
    if (loaded) def->setLoadedExtents(min, max);
    auto* dict = static_cast<OdDbDictionary*>(dictId.objectUnopened());
    return dict->setAt(name, db->addOdDbObject(def.get(), dictId));
  }
  template <class Ref>
  OdDbObjectId addUnderlay(const OdDbObjectId& def, const OdGeScale3d& scale = OdGeScale3d(),
                           const OdGePoint3d& position = OdGePoint3d(), double rotation = 0.0) {
    auto u = Ref::createObject();
    u->setDefinitionId(def);
    u->setScaleFactors(scale);
    u->setPosition(position);
    u->setRotation(rotation);
    return vntest::addEntity(db.get(), u.get());
  }
  // A frame of the four corners upper left, upper right, lower left, lower right.
  OdDbObjectId addFrame(const OdGePoint3d& ul, const OdGePoint3d& ur, const OdGePoint3d& ll, const OdGePoint3d& lr,
                        double scaleWidth = 100.0, double scaleHeight = 100.0) {
    auto f = OdDbOle2Frame::createObject();
    f->setScaleWidth(scaleWidth);
    f->setScaleHeight(scaleHeight);
    f->setPosition(OdRectangle3d{ul, ur, ll, lr});
    return vntest::addEntity(db.get(), f.get());
  }
  template <class T>
  OdSmartPtr<T> open(const OdDbObjectId& id) {
    return T::cast(id.openObject().get());
  }
};

// A list element with this tag, whatever the list holds.
inline CVnVariant element(int tag) {
  return CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(L"?")), CVnVariant(tag)));
}

// Name, category and icon of each row from the "General" rows on.
inline std::vector<std::string> rowSummaries(const vntest::Rows& rows) {
  std::vector<std::string> out;
  for (int i = vntest::kGeneralRows; i < rows.count(); ++i) {
    CVnPropertyDescription* d = rows.at(i);
    out.push_back(d->GetCategory().toUtf8() + " | " + d->GetName().toUtf8() + " | " + d->GetIcon().toUtf8());
  }
  return out;
}

}  // namespace reftest
