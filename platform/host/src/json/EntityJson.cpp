// The eight common settings of every entity; entities go in "objects", in model space.
#include "DbLayerTableRecord.h"
#include "DbLinetypeTableRecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

OdDbObjectId placeInModelSpace(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  OdDbObjectId id = ctx.db()->appendToModelSpace(object, handle);
  static_cast<OdDbEntity*>(object)->setDatabaseDefaults(ctx.db());
  return id;
}

// The box the extents query answers; left out, the query fails.
FieldBinding geomExtents() {
  FieldBinding f = sequence<OdDbEntity>(
      "geomExtents",
      [](const OdDbEntity& e) {
        OdGeExtents3d x;
        e.getGeomExtents(x);
        return std::vector<OdGePoint3d>{x.minPoint(), x.maxPoint()};
      },
      [](OdDbEntity& e, const std::vector<OdGePoint3d>& corners) {
        e.setGeomExtents(OdGeExtents3d(corners[0], corners[1]));
      },
      Point3dCodec{}, 2);
  f.present = [](const OdRxObject& o) { return static_cast<const OdDbEntity&>(o).hasGeomExtents(); };
  return f;
}

// A file may put an entity on a frozen layer, so setLayer is told to allow hidden layers.
const ClassRegistration kEntity{{
    "OdDbEntity",
    {
        color<OdDbEntity>("color", &OdDbEntity::color, [](OdDbEntity& e, const OdCmColor& c) { return e.setColor(c); }),
        reference<OdDbEntity>(
            "layer", &OdDbEntity::layerId,
            [](OdDbEntity& e, const OdDbObjectId& id) { return e.setLayer(id, true, true); },
            &OdDbLayerTableRecord::desc),
        reference<OdDbEntity>(
            "linetype", &OdDbEntity::linetypeId,
            [](OdDbEntity& e, const OdDbObjectId& id) { return e.setLinetype(id); }, &OdDbLinetypeTableRecord::desc),
        real<OdDbEntity>("linetypeScale", &OdDbEntity::linetypeScale,
                         [](OdDbEntity& e, double s) { return e.setLinetypeScale(s); }),
        text<OdDbEntity>("plotStyleName", &OdDbEntity::plotStyleName,
                         [](OdDbEntity& e, const OdString& s) { return e.setPlotStyleName(s); }),
        lineWeight<OdDbEntity>("lineWeight", &OdDbEntity::lineWeight,
                               [](OdDbEntity& e, OdDb::LineWeight w) { return e.setLineWeight(w); }),
        transparency<OdDbEntity>("transparency", &OdDbEntity::transparency,
                                 [](OdDbEntity& e, const OdCmTransparency& t) { return e.setTransparency(t); }),
        text<OdDbEntity>("hyperlink", &OdDbEntity::hyperlink, &OdDbEntity::setHyperlink),
        geomExtents(),
    },
    Section::kObjects,
    placeInModelSpace,
    /*abstract=*/true,
}};

// Entity classes with no keys of their own.
const ClassRegistration kCamera{{"OdDbCamera", {}}};

}  // namespace
}  // namespace vnhost::json
