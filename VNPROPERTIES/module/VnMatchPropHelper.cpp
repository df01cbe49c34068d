/*
 * Copies type-specific settings from one drawing entity to another for four families: polylines,
 * single-line and multiline text, multileaders, and the objects that carry dimension variables.
 * Each match routine relies on casts to find out what it was given, reads the source's values and
 * writes those the target's class can take; a source or target outside the family leaves
 * everything as it was. Polyline sources of both kinds are first reduced to one PolylineWidth, so
 * the writing side need not know where the width came from. No state is kept between calls.
 */
#include "module/VnMatchPropHelper.h"

#include "Db2dPolyline.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbMLeader.h"
#include "DbMText.h"
#include "DbPolyline.h"
#include "DbText.h"

namespace {

// The width a polyline source hands on, when it has one.
struct PolylineWidth {
  bool linetypeGeneration = false;
  // Filled with the first start width even when the widths differ, so it counts only while uniform
  // is true.
  double width = 0.0;
  bool uniform = false;
};

PolylineWidth readLightweight(const OdDbPolyline* pline) {
  PolylineWidth out;
  out.linetypeGeneration = pline->hasPlinegen();
  out.width = pline->getConstantWidth();
  // A non-zero constant width settles the question at once. Zero does not, since the segments may
  // still carry widths of their own, so they are compared below.
  if (out.width != 0.0) {
    out.uniform = true;
    return out;
  }
  // The last vertex of an open polyline starts no segment, so its stored widths must not count: 4
  // vertices give 4 segments when closed and 3 when open.
  const unsigned int verts = pline->numVerts();
  // An open polyline without vertices has no segment, not a count wrapped round below zero.
  const unsigned int segments = pline->isClosed() ? verts : (verts == 0 ? 0 : verts - 1);
  if (segments == 0) {
    out.uniform = true;
    return out;
  }
  double firstStart = 0.0, firstEnd = 0.0;
  pline->getWidthsAt(0, firstStart, firstEnd);
  out.width = firstStart;
  out.uniform = true;
  // Begins at segment 0 again because its end width has not been compared yet. With widths (0.5,
  // 0.5) and (0.5, 0.7) the loop stops after the second segment, as 0.5 differs from 0.7.
  for (unsigned int i = 0; i < segments && out.uniform; ++i) {
    double start = 0.0, end = 0.0;
    pline->getWidthsAt(i, start, end);
    out.uniform = start == end && start == firstStart;
  }
  return out;
}

// The vertex the iterator stands on, or the next one in the given direction, that opens as a 2D vertex.
OdDb2dVertexPtr reachVertex(OdDbObjectIterator* it, OdDb::OpenMode mode, bool forward) {
  // The iterator is left on the vertex that is returned, not behind it. A caller that wants the
  // next vertex has to step first, or it gets the same one again.
  for (; !it->done(); it->step(forward)) {
    OdDb2dVertexPtr vertex = OdDb2dVertex::cast(it->entity(mode).get());
    if (!vertex.isNull()) return vertex;
  }
  return OdDb2dVertexPtr();
}

PolylineWidth read2d(const OdDb2dPolyline* pline) {
  PolylineWidth out;
  out.linetypeGeneration = pline->isLinetypeGenerationOn();
  OdDbObjectIteratorPtr it = pline->vertexIterator();
  OdDb2dVertexPtr vertex = reachVertex(it.get(), OdDb::kForRead, true);
  // Without vertices the source is uniform with width 0, as a lightweight one is.
  if (vertex.isNull()) {
    out.uniform = true;
    return out;
  }
  out.width = vertex->startWidth();
  if (pline->polyType() == OdDb::k2dQuadSplinePoly || pline->polyType() == OdDb::k2dCubicSplinePoly) {
    // Only the two ends count for a spline fit.
    vertex.release();
    // Restarts from the far end and walks backwards to the last vertex. A spline fit that starts
    // with 1.0 and ends with 1.0 is uniform even if a vertex between them has 3.0.
    it->start(false);
    vertex = reachVertex(it.get(), OdDb::kForRead, false);
    out.uniform = vertex->endWidth() == out.width;
    return out;
  }
  out.uniform = true;
  // The first vertex is tested too, since its end width may differ from its start width. The
  // comparison is exact, without a tolerance.
  while (!vertex.isNull() && out.uniform) {
    out.uniform = vertex->startWidth() == vertex->endWidth() && vertex->startWidth() == out.width;
    // Closes this vertex before the next one is opened.
    vertex.release();
    it->step();
    vertex = reachVertex(it.get(), OdDb::kForRead, true);
  }
  return out;
}

}  // namespace

