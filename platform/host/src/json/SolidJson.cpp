// 3D solids, surfaces, regions and bodies. A solid's recorded primitive nests under "shape": its kind word, the
// common keys and the keys of its kind, its status last (a status other than 0 makes its setters refuse).
#include "DbCurve.h"
#include "DbRegion.h"
#include "DbSurface.h"
#include "JsonBinding.h"
#include "Vn3dSolidShape.h"

namespace vnhost::json {
namespace {

using ShapePtr = OdSmartPtr<CVn3dSolidShape>;

// One key of a kind: saved from the shape, loaded into it.
struct ShapeKey {
  const char* key;
  // The functions take the base class so that keys of different kinds fit in one vector; each
  // casts down to its own kind inside.
  std::function<Json(const CVn3dSolidShape&, SaveContext&)> save;
  std::function<void(CVn3dSolidShape&, const Json&, LoadContext&)> load;
  // Loaded after the kind's other keys: a value that must agree with them.
  bool last = false;
  // As load, from the packed form; false, with the shape untouched, for a value it leaves to load.
  std::function<bool(CVn3dSolidShape&, std::string_view, LoadContext&)> loadPacked{};
};
// Wraps a typed getter, setter and codec as a key on the base shape. The casts to K are unchecked,
// so a key may stand only under a kind whose class is K or derives from it. Calling through
// std::invoke lets the accessors be member pointers or lambdas, as with the cone's radii, whose
// setters take a second argument.
template <class K, class Codec, class G, class S>
ShapeKey shapeKey(const char* key, G get, S set, Codec codec = Codec{}) {
  ShapeKey k{key,
             [get, codec](const CVn3dSolidShape& s, SaveContext& ctx) {
               return codec.save(std::invoke(get, static_cast<const K&>(s)), ctx);
             },
             [set, codec](CVn3dSolidShape& s, const Json& j, LoadContext& ctx) {
               std::invoke(set, static_cast<K&>(s), codec.load(j, ctx));
             }};
  // A codec without a packed reader leaves loadPacked empty. loadShapePacked tests for that and
  // hands the whole shape over to loadShape.
  if constexpr (ReadsPacked<Codec>::value)
    k.loadPacked = [set, codec](CVn3dSolidShape& s, std::string_view p, LoadContext& ctx) {
      // The value is decoded in full before the setter runs, which keeps the promise that false
      // means an untouched shape.
      CodecValue<Codec> value{};
      if (!codec.fromPacked(p, value, ctx)) return false;
      std::invoke(set, static_cast<K&>(s), value);
      return true;
    };
  return k;
}
template <class K, class G, class S>
ShapeKey shapeReal(const char* key, G get, S set) {
  return shapeKey<K, DoubleCodec>(key, get, set);
}

using SO = OdDbSweepOptions;
using LO = OdDbLoftOptions;
// The normal option as stored, also outside the named options.
int normalOf(const LO& o) {
  return static_cast<int>(o.normal());
}
void setNormalOf(LO& o, int n) {
  o.setNormal(static_cast<LO::NormalOption>(n));
}

// A cylinder is elliptical when its two radii differ: a file that says so must agree with them.
ShapeKey ellipticalKey() {
  // The key has no setter: loading only compares. With radii 2 and 3, true passes and false fails;
  // with 2 and 2 it is the other way round. It is marked last because the comparison means nothing
  // until both radii are in place.
  return {"isElliptical",
          [](const CVn3dSolidShape& s, SaveContext& ctx) {
            return BoolCodec{}.save(static_cast<const CVnCylinder&>(s).IsElliptical(), ctx);
          },
          [](CVn3dSolidShape& s, const Json& j, LoadContext& ctx) {
            const auto& c = static_cast<const CVnCylinder&>(s);
            const bool said = BoolCodec{}.load(j, ctx);
            if (said == c.IsElliptical()) return;
            ctx.fail(std::string(said ? "true" : "false") + " disagrees with the radii: firstRadius " +
                     doubleToJson(c.GetFirstRadius()).dump() + " and secondRadius " +
                     doubleToJson(c.GetSecondRadius()).dump() + (said ? " are equal" : " differ") +
                     ", and a cylinder is elliptical when its two radii differ");
          },
          true,
          // A value that agrees; the load says what is wrong with any other.
          [](CVn3dSolidShape& s, std::string_view p, LoadContext&) {
            // False stands both for a value that is no boolean and for one that disagrees. Either
            // way the shape is loaded again from JSON, where the message is made.
            bool said = false;
            return packedBool(p, said) && said == static_cast<const CVnCylinder&>(s).IsElliptical();
          }};
}

// Ties a kind word in the file to a class and its keys. The class is held as the desc function and
// asked for at each lookup, so building the table calls none of them.
struct ShapeKind {
  const char* word;
  OdRxClass* (*cls)();
  std::vector<ShapeKey> keys;
};
using Cyl = CVnCylinder;
using Cone = CVnCone;
using Ext = CVnExtrusion;
using Loft = CVnLoft;
using Pyr = CVnPyramid;
using Rev = CVnRevolve;
using Swp = CVnSweep;
// The table is built on the first call and not changed afterwards, so the pointers to kinds and
// keys taken by the functions below stay valid. The word must be unique, as the load finds the
// class by it, and so must the class, as the save finds the word by it. To add a kind, add an
// entry here; saving and both ways of loading pick it up.
const std::vector<ShapeKind>& kinds() {
  static const std::vector<ShapeKind> table = {
      {"box",
       CVnBox::desc,
       {shapeReal<CVnBox>("length", &CVnBox::GetLength, &CVnBox::SetLength),
        shapeReal<CVnBox>("width", &CVnBox::GetWidth, &CVnBox::SetWidth),
        shapeReal<CVnBox>("height", &CVnBox::GetHeight, &CVnBox::SetHeight)}},
      {"cylinder",
       Cyl::desc,
       {shapeReal<Cyl>("radius", &Cyl::GetRadius, &Cyl::SetRadius),
        shapeReal<Cyl>("firstRadius", &Cyl::GetFirstRadius, &Cyl::SetFirstRadius),
        shapeReal<Cyl>("secondRadius", &Cyl::GetSecondRadius, &Cyl::SetSecondRadius), ellipticalKey(),
        shapeReal<Cyl>("height", &Cyl::GetHeight, &Cyl::SetHeight)}},
      {"cone",
       Cone::desc,
       {shapeReal<Cone>("baseRadius", &Cone::GetBaseRadius, [](Cone& c, double v) { c.SetBaseRadius(v, false); }),
        shapeReal<Cone>("baseSecondRadius", &Cone::GetBaseSecondRadius, &Cone::SetBaseSecondRadius),
        shapeReal<Cone>("topRadius", &Cone::GetTopRadius, [](Cone& c, double v) { c.SetTopRadius(v, false); }),
        shapeReal<Cone>("height", &Cone::GetHeight, &Cone::SetHeight)}},
      {"pyramid",
       Pyr::desc,
       {shapeReal<Pyr>("baseRadius", &Pyr::GetBaseRadius, &Pyr::SetBaseRadius),
        shapeReal<Pyr>("topRadius", &Pyr::GetTopRadius, &Pyr::SetTopRadius),
        shapeKey<Pyr, IntCodec>("sides", &Pyr::GetNumberOfSides, &Pyr::SetNumberOfSides),
        shapeReal<Pyr>("height", &Pyr::GetHeight, &Pyr::SetHeight)}},
      {"sphere", CVnSphere::desc, {shapeReal<CVnSphere>("radius", &CVnSphere::GetRadius, &CVnSphere::SetRadius)}},
      {"torus",
       CVnTorus::desc,
       {shapeReal<CVnTorus>("torusRadius", &CVnTorus::GetTorusRadius, &CVnTorus::SetTorusRadius),
        shapeReal<CVnTorus>("tubeRadius", &CVnTorus::GetTubeRadius, &CVnTorus::SetTubeRadius)}},
      {"wedge",
       CVnWedge::desc,
       {shapeReal<CVnWedge>("length", &CVnWedge::GetLength, &CVnWedge::SetLength),
        shapeReal<CVnWedge>("width", &CVnWedge::GetWidth, &CVnWedge::SetWidth),
        shapeReal<CVnWedge>("height", &CVnWedge::GetHeight, &CVnWedge::SetHeight)}},
      {"extrusion",
       Ext::desc,
       {shapeReal<Ext>("height", &Ext::GetHeight, &Ext::SetHeight),
        shapeReal<Ext>("taperAngle", &Ext::GetTaperAngle, &Ext::SetTaperAngle),
        shapeKey<Ext, Vector3dCodec>("direction", &Ext::GetDirection, &Ext::setDirection)}},
      {"revolve",
       Rev::desc,
       {shapeReal<Rev>("revolveAngle", &Rev::GetRevolveAngle, &Rev::SetRevolveAngle),
        shapeKey<Rev, Point3dCodec>("axisPoint", &Rev::GetAxisPoint, &Rev::SetAxisPoint),
        shapeKey<Rev, Vector3dCodec>("axisDirection", &Rev::GetAxisDirection, &Rev::SetAxisDirection,
                                     Vector3dCodec{true})}},
      {"sweep",
       Swp::desc,
       {shapeReal<Swp>("profileRotation", &Swp::GetProfileRotation, &Swp::SetProfileRotation),
        shapeReal<Swp>("twist", &Swp::GetTwist, &Swp::SetTwist),
        shapeReal<Swp>("scale", &Swp::GetScale, &Swp::SetScale),
        shapeKey<Swp, ObjectCodec<SO>>(
            "sweepOptions",
            [](const Swp& w) {
              // The shape hands its options out through a parameter, while the codec wants a
              // value, so the lambda makes one.
              SO o;
              w.GetSweepOptions(o);
              return o;
            },
            &Swp::setSweepOptions, ObjectCodec<SO>{{option<SO, BoolCodec>("bank", &SO::bank, &SO::setBank)}})}},
      {"loft",
       Loft::desc,
       {shapeKey<Loft, IntCodec>("numberOfCrossSections", &Loft::GetNumberOfCrossSections,
                                 &Loft::setNumberOfCrossSections),
        shapeKey<Loft, IntCodec>("numberOfGuideCurves", &Loft::GetNumberOfGuideCurves, &Loft::setNumberOfGuideCurves),
        shapeKey<Loft, RefCodec>("path", &Loft::GetPath, &Loft::setPath, RefCodec{&OdDbCurve::desc}),
        shapeKey<Loft, ObjectCodec<LO>>(
            "loftOptions",
            [](const Loft& l) {
              // Same turn from out parameter to value as for the sweep. The options inside a shape
              // cover normal and ruled only; the lofted surface further down has a codec of its
              // own that adds closed.
              LO o;
              l.GetLoftOptions(o);
              return o;
            },
            &Loft::setLoftOptions,
            ObjectCodec<LO>{{option<LO, IntCodec>("normal", normalOf, setNormalOf),
                             option<LO, BoolCodec>("ruled", &LO::ruled, &LO::setRuled)}}),
        shapeReal<Loft>("startDraftAngle", &Loft::GetStartDraftAngle, &Loft::SetStartDraftAngle),
        shapeReal<Loft>("endDraftAngle", &Loft::GetEndDraftAngle, &Loft::SetEndDraftAngle),
        shapeReal<Loft>("startMagnitude", &Loft::GetStartMagnitude, &Loft::SetStartMagnitude),
        shapeReal<Loft>("endMagnitude", &Loft::GetEndMagnitude, &Loft::SetEndMagnitude)}},
  };
  return table;
}

// Compares the exact class, not the ancestry, so a class derived from a listed one is not taken
// for it. Null means that the shape is in no entry of the table.
const ShapeKind* kindOf(const CVn3dSolidShape& s) {
  for (const ShapeKind& k : kinds())
    if (s.isA() == k.cls()) return &k;
  return nullptr;
}

// Writes the kind word and the common keys, then what the table lists for the kind. A shape
// outside the table gets the common keys alone.
Json saveShape(const CVn3dSolidShape& s, SaveContext& ctx) {
  const ShapeKind* k = kindOf(s);
  Json out = Json::object();
  // The cast relies on every shape outside the table being a CVnOtherShape, which carries its kind
  // word as text. A new shape class therefore needs an entry in the table before it is saved here.
  out["kind"] = k ? std::string(k->word) : static_cast<const CVnOtherShape&>(s).kindName().toUtf8();
  out["position"] = Point3dCodec{}.save(s.GetPosition(), ctx);
  out["xAxis"] = Vector3dCodec{}.save(s.xAxis(), ctx);
  if (k)
    for (const ShapeKey& key : k->keys) {
      Json v = key.save(s, ctx);
      // A loft without a path leaves the key out.
      if (!v.is_null()) out[key.key] = v;
    }
  out["status"] = s.status();
  return out;
}

// Creates the shape by its kind word, then loads the keys in three rounds: the ordinary ones as
// they come, those marked last, and the status. The order of the keys in the file therefore does
// not matter.
ShapePtr loadShape(const Json& j, LoadContext& ctx) {
  const std::string key = ctx.key();
  if (!j.is_object()) ctx.expected("an object", j);
  // The kind is looked up ahead of the loop because it decides both the class to create and which
  // other keys are known.
  if (!j.contains("kind") || !j.at("kind").is_string()) ctx.fail("a shape needs its kind word");
  const std::string word = j.at("kind").get<std::string>();
  const ShapeKind* k = nullptr;
  for (const ShapeKind& candidate : kinds())
    if (word == candidate.word) k = &candidate;
  // A word that is not in the table is no error: it makes a CVnOtherShape that keeps the word, so
  // it is saved again as it was read. Such a shape has no keys of a kind, and anything beyond
  // kind, position, xAxis and status fails as unknown.
  ShapePtr s(k ? k->cls()->create() : CVnOtherShape::desc()->create());
  if (!k) static_cast<CVnOtherShape&>(*s).setKindName(OdString(word.c_str()));
  std::vector<std::pair<const ShapeKey*, const Json*>> last;
  for (const auto& item : j.items()) {
    ctx.setKey(key + "." + item.key());
    const std::string& name = item.key();
    if (name == "kind") continue;
    if (name == "position") {
      s->SetPosition(Point3dCodec{}.load(item.value(), ctx));
    } else if (name == "xAxis") {
      s->setXAxis(Vector3dCodec{}.load(item.value(), ctx));
    } else if (name != "status") {
      // Stays null for a shape outside the table too, as there is no key list to search.
      const ShapeKey* found = nullptr;
      if (k)
        for (const ShapeKey& sk : k->keys)
          if (name == sk.key) found = &sk;
      // The lines below use found without another test, so they count on fail not returning.
      if (!found) ctx.fail("unknown key");
      // Puts off a key that must agree with others. If isElliptical stands before secondRadius in
      // the file, checking it at once would compare against a radius not loaded yet.
      if (found->last)
        last.emplace_back(found, &item.value());
      else
        found->load(*s, item.value(), ctx);
    }
  }
  // The context key has moved on since these were put off, so it is set again for each, and an
  // error names the right one.
  for (const auto& [found, value] : last) {
    ctx.setKey(key + "." + found->key);
    found->load(*s, *value, ctx);
  }
  // Must stay after every other setter: once a status other than 0 is set, they refuse. This holds
  // even when the file gives the status first.
  if (j.contains("status")) {
    ctx.setKey(key + ".status");
    s->setStatus(IntCodec{}.load(j.at("status"), ctx));
  }
  ctx.setKey(key);
  return s;
}

// As loadShape, from the packed form: null for a shape it leaves to loadShape, which then loads or refuses it.
ShapePtr loadShapePacked(std::string_view p, LoadContext& ctx) {
  // Nothing outside the shape being built is changed here except the context key, so the caller
  // can drop a null result and start over with loadShape.
  PackedReader r;
  if (!r.object(p)) return ShapePtr();
  const std::string key = ctx.key();
  std::string_view word, kind, status;
  // The packed form is read front to back, and the kind may come after keys that depend on it. The
  // members are therefore collected as views first and decoded once the class is known. The views
  // point into the packed text, which must outlive them.
  std::vector<std::pair<std::string_view, std::string_view>> members;
  members.reserve(r.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string_view name = r.key();
    const std::string_view value = r.value();
    if (name == "kind")
      kind = value;
    else if (name == "status")
      status = value;
    else
      members.emplace_back(name, value);
  }
  if (!packedText(kind, word)) return ShapePtr();
  const ShapeKind* k = nullptr;
  for (const ShapeKind& candidate : kinds())
    if (word == candidate.word) k = &candidate;
  ShapePtr s(k ? k->cls()->create() : CVnOtherShape::desc()->create());
  // The copy into a string is needed for its ending zero: the view is a piece of the packed text
  // and has none of its own.
  if (!k) static_cast<CVnOtherShape&>(*s).setKindName(OdString(std::string(word).c_str()));
  std::vector<std::pair<const ShapeKey*, std::string_view>> last;
  for (const auto& [name, value] : members) {
    // An early return below leaves the context on this member; the binding that calls this
    // function puts the key back.
    ctx.setKey(key, name);
    if (name == "position") {
      OdGePoint3d at;
      // Returning here drops the partly filled shape. The solid has not seen it yet, so there is
      // nothing to undo.
      if (!Point3dCodec{}.fromPacked(value, at, ctx)) return ShapePtr();
      s->SetPosition(at);
    } else if (name == "xAxis") {
      OdGeVector3d x;
      if (!Vector3dCodec{}.fromPacked(value, x, ctx)) return ShapePtr();
      s->setXAxis(x);
    } else {
      const ShapeKey* found = nullptr;
      if (k)
        for (const ShapeKey& sk : k->keys)
          if (name == sk.key) found = &sk;
      // An unknown key is not reported here. Null sends the shape to loadShape, which meets the
      // same key and fails with its name.
      if (!found || !found->loadPacked) return ShapePtr();
      if (found->last)
        last.emplace_back(found, value);
      else if (!found->loadPacked(*s, value, ctx))
        return ShapePtr();
    }
  }
  // Same second round as in loadShape: the radii are set by now, so isElliptical can be compared.
  for (const auto& [found, value] : last) {
    ctx.setKey(key, found->key);
    if (!found->loadPacked(*s, value, ctx)) return ShapePtr();
  }
  // A null data pointer means that the loop met no status key; a status that was given points into
  // the packed text, whatever its value.
  if (status.data()) {
    int v = 0;
    if (!IntCodec{}.fromPacked(status, v, ctx)) return ShapePtr();
    s->setStatus(v);
  }
  ctx.setKey(key);
  return s;
}

// The shape loads late: a loft's path may be a curve later in the file.
FieldBinding shapeBinding() {
  FieldBinding f;
  f.key = "shape";
  f.stage = Stage::kLate;
  // A solid without a recorded shape leaves the key out. The save below dereferences the shape
  // with no test of its own, so it depends on this one.
  f.present = [](const OdRxObject& o) { return !static_cast<const OdDb3dSolid&>(o).recordedShape().isNull(); };
  f.save = [](const OdRxObject& o, SaveContext& ctx) {
    return saveShape(static_cast<const CVn3dSolidShape&>(*static_cast<const OdDb3dSolid&>(o).recordedShape()), ctx);
  };
  f.load = [](OdRxObject& o, const Json& j, LoadContext& ctx) {
    // The shape is complete before the solid gets it, so a shape that fails to load leaves the
    // solid with what it had.
    static_cast<OdDb3dSolid&>(o).setRecordedShape(OdRxObjectPtr(loadShape(j, ctx).get()));
  };
  f.loadPacked = [](OdRxObject& o, std::string_view p, LoadContext& ctx) {
    // Kept because loadShapePacked may return with the context on one of the members. The key is
    // put back before false is returned, as loadShape builds the names of its members from it.
    const std::string key = ctx.key();
    ShapePtr s = loadShapePacked(p, ctx);
    ctx.setKey(key);
    if (s.isNull()) return false;
    static_cast<OdDb3dSolid&>(o).setRecordedShape(OdRxObjectPtr(s.get()));
    return true;
  };
  return f;
}
const ClassRegistration kSolid{{"OdDb3dSolid", {shapeBinding()}}};

// The options of the extruded and swept surfaces, with five keys. The sweep shape above has its
// own codec with bank alone, so a key added here does not appear there.
const ObjectCodec<SO> kSweepOptions{{
    option<SO, DoubleCodec>("draftAngle", &SO::draftAngle, &SO::setDraftAngle),
    option<SO, DoubleCodec>("twistAngle", &SO::twistAngle, &SO::setTwistAngle),
    option<SO, DoubleCodec>("scaleFactor", &SO::scaleFactor, &SO::setScaleFactor),
    option<SO, DoubleCodec>("alignAngle", &SO::alignAngle, &SO::setAlignAngle),
    option<SO, BoolCodec>("bank", &SO::bank, &SO::setBank),
}};
const ObjectCodec<LO> kLoftOptions{{
    option<LO, IntCodec>("normal", normalOf, setNormalOf),
    option<LO, BoolCodec>("ruled", &LO::ruled, &LO::setRuled),
    option<LO, BoolCodec>("closed", &LO::closed, &LO::setClosed),
}};

// The codec is a template argument with a default, so both surface classes use kSweepOptions
// unless a call names another. The options are read and set as one value, not key by key.
template <class T, const ObjectCodec<SO>* C = &kSweepOptions>
FieldBinding sweepOptions() {
  return bind<T>(
      "sweepOptions",
      [](const T& t) {
        SO o;
        t.getSweepOptions(o);
        return o;
      },
      &T::setSweepOptions, *C);
}

using Srf = OdDbSurface;
// The bounds are those of OdUInt16, so the casts lose nothing; without them 65536 would be stored
// as 0.
const ClassRegistration kSurface{{
    "OdDbSurface",
    {
        integer<Srf>(
            "uIsolineDensity", &Srf::uIsolineDensity,
            [](Srf& s, int n) { return s.setUIsolineDensity(static_cast<OdUInt16>(n)); }, 0, 65535),
        integer<Srf>(
            "vIsolineDensity", &Srf::vIsolineDensity,
            [](Srf& s, int n) { return s.setVIsolineDensity(static_cast<OdUInt16>(n)); }, 0, 65535),
    },
}};
using ExS = OdDbExtrudedSurface;
const ClassRegistration kExtrudedSurface{{
    "OdDbExtrudedSurface",
    {
        real<ExS>("height", &ExS::getHeight, &ExS::setHeight),
        vector3d<ExS>("sweepVec", &ExS::getSweepVec, &ExS::setSweepVec),
        sweepOptions<ExS>(),
    },
}};
using LoS = OdDbLoftedSurface;
// The two counts are stored numbers, bound with no range of their own and not compared with
// anything here.
const ClassRegistration kLoftedSurface{{
    "OdDbLoftedSurface",
    {
        integer<LoS>("numCrossSections", &LoS::numCrossSections, &LoS::setNumCrossSections),
        integer<LoS>("numGuideCurves", &LoS::numGuideCurves, &LoS::setNumGuideCurves),
        bind<LoS>(
            "loftOptions",
            [](const LoS& s) {
              LO o;
              s.getLoftOptions(o);
              return o;
            },
            &LoS::setLoftOptions, kLoftOptions),
    },
}};
// Registered with no keys of its own.
const ClassRegistration kPlaneSurface{{"OdDbPlaneSurface", {}}};
using ReS = OdDbRevolvedSurface;
const ClassRegistration kRevolvedSurface{{
    "OdDbRevolvedSurface",
    {
        real<ReS>("revolveAngle", &ReS::getRevolveAngle, &ReS::setRevolveAngle),
        point3d<ReS>("axisPnt", &ReS::getAxisPnt, &ReS::setAxisPnt),
        vector3d<ReS>("axisVec", &ReS::getAxisVec, &ReS::setAxisVec),
    },
}};
const ClassRegistration kSweptSurface{{"OdDbSweptSurface", {sweepOptions<OdDbSweptSurface>()}}};

// A query that the file leaves out fails.
template <double (*Get)(const OdDbRegion&), bool (OdDbRegion::*Has)() const, void (OdDbRegion::*Set)(double)>
FieldBinding regionValue(const char* key) {
  // The getter and the Has query are separate: present decides whether the key is written, and the
  // getter is then free to return a plain number.
  FieldBinding f = bind<OdDbRegion>(key, Get, Set, DoubleCodec{});
  f.present = [](const OdRxObject& o) { return (static_cast<const OdDbRegion&>(o).*Has)(); };
  return f;
}
// The result of getArea is not looked at, and a starts at 0.0, so the number alone cannot tell an
// area of 0 from none. The hasArea query tells them apart.
double areaOf(const OdDbRegion& r) {
  double a = 0.0;
  r.getArea(a);
  return a;
}
double perimeterOf(const OdDbRegion& r) {
  double p = 0.0;
  r.getPerimeter(p);
  return p;
}
// Area and perimeter are independent: a region may have one without the other, and each is written
// only when its own query says so.
const ClassRegistration kRegion{{
    "OdDbRegion",
    {
        regionValue<areaOf, &OdDbRegion::hasArea, &OdDbRegion::setArea>("area"),
        regionValue<perimeterOf, &OdDbRegion::hasPerimeter, &OdDbRegion::setPerimeter>("perimeter"),
    },
}};
const ClassRegistration kBody{{"OdDbBody", {}}};

}  // namespace
}  // namespace vnhost::json
