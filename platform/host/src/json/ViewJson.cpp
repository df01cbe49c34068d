// Layout viewports, layouts, model view tiles and named coordinate systems, and the header's current viewport and
// layout. A layout is kept in the drawing's "ACAD_LAYOUT" dictionary under its name and goes in "records".
#include "DbDictionary.h"
#include "DbLayerTableRecord.h"
#include "DbLayout.h"
#include "DbUCSTableRecord.h"
#include "DbViewport.h"
#include "DbViewportTableRecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using V = OdDbViewport;
using L = OdDbLayout;
using W = OdDbViewportTableRecord;

// A 2D vector as a point: two numbers.
template <class T, OdGeVector2d (T::*Get)() const, void (T::*Set)(const OdGeVector2d&)>
FieldBinding vector2d(const char* key) {
  // The vector is turned into a point only so that Point2dCodec can be used: an increment of (0.5,
  // 0.25) becomes the point (0.5, 0.25) and is turned back on loading. The accessors are template
  // arguments, so the lambdas need to capture nothing.
  return bind<T>(
      key, [](const T& t) { return OdGePoint2d((t.*Get)().x, (t.*Get)().y); },
      [](T& t, const OdGePoint2d& p) { (t.*Set)(OdGeVector2d(p.x, p.y)); }, Point2dCodec{});
}
// A flag written through two setters, one for each state.
template <class T, bool (T::*Get)() const, void (T::*On)(), void (T::*Off)()>
FieldBinding twoSetters(const char* key) {
  // False is an action too: it calls the second setter, so a state that is already on in the
  // object is switched off. The order of the template arguments matters, since On and Off have the
  // same type and swapping them would still compile.
  return boolean<T>(key, Get, [](T& t, bool on) { on ? (t.*On)() : (t.*Off)(); });
}

// The ids are copied into a standard vector, the form in which setFrozenLayers takes them back.
std::vector<OdDbObjectId> frozenLayers(const V& v) {
  const OdDbObjectIdArray ids = v.frozenLayers();
  return std::vector<OdDbObjectId>(ids.begin(), ids.end());
}
void setFrozenLayers(V& v, const std::vector<OdDbObjectId>& ids) {
  OdDbObjectIdArray list;
  for (const auto& id : ids) list.append(id);
  // Thawing first makes the given list replace the old one. With layer A frozen and a list of only
  // B, B alone ends up frozen; without this call A would stay frozen as well. An empty list thus
  // thaws every layer in the viewport.
  v.thawAllLayersInViewport();
  v.freezeLayersInViewport(list);
}

// The ranges follow the width of the numbers: number takes a signed 16-bit value, snapIsoPair and
// gridMajor an unsigned one. viewHeight and customScale use PositiveCodec where height and width
// are plain reals. Flags with a setter for each state go through twoSetters, and those whose
// setter takes a bool are bound directly. Check which form a new flag has before adding it.
const ClassRegistration kViewport{{
    "OdDbViewport",
    {
        integer<V>("number", &V::number, &V::setNumber, -32768, 32767),
        point3d<V>("centerPoint", &V::centerPoint, &V::setCenterPoint),
        real<V>("height", &V::height, &V::setHeight),
        real<V>("width", &V::width, &V::setWidth),
        bind<V>("viewCenter", &V::viewCenter, &V::setViewCenter, Point2dCodec{}),
        point3d<V>("viewTarget", &V::viewTarget, &V::setViewTarget),
        bind<V>("viewHeight", &V::viewHeight, &V::setViewHeight, PositiveCodec{}),
        twoSetters<V, &V::isOn, &V::setOn, &V::setOff>("isOn"),
        twoSetters<V, &V::isLocked, &V::setLocked, &V::setUnlocked>("isLocked"),
        bind<V>("customScale", &V::customScale, &V::setCustomScale, PositiveCodec{}),
        enumeration<V, V::StandardScaleType>("standardScale", &V::standardScale, &V::setStandardScale, V::kScaleToFit,
                                             V::k100_1),
        enumeration<V, V::ShadePlotType>("shadePlot", &V::shadePlot, &V::setShadePlot, V::kAsDisplayed, V::kRendered),
        boolean<V>("isUcsSavedWithViewport", &V::isUcsSavedWithViewport, &V::setUcsPerViewport),
        text<V>("annotationScale", &V::annotationScaleName, &V::setAnnotationScaleName),
        reference<V>("nonRectClipEntityId", &V::nonRectClipEntityId, &V::setNonRectClipEntityId, &OdDbEntity::desc),
        boolean<V>("isNonRectClipOn", &V::isNonRectClipOn, &V::setNonRectClipOn),
        sequence<V>("frozenLayerList", frozenLayers, setFrozenLayers, RefCodec{&OdDbLayerTableRecord::desc}),
        twoSetters<V, &V::isUcsIconVisible, &V::setUcsIconVisible, &V::setUcsIconInvisible>("isUcsIconVisible"),
        boolean<V>("iconEnabled", &V::iconEnabled, &V::setIconEnabled),
        boolean<V>("iconAtOrigin", &V::iconAtOrigin, &V::setIconAtOrigin),
        reference<V>("ucsName", &V::ucsName, &V::setUcsName, &OdDbUCSTableRecord::desc),
        twoSetters<V, &V::isSnapOn, &V::setSnapOn, &V::setSnapOff>("isSnapOn"),
        twoSetters<V, &V::isSnapIsometric, &V::setSnapIsometric, &V::setSnapStandard>("isSnapIsometric"),
        real<V>("snapAngle", &V::snapAngle, &V::setSnapAngle),
        bind<V>("snapBasePoint", &V::snapBasePoint, &V::setSnapBasePoint, Point2dCodec{}),
        vector2d<V, &V::snapIncrement, &V::setSnapIncrement>("snapIncrement"),
        integer<V>("snapIsoPair", &V::snapIsoPair, &V::setSnapIsoPair, 0, 65535),
        twoSetters<V, &V::isGridOn, &V::setGridOn, &V::setGridOff>("isGridOn"),
        boolean<V>("isGridAdaptive", &V::isGridAdaptive, &V::setGridAdaptive),
        boolean<V>("isGridBoundToLimits", &V::isGridBoundToLimits, &V::setGridBoundToLimits),
        boolean<V>("isGridFollow", &V::isGridFollow, &V::setGridFollow),
        vector2d<V, &V::gridIncrement, &V::setGridIncrement>("gridIncrement"),
        integer<V>("gridMajor", &V::gridMajor, &V::setGridMajor, 0, 65535),
    },
}};