// Sets width on either result; when the answer is false it is merely the first start width.
bool CVnMatchPropHelper::commonWidth(const OdDb2dPolyline* pline, double& width) {
  PolylineWidth w = read2d(pline);
  width = w.width;
  return w.uniform;
}

void CVnMatchPropHelper::matchPolylineProps(OdSmartPtr<OdDbEntity> source, OdSmartPtr<OdDbEntity> target) {
  PolylineWidth from;
  if (OdDbPolylinePtr pline = OdDbPolyline::cast(source.get()))
    from = readLightweight(pline.get());
  else if (OdDb2dPolylinePtr pline2d = OdDb2dPolyline::cast(source.get()))
    from = read2d(pline2d.get());
  else
    return;

  if (OdDbPolylinePtr pline = OdDbPolyline::cast(target.get())) {
    pline->setPlinegen(from.linetypeGeneration);
    if (from.uniform) pline->setConstantWidth(from.width);
  } else if (OdDb2dPolylinePtr pline2d = OdDb2dPolyline::cast(target.get())) {
    if (from.linetypeGeneration)
      pline2d->setLinetypeGenerationOn();
    else
      pline2d->setLinetypeGenerationOff();
    // With varying widths the target keeps its own, but the linetype generation set above still
    // carries over.
    if (!from.uniform) return;
    // Sets the defaults as well as the widths stored on each vertex, so that both agree.
    pline2d->setDefaultStartWidth(from.width);
    pline2d->setDefaultEndWidth(from.width);
    OdDbObjectIteratorPtr it = pline2d->vertexIterator();
    for (OdDb2dVertexPtr v = reachVertex(it.get(), OdDb::kForWrite, true); !v.isNull();
         it->step(), v = reachVertex(it.get(), OdDb::kForWrite, true)) {
      v->setStartWidth(from.width);
      v->setEndWidth(from.width);
    }
  }
}

void CVnMatchPropHelper::matchTextProps(OdSmartPtr<OdDbEntity> source, OdSmartPtr<OdDbEntity> target) {
  OdDbObjectId style;
  double rotation = 0.0, height = 0.0, oblique = 0.0, widthFactor = 1.0;
  OdDbMText::AttachmentPoint attachment = OdDbMText::kTopLeft;
  bool fill = false, useBackground = false;
  OdCmColor fillColor;

  OdDbTextPtr text = OdDbText::cast(source.get());
  OdDbMTextPtr mtext = text.isNull() ? OdDbMText::cast(source.get()) : OdDbMTextPtr();
  if (!text.isNull()) {
    style = text->textStyle();
    rotation = text->rotation();
    oblique = text->oblique();
    height = text->height();
    widthFactor = text->widthFactor();
  } else if (!mtext.isNull()) {
    style = mtext->textStyle();
    rotation = mtext->rotation();
    height = mtext->textHeight();
    attachment = mtext->attachment();
    fill = mtext->backgroundFillOn();
    if (fill) {
      fillColor = mtext->getBackgroundFillColor();
      useBackground = mtext->useBackgroundColorOn();
    }
  }
  // Also ends the call for a source that is neither kind of text, because style then keeps its
  // initial null value.
  if (style.isNull()) return;

  if (OdDbTextPtr to = OdDbText::cast(target.get())) {
    to->setTextStyle(style);
    to->setRotation(rotation);
    // A multiline source has no obliquing or width factor here, so writing the initial 0 and 1
    // would wipe out the target's own values.
    if (!text.isNull()) {
      to->setOblique(oblique);
      to->setWidthFactor(widthFactor);
    }
    to->setHeight(height);
  } else if (OdDbMTextPtr toMText = OdDbMText::cast(target.get())) {
    toMText->setTextStyle(style);
    toMText->setRotation(rotation);
    toMText->setTextHeight(height);
    // A single-line source leaves fill false, so matching from it switches off the mask of a
    // multiline target.
    if (fill) {
      toMText->setBackgroundFillColor(fillColor);
      toMText->setBackgroundFill(true);
      toMText->setUseBackgroundColor(useBackground);
    } else {
      toMText->setBackgroundFill(false);
    }
    // Only a multiline source has an attachment to give; after a single-line one the target must
    // not fall back to the initial top left.
    if (!mtext.isNull() && toMText->attachment() != attachment) toMText->setAttachment(attachment);
  }
}

