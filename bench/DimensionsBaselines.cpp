// The baselines of the dimension base and dimension styles.
#include "Baselines.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"

namespace vnbench {

// The dimension base's values as they are stored: no lists, no lookups of arrow blocks or styles.
void baselineDimension(OdDbObject* o) {
  // This function stays outside the unnamed namespace because baselineLinear calls it from another
  // source file. It must accept any kind derived from OdDbDimension, so it reads only through that
  // base.
  OdDbDimensionPtr d = OdDbDimension::cast(o);
  // Needed only for the text position at the end; the sizes are read as stored.
  WorkingPlaneConverter wp(d->database());
  readCommon(d.get());
  benchmark::DoNotOptimize(CVnVariant(d->dimensionStyle()));
  benchmark::DoNotOptimize(CVnVariant(d->dimtxsty()));
  benchmark::DoNotOptimize(CVnVariant(d->dimclrt()));
  benchmark::DoNotOptimize(CVnVariant(d->dimtfillclr()));
  for (double v : {d->dimasz(), d->dimtxt(), d->dimgap(), d->textRotation(), d->dimscale(), d->dimrnd(), d->dimtm(),
                   d->dimtp(), d->dimtfac()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  // The separator is a character and goes in as its code, so a point is 46. The inspection flag is
  // turned into 1 or 0 so that it fits the list of ints.
  for (int v : {int(d->dimtmove()), int(d->dimdsep()), int(d->dimzin()), int(d->dimtzin()), int(d->dimtolj()),
                int(d->dimtdec()), int(d->inspectionFrame()), d->inspection() ? 1 : 0})
    benchmark::DoNotOptimize(CVnVariant(v));
  // The list holds copies of the strings that live until the loop ends, so the reference is valid
  // in each pass.
  for (const OdString& t : {d->dimensionText(), d->dimpost(), d->inspectionLabel(), d->inspectionRate()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  readPoint3(d->textPosition(), wp);
}

namespace {

// The style's variables, one read per row as the rows read them (several rows show one variable), stored values
// only: no arrow names, no texts for the flags.
void baselineDimensionStyle(OdDbObject* o) {
  // A style is a table record and not an entity, so there is no readCommon here, and with no
  // points to convert there is no working plane either.
  OdDbDimStyleTableRecordPtr r = OdDbDimStyleTableRecord::cast(o);
  for (OdDbObjectId id :
       {r->dimblk1(), r->dimblk2(), r->dimldrblk(), r->dimltype(), r->dimltex1(), r->dimltex2(), r->dimtxsty()})
    benchmark::DoNotOptimize(CVnVariant(id));
  // dimscale and dimtfac stand twice on purpose; dropping the repeats would make the baseline do
  // less reading than the rows it is compared with.
  for (double v : {r->dimasz(), r->dimaltf(), r->dimaltrnd(), r->dimscale(), r->dimscale(), r->dimrnd(), r->dimlfac(),
                   r->dimdli(), r->dimdle(),  r->dimexo(),    r->dimexe(),   r->dimfxl(),   r->dimcen(), r->dimjogang(),
                   r->dimtxt(), r->dimtfac(), r->dimgap(),    r->dimtp(),    r->dimtm(),    r->dimtfac()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  // Repeats are frequent here because one variable can pack several switches. dimzin, for
  // instance, holds 4 for leading zeros and 8 for trailing zeros, so 12 suppresses both; it is
  // read five times, once per row that shows a part of it.
  for (int v : {int(r->dimaunit()),  int(r->dimadec()),   int(r->dimazin()),  int(r->dimazin()),  int(r->dimarcsym()),
                int(r->dimarcsym()), int(r->dimarcsym()), int(r->dimaltu()),  int(r->dimaltd()),  int(r->dimaltz()),
                int(r->dimaltz()),   int(r->dimaltz()),   int(r->dimaltz()),  int(r->dimatfit()), int(r->dimatfit()),
                int(r->dimatfit()),  int(r->dimatfit()),  int(r->dimtmove()), int(r->dimtmove()), int(r->dimtmove()),
                int(r->dimlunit()),  int(r->dimdec()),    int(r->dimfrac()),  int(r->dimzin()),   int(r->dimzin()),
                int(r->dimzin()),    int(r->dimzin()),    int(r->dimzin()),   int(r->dimlwd()),   int(r->dimlwe()),
                int(r->dimjust()),   int(r->dimtad()),    int(r->dimtih()),   int(r->dimtih()),   int(r->dimtih()),
                int(r->dimlim()),    int(r->dimtdec()),   int(r->dimtolj()),  int(r->dimtzin()),  int(r->dimtzin()),
                int(r->dimtzin()),   int(r->dimtzin()),   int(r->dimalttd()), int(r->dimalttz()), int(r->dimalttz()),
                int(r->dimalttz()),  int(r->dimalttz()),  int(r->dimdsep())})
    benchmark::DoNotOptimize(CVnVariant(v));
  // One flag isn't stored as such: it tells whether the alternate-unit text is empty. dimtofl is
  // again read twice.
  for (bool b : {r->dimalt(), r->dimapost().isEmpty(), r->dimtix(), r->dimsoxd(), r->dimupt(), r->dimtofl(),
                 r->dimsd1(), r->dimsd2(), r->dimse1(), r->dimse2(), r->dimfxlon(), r->dimtofl()})
    benchmark::DoNotOptimize(CVnVariant(b ? 1 : 0));
  for (const OdCmColor& c : {r->dimclrd(), r->dimclre(), r->dimclrt(), r->dimtfillclr()})
    benchmark::DoNotOptimize(CVnVariant(c));
  // The alternate-unit text is read twice, and the style's own name goes last.
  for (const OdString& t : {r->dimapost(), r->dimapost(), r->dimpost(), r->getName()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
}

}  // namespace

void addDimensionsBaselines(Baselines& all) {
  // The second entry measures the dimension base alone, while the concrete kinds are added with
  // addDimensionKindsBaselines under their own names.
  all.insert({
      {"OdDbDimStyleTableRecord", baselineDimensionStyle},
      {"OdDbDimension", baselineDimension},
  });
}

}  // namespace vnbench