// The entry's name is read from the layout itself, unlike the underlay definitions, which use
// takeDictionaryName. The name must therefore be set before this runs, which is why its key in
// kLayout has the stage kIdentity and not the default one.
OdDbObjectId placeLayout(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  return placeInDictionary(object, handle, ctx, ctx.db()->getLayoutDictionaryId(),
                           static_cast<L*>(object)->getLayoutName(), "layout");
}

// Viewports are objects, loaded after the records: the layout's references resolve late.
const ClassRegistration kLayout{{
    "OdDbLayout",
    {
        text<L>("name", &L::getLayoutName, &L::setLayoutName, Stage::kIdentity),
        bind<L>("overallVportId", &L::overallVportId, &L::setOverallVportId, RefCodec{&OdDbViewport::desc},
                Stage::kLate),
        bind<L>("activeViewportId", &L::activeViewportId, &L::setActiveViewportId, RefCodec{&OdDbViewport::desc},
                Stage::kLate),
        text<L>("currentStyleSheet", &L::getCurrentStyleSheet, &L::setCurrentStyleSheet),
        boolean<L>("showPlotStyles", &L::showPlotStyles, &L::setShowPlotStyles),
    },
    Section::kRecords,
    placeLayout,
}};

// Registered without keys of its own. Layout viewports and model view tiles refer to this class
// through their ucsName keys.
const ClassRegistration kUcs{{"OdDbUCSTableRecord", {}}};

// Some keys share a name with those of a layout viewport but not the form: centerPoint is two
// numbers here and three there. The ucsName key is written through setUcs, as this class has a
// different setter for it.
const ClassRegistration kTile{{
    "OdDbViewportTableRecord",
    {
        bind<W>("centerPoint", &W::centerPoint, &W::setCenterPoint, Point2dCodec{}),
        point3d<W>("target", &W::target, &W::setTarget),
        real<W>("height", &W::height, &W::setHeight),
        real<W>("width", &W::width, &W::setWidth),
        boolean<W>("iconEnabled", &W::iconEnabled, &W::setIconEnabled),
        boolean<W>("iconAtOrigin", &W::iconAtOrigin, &W::setIconAtOrigin),
        boolean<W>("isUcsSavedWithViewport", &W::isUcsSavedWithViewport, &W::setUcsPerViewport),
        reference<W>("ucsName", &W::ucsName, &W::setUcs, &OdDbUCSTableRecord::desc),
    },
}};

Json saveCurrentLayout(const OdRxObject& o, SaveContext&) {
  // The layout is opened for reading only, and the smart pointer keeps it open until its name has
  // been taken.
  OdDbObjectPtr layout = static_cast<const OdDbDatabase&>(o).currentLayoutId().openObject(OdDb::kForRead);
  // If the opened object is not a layout, the name "Model" is written, so the key holds a string
  // in either case.
  return L::cast(layout.get()).isNull() ? Json("Model") : Json(L::cast(layout.get())->getLayoutName().toUtf8());
}
void loadCurrentLayout(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& db = static_cast<OdDbDatabase&>(o);
  // The codec checks and converts the value first, so the lookup gets a proper name.
  const OdString name = StringCodec().load(j, ctx);
  // The layout is found by name and not by handle, so it has to be in the drawing by now. That is
  // the reason for the stage kLate on the ctab key: layouts are records, and placeLayout must have
  // entered them first.
  const OdDbObjectId id = db.findLayoutNamed(name);
  // An unknown name is reported before the setter is reached, with the name in quotes, as in
  // "Plan" names no layout of the drawing.
  if (id.isNull()) ctx.fail("\"" + name.toUtf8() + "\" names no layout of the drawing");
  applySetter(ctx, [&] { db.setCurrentLayout(id); });
}

// These keys belong to the database itself, so their functions take OdDbDatabase as the object.
// The range of cvport is the same signed 16-bit one as that of a viewport's number. ctab has
// separate save and load functions because the database holds the current layout as an id while
// the key holds its name.
const HeaderRegistration kHeader{{
    integer<OdDbDatabase>("cvport", &OdDbDatabase::getCVPORT, &OdDbDatabase::setCVPORT, -32768, 32767),
    FieldBinding{"ctab", Stage::kLate, saveCurrentLayout, loadCurrentLayout},
}};

}  // namespace
}  // namespace vnhost::json
