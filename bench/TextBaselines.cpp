// The baselines of texts, attribute definitions, attributes, multiline and arc-aligned texts and text styles.
#include "Baselines.h"
#include "DbArcAlignedText.h"
#include "DbAttributeDefinition.h"
#include "DbMText.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"

namespace vnbench {

namespace {

// Also called by baselineAttributeDefinition, so a value added here is measured for attribute
// definitions too. The cast accepts them because their class derives from the text.
void baselineText(OdDbObject* o) {
  OdDbTextPtr t = OdDbText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(t->thickness(), true));
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->textString())));
  benchmark::DoNotOptimize(CVnVariant(t->textStyle()));
  benchmark::DoNotOptimize(CVnVariant(t->height(), true));
  benchmark::DoNotOptimize(CVnVariant(t->rotation(), true));
  benchmark::DoNotOptimize(CVnVariant(t->widthFactor(), true));
  benchmark::DoNotOptimize(CVnVariant(t->oblique(), true));
  // Both points are read whatever the justification, so the amount of work is the same for a
  // left-aligned text and for an aligned one.
  readPoint3(t->alignmentPoint(), wp);
  readPoint3(t->position(), wp);
}

void baselineAttributeDefinition(OdDbObject* o) {
  OdDbAttributeDefinitionPtr a = OdDbAttributeDefinition::cast(o);
  // Receives the original object and does its own cast and converter. It already reads the common
  // rows, so readCommon must not be called again here.
  baselineText(o);
  benchmark::DoNotOptimize(CVnVariant(CVnString(a->tag())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(a->prompt())));
  // A set flag becomes 0 and a clear one 1, the reverse of the background fill in baselineMText.
  // The eight flags keep this order in the output.
  for (bool flag : {a->isInvisible(), a->isConstant(), a->isVerifiable(), a->isPreset(), a->lockPositionInBlock(),
                    a->isMirroredInY(), a->isMirroredInX(), a->isMTextAttributeDefinition()})
    benchmark::DoNotOptimize(CVnVariant(flag ? 0 : 1));
}

void baselineMText(OdDbObject* o) {
  OdDbMTextPtr t = OdDbMText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->contents())));
  benchmark::DoNotOptimize(CVnVariant(t->textStyle()));
  // Attachment, flow direction and line spacing style are enumerations; the casts pass them on as
  // plain integers, with no lists or texts built for them.
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->attachment())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->flowDirection())));
  benchmark::DoNotOptimize(CVnVariant(t->width(), true));
  benchmark::DoNotOptimize(CVnVariant(t->textHeight(), true));
  benchmark::DoNotOptimize(CVnVariant(t->rotation(), true));
  benchmark::DoNotOptimize(CVnVariant(t->backgroundFillOn() ? 1 : 0));
  benchmark::DoNotOptimize(CVnVariant(t->lineSpacingFactor(), true));
  // The distance between lines is derived, not stored: single spacing is 5/3 of the text height,
  // times the factor. A height of 3 with a factor of 1 gives 5. The constants are doubles, so
  // nothing is rounded to an integer.
  benchmark::DoNotOptimize(CVnVariant(t->textHeight() * t->lineSpacingFactor() * 5.0 / 3.0, true));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->lineSpacingStyle())));
  readPoint3(t->location(), wp);
}

void baselineArcAlignedText(OdDbObject* o) {
  OdDbArcAlignedTextPtr t = OdDbArcAlignedText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->textString())));
  // Sizes, factors and angles share one loop, since they all go into the variant as they are; the
  // angles remain in radians.
  for (double d : {t->textSize(), t->xScale(), t->charSpacing(), t->radius(), t->startAngle(), t->endAngle(),
                   t->offsetFromArc(), t->leftOffset(), t->rightOffset()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readPoint3(t->center(), wp);
  // A copy, because ToWorkingPlane changes the vector in place. The conversion must come before
  // the loop that reads the three components.
  OdGeVector3d n = t->normal();
  wp.ToWorkingPlane(n);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(n[a], true));
}

// A text style is a table record, not an entity: it has no common entity rows and no points, so
// neither readCommon nor a converter is used.
void baselineTextStyle(OdDbObject* o) {
  OdDbTextStyleTableRecordPtr r = OdDbTextStyleTableRecord::cast(o);
  for (const OdString& t : {r->getName(), r->fileName(), r->bigFontFileName()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  for (double v : {r->textSize(), r->obliquingAngle(), r->xScale()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  for (bool b : {r->isVertical(), r->isBackwards(), r->isUpsideDown()}) benchmark::DoNotOptimize(CVnVariant(b ? 1 : 0));
}

}  // namespace

// Attributes are tied to the general entity baseline, not to baselineText, so their text values
// are not part of the measurement; attribute definitions do go through baselineText.
void addTextBaselines(Baselines& all) {
  all.insert({
      {"OdDbTextStyleTableRecord", baselineTextStyle},
      {"OdDbText", baselineText},
      {"OdDbAttributeDefinition", baselineAttributeDefinition},
      {"OdDbAttribute", baselineEntity},
      {"OdDbMText", baselineMText},
      {"OdDbArcAlignedText", baselineArcAlignedText},
  });
}

}  // namespace vnbench
