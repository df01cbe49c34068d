// The baselines of leaders, tolerance frames and multileaders.
#include "Baselines.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbMLeader.h"

namespace vnbench {

namespace {

// A leader's values as stored: the chosen vertex in the working plane, no lookup of its arrow block.
void baselineLeader(OdDbObject* o) {
  // The cast is not tested for null, so this function may run only on objects of the class it is
  // registered under in addLeadersBaselines.
  OdDbLeaderPtr l = OdDbLeader::cast(o);
  WorkingPlaneConverter wp(l->database());
  readCommon(l.get());
  benchmark::DoNotOptimize(CVnVariant(l->numVertices()));
  // A leader without vertices has no vertex 0 to ask for, so its point is left out and the other
  // reads go on.
  if (l->numVertices() > 0) readPoint3(l->vertexAt(0), wp);
  benchmark::DoNotOptimize(CVnVariant(l->dimensionStyle()));
  benchmark::DoNotOptimize(CVnVariant(l->dimldrblk()));
  benchmark::DoNotOptimize(CVnVariant(l->dimclrd()));
  for (double v : {l->dimasz(), l->dimscale(), l->dimgap()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  // Two flags share one number: splined adds 1 and an arrowhead adds 2, so a splined leader with
  // an arrowhead gives 3 and a straight one with an arrowhead gives 2.
  for (int v : {int(l->dimlwd()), (l->isSplined() ? 1 : 0) + (l->hasArrowHead() ? 2 : 0)})
    benchmark::DoNotOptimize(CVnVariant(v));
}

void baselineFcf(OdDbObject* o) {
  OdDbFcfPtr f = OdDbFcf::cast(o);
  WorkingPlaneConverter wp(f->database());
  readCommon(f.get());
  readPoint3(f->location(), wp);
  // The braced list calls both getters before the loop makes its first variant; values of one type
  // are grouped so that they can share such a list.
  for (OdDbObjectId id : {f->dimensionStyle(), f->dimtxsty()}) benchmark::DoNotOptimize(CVnVariant(id));
  for (const OdCmColor& c : {f->dimclrt(), f->dimclrd()}) benchmark::DoNotOptimize(CVnVariant(c));
  for (double v : {f->dimtxt(), f->dimscale()}) benchmark::DoNotOptimize(CVnVariant(v, true));
}

// A multileader's values as stored: no lists, no style or block lookups; the text content's copy taken once.
void baselineMLeader(OdDbObject* o) {
  OdDbMLeaderPtr m = OdDbMLeader::cast(o);
  readCommon(m.get());
  for (OdDbObjectId id : {m->MLeaderStyle(), m->arrowSymbolId(), m->leaderLineTypeId(), m->blockContentId()})
    benchmark::DoNotOptimize(CVnVariant(id));
  for (const OdCmColor& c : {m->leaderLineColor(), m->blockColor()}) benchmark::DoNotOptimize(CVnVariant(c));
  OdArray<int> leaders;
  m->getLeaderIndexes(leaders);
  // The landing is that of the last index returned, not the first: indexes 0 and 2 ask for leader
  // 2. With no leaders it is 0.0, which keeps size() - 1 from being used on an empty array.
  double landing = leaders.isEmpty() ? 0.0 : m->doglegLength(leaders[leaders.size() - 1]);
  for (double v : {m->arrowSize(), m->scale(), landing, m->textHeight(), m->landingGap(), m->blockScale().sy})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  // Enums and flags are turned into int because a braced list in a range-for needs elements of one
  // type.
  for (int v : {int(m->leaderLineWeight()), int(m->leaderLineType()), m->extendLeaderToText() ? 1 : 0,
                m->enableDogleg() ? 1 : 0, m->isAnnotative() ? 1 : 0, int(m->textAttachmentDirection()),
                int(m->textAlignmentType()), int(m->textAttachmentType(OdDbMLeaderStyle::kLeftLeader)),
                int(m->textAttachmentType(OdDbMLeaderStyle::kRightLeader)), m->enableFrameText() ? 1 : 0})
    benchmark::DoNotOptimize(CVnVariant(v));
  // Without text content the pointer is null and the function ends here, so a read that applies to
  // every multileader must stand above this line.
  OdDbMTextPtr t = m->mtext();
  if (t.isNull()) return;
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->contents())));
  benchmark::DoNotOptimize(CVnVariant(t->textStyle()));
  // The second value is a distance worked out from two stored ones: a height of 2.5 with a factor
  // of 2 gives 5.
  for (double v : {t->lineSpacingFactor(), t->textHeight() * t->lineSpacingFactor(), t->rotation(), t->width()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  // The fill flag is turned round, 0 when the fill is on and 1 when it is off, unlike the flags
  // above.
  for (int v : {t->backgroundFillOn() ? 0 : 1, int(t->flowDirection()), int(t->lineSpacingStyle())})
    benchmark::DoNotOptimize(CVnVariant(v));
}

}  // namespace

// PaletteBench.cpp looks these functions up by class name, so each key must match the name
// exactly; a class without a key gets no baseline run.
void addLeadersBaselines(Baselines& all) {
  all.insert({
      {"OdDbLeader", baselineLeader},
      {"OdDbFcf", baselineFcf},
      {"OdDbMLeader", baselineMLeader},
  });
}

}  // namespace vnbench
