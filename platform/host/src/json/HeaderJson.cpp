// The header: the working plane, units, annotation scales and plot-style settings.
#include <cmath>

#include "DbLayerTableRecord.h"
#include "DbLinetypeTableRecord.h"
#include "JsonBinding.h"
#include "VnHostText.h"

namespace vnhost::json {
namespace {

// Refuses a misspelt key instead of silently ignoring it. The caller must have made sure that j is
// an object; what names the place in the message.
void checkKeys(const Json& j, std::initializer_list<const char*> known, LoadContext& ctx, const std::string& what) {
  for (const auto& item : j.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || item.key() == k;
    if (!ok) ctx.fail("unknown key \"" + item.key() + "\" in " + what);
  }
}

Json saveUcs(const OdRxObject& o, SaveContext& ctx) {
  const auto& db = static_cast<const OdDbDatabase&>(o);
  return Json{{"origin", Point3dCodec().save(db.getUCSORG(), ctx)},
              {"xAxis", Vector3dCodec().save(db.getUCSXDIR(), ctx)},
              {"yAxis", Vector3dCodec().save(db.getUCSYDIR(), ctx)}};
}

// Each of the three keys may be left out. The plane is gathered in locals first and reaches the
// database in one call at the end.
void loadUcs(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& db = static_cast<OdDbDatabase&>(o);
  if (!j.is_object()) ctx.expected("an object with origin, xAxis and yAxis", j);
  checkKeys(j, {"origin", "xAxis", "yAxis"}, ctx, "the working plane");
  // The drawing's present plane is the starting point, so a file that gives only an origin moves
  // the plane without turning it.
  OdGePoint3d origin = db.getUCSORG();
  OdGeVector3d x = db.getUCSXDIR(), y = db.getUCSYDIR();
  // Sets the key before the codec runs, so that a bad value is reported under ucs.xAxis, say, and
  // not under ucs as a whole. It returns a reference, which spares a copy.
  auto part = [&](const char* k) -> const Json& {
    ctx.setKey(std::string("ucs.") + k);
    return j.at(k);
  };
  if (j.contains("origin")) origin = Point3dCodec().load(part("origin"), ctx);
  if (j.contains("xAxis")) x = Vector3dCodec().load(part("xAxis"), ctx);
  if (j.contains("yAxis")) y = Vector3dCodec().load(part("yAxis"), ctx);
  ctx.setKey("ucs");
  // Both axes go in together, since setting them one by one would pair a new x axis with the old y
  // axis for a moment. The key is back at ucs here because a refusal concerns the plane as a
  // whole.
  applySetter(ctx, [&] { db.setUCS(origin, x, y); });
}

const SequenceCodec<ObjectCodec<OdDbScaleEntry>> kScales{{
    {
        member("name", &OdDbScaleEntry::name, StringCodec{}),
        member("paperUnits", &OdDbScaleEntry::paperUnits, PositiveCodec{}),
        member("drawingUnits", &OdDbScaleEntry::drawingUnits, PositiveCodec{}),
    },
    OdDbScaleEntry{L"", 1.0, 1.0},
}};

// Writes the drawing's full list, including scales that no file gave.
Json saveScales(const OdRxObject& o, SaveContext& ctx) {
  return kScales.save(static_cast<const OdDbDatabase&>(o).scales(), ctx);
}

// A scale the file gives replaces the drawing's scale of that name; the others stay.
void loadScales(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& db = static_cast<OdDbDatabase&>(o);
  const std::string key = ctx.key();
  // The file's scales are all read before anything is merged, and the merge works on a copy of the
  // drawing's list. A failure on the way therefore leaves the drawing's scales as they were.
  std::vector<OdDbScaleEntry> given = kScales.load(j, ctx);
  std::vector<OdDbScaleEntry> scales = db.scales();
  for (size_t i = 0; i < given.size(); ++i) {
    const OdDbScaleEntry& s = given[i];
    ctx.setKey(elementKey(key, i) + ".name");
    if (s.name.isEmpty()) ctx.fail("a scale needs a name");
    // Compares with the earlier entries only, so for the names A, B, A the third is the one
    // reported. Without this check it would overwrite the first A, which has been merged by then.
    for (size_t k = 0; k < i; ++k)
      if (given[k].name == s.name) ctx.fail("another scale is named \"" + shownValue(s.name.toUtf8()) + "\"");
    bool replaced = false;
    // A replaced scale keeps its position and a new one goes to the end: a drawing with A and B,
    // given B and C, ends with A, the new B, and C.
    for (auto& existing : scales)
      if (existing.name == s.name) {
        existing = s;
        replaced = true;
      }
    if (!replaced) scales.push_back(s);
  }
  ctx.setKey(key);
  // The only write to the drawing, made once the whole list has passed.
  db.setScales(scales);
}

// The name is looked up among the scales the drawing has at this moment, those just merged by
// loadScales included. An unknown name fails before the setter, so the current scale stays.
void loadCannoscale(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& db = static_cast<OdDbDatabase&>(o);
  OdString name = StringCodec().load(j, ctx);
  if (!db.findScale(name)) ctx.fail("\"" + shownValue(name.toUtf8()) + "\" names no scale of the drawing");
  db.setCANNOSCALE(name);
}

// Scales before cannoscale, which must name one of them.
const HeaderRegistration kHeader{{
    FieldBinding{"ucs", Stage::kFields, saveUcs, loadUcs},
    integer<OdDbDatabase>("lunits", &OdDbDatabase::getLUNITS, &OdDbDatabase::setLUNITS, 1, 5),
    integer<OdDbDatabase>("luprec", &OdDbDatabase::getLUPREC, &OdDbDatabase::setLUPREC, 0, 8),
    integer<OdDbDatabase>("aunits", &OdDbDatabase::getAUNITS, &OdDbDatabase::setAUNITS, 0, 4),
    integer<OdDbDatabase>("auprec", &OdDbDatabase::getAUPREC, &OdDbDatabase::setAUPREC, 0, 8),
    integer<OdDbDatabase>("measurement", &OdDbDatabase::getMEASUREMENT, &OdDbDatabase::setMEASUREMENT, 0, 1),
    FieldBinding{"scales", Stage::kFields, saveScales, loadScales},
    FieldBinding{"cannoscale", Stage::kFields,
                 [](const OdRxObject& o, SaveContext&) -> Json {
                   // The name is written as plain text and not as a reference, because scales are
                   // known by name here; loadCannoscale looks it up again.
                   return static_cast<const OdDbDatabase&>(o).getCANNOSCALE().toUtf8();
                 },
                 loadCannoscale},
    bind<OdDbDatabase>("plotStyleMode", &OdDbDatabase::getPSTYLEMODE, &OdDbDatabase::setPSTYLEMODE,
                       ChoiceCodec<bool>{{{"ctb", true}, {"stb", false}}}),
    bind<OdDbDatabase>("plotStyleNames", &OdDbDatabase::plotStyleNames, &OdDbDatabase::setPlotStyleNames,
                       StringListCodec{}),
    bind<OdDbDatabase>("tilemode", &OdDbDatabase::getTILEMODE, &OdDbDatabase::setTILEMODE, FlagCodec{}),
    integer<OdDbDatabase>("splinesegs", &OdDbDatabase::getSPLINESEGS, &OdDbDatabase::setSPLINESEGS, -32768, 32767),
    integer<OdDbDatabase>("insunits", &OdDbDatabase::getINSUNITS, &OdDbDatabase::setINSUNITS, 0, 24),
    // References to records resolve once the records are loaded.
    bind<OdDbDatabase>("clayer", &OdDbDatabase::getCLAYER, &OdDbDatabase::setCLAYER,
                       RefCodec{&OdDbLayerTableRecord::desc}, Stage::kLate),
    bind<OdDbDatabase>("celtype", &OdDbDatabase::getCELTYPE, &OdDbDatabase::setCELTYPE,
                       RefCodec{&OdDbLinetypeTableRecord::desc}, Stage::kLate),
    lineWeight<OdDbDatabase>("celweight", &OdDbDatabase::getCELWEIGHT, &OdDbDatabase::setCELWEIGHT),
    color<OdDbDatabase>("cecolor", &OdDbDatabase::getCECOLOR, &OdDbDatabase::setCECOLOR),
    bind<OdDbDatabase>("celtscale", &OdDbDatabase::getCELTSCALE, &OdDbDatabase::setCELTSCALE, PositiveCodec{}),
    transparency<OdDbDatabase>("cetransparency", &OdDbDatabase::getCETRANSPARENCY, &OdDbDatabase::setCETRANSPARENCY),
    text<OdDbDatabase>("cplotstyle", &OdDbDatabase::getCPLOTSTYLE, &OdDbDatabase::setCPLOTSTYLE),
}};

}  // namespace
}  // namespace vnhost::json