void CVnMatchPropHelper::matchMLeaderProps(OdSmartPtr<OdDbEntity> source, OdSmartPtr<OdDbEntity> target) {
  OdDbMLeaderPtr from = OdDbMLeader::cast(source.get());
  OdDbMLeaderPtr to = OdDbMLeader::cast(target.get());
  if (from.isNull() || to.isNull()) return;

  // The style goes first so that the individual values written after it have the last word over
  // whatever the style brings.
  to->setMLeaderStyle(from->MLeaderStyle());
  to->setScale(from->scale());
  to->setArrowSymbolId(from->arrowSymbolId());
  to->setArrowSize(from->arrowSize());
  to->setLeaderLineColor(from->leaderLineColor());
  to->setLeaderLineTypeId(from->leaderLineTypeId());
  to->setLeaderLineType(from->leaderLineType());
  to->setLeaderLineWeight(from->leaderLineWeight());
  to->setEnableDogleg(from->enableDogleg());
  // A source without a dogleg leaves the target's length alone, ready for when its dogleg is
  // switched on again.
  if (from->enableDogleg()) to->setDoglegLength(from->doglegLength());

  using S = OdDbMLeaderStyle;
  // When one holds text and the other a block, neither branch runs and only the settings above are
  // matched.
  if (from->contentType() == S::kMTextContent && to->contentType() == S::kMTextContent) {
    to->setExtendLeaderToText(from->extendLeaderToText());
    to->setEnableLanding(from->enableLanding());
    if (from->enableLanding()) to->setLandingGap(from->landingGap());
    to->setTextAttachmentDirection(from->textAttachmentDirection());
    // The target's text keeps its contents and everything but these five settings.
    OdDbMTextPtr toText = to->mtext();
    OdDbMTextPtr fromText = from->mtext();
    if (!toText.isNull() && !fromText.isNull()) {
      toText->setTextStyle(fromText->textStyle());
      toText->setBackgroundFill(fromText->backgroundFillOn());
      toText->setLineSpacingFactor(fromText->lineSpacingFactor());
      toText->setLineSpacingStyle(fromText->lineSpacingStyle());
      toText->setFlowDirection(fromText->flowDirection());
      // The edits were made on the object that mtext() handed out, so it is given back to the
      // multileader here. Height, alignment and attachment follow through the multileader's own
      // setters.
      to->setMText(toText.get());
    }
    to->setTextHeight(from->textHeight());
    to->setTextAlignmentType(from->textAlignmentType());
    // The attachment type is kept per leader side, so all four have to be copied.
    for (S::LeaderDirectionType d : {S::kLeftLeader, S::kRightLeader, S::kTopLeader, S::kBottomLeader})
      to->setTextAttachmentType(from->textAttachmentType(d), d);
    to->setEnableFrameText(from->enableFrameText());
  } else if (from->contentType() == S::kBlockContent && to->contentType() == S::kBlockContent) {
    to->setBlockScale(from->blockScale());
    to->setBlockColor(from->blockColor());
  }
}

void CVnMatchPropHelper::matchDimensionProps(OdSmartPtr<OdDbEntity> source, OdSmartPtr<OdDbEntity> target) {
  // Only carries the variables across; it never joins a database and goes when the call ends.
  OdDbDimStyleTableRecordPtr record = OdDbDimStyleTableRecord::createObject();
  OdDbObjectId style;
  if (OdDbDimensionPtr dim = OdDbDimension::cast(source.get())) {
    dim->getDimstyleData(record.get());
    style = dim->dimensionStyle();
  } else if (OdDbLeaderPtr leader = OdDbLeader::cast(source.get())) {
    style = leader->dimensionStyle();
    leader->getDimstyleData(record.get());
  } else if (OdDbFcfPtr fcf = OdDbFcf::cast(source.get())) {
    style = fcf->dimensionStyle();
    fcf->getDimstyleData(record.get());
  } else {
    return;
  }
  if (style.isNull()) return;

  if (OdDbDimensionPtr dim = OdDbDimension::cast(target.get())) {
    // Style first, then the variables, here and in the two branches below: values in which the
    // source departs from its style must land on top of the style, not be covered by it.
    dim->setDimensionStyle(style);
    dim->setDimstyleData(record.get());
  } else if (OdDbLeaderPtr leader = OdDbLeader::cast(target.get())) {
    leader->setDimensionStyle(style);
    leader->setDimstyleData(record.get());
  } else if (OdDbFcfPtr fcf = OdDbFcf::cast(target.get())) {
    fcf->setDimensionStyle(style);
    fcf->setDimstyleData(record.get());
  }
}
