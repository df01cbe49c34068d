/*
 * Relates a block reference's stored scale to its drawing, and moves, turns or scales the
 * reference together with what it carries. Each of the three changes builds one matrix from the
 * reference's present state, tests the carried data against it, and then applies that same matrix
 * to the attributes and, where asked, to the xdata. The matrix expresses the step from the old
 * state to the new one, so it has to be built before the reference itself is written. The tests
 * work on copies, which is why a refused change leaves no half-moved attributes behind.
 */
#include "references/VnBlockReferenceMoves.h"

#include <cmath>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "VnAnnotationContext.h"
#include "VnUtils.h"
#include "module/VnPropertyPE.h"

double vnBlockUnitFactor(const OdDbBlockReference* reference) {
  if (!reference) return 1.0;
  OdDbObjectPtr opened = reference->blockTableRecord().openObject(OdDb::kForRead);
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(opened.get());
  OdDbDatabase* db = reference->database();
  if (block.isNull() || !db) return 1.0;
  const int blockUnits = block->blockInsertUnits(), drawingUnits = db->getINSUNITS();
  // A unitless side has no ratio to the other, so the factor falls back to 1 before any unit is
  // looked up. Two equal units give 1 by the division below as well.
  if (blockUnits == 0 || drawingUnits == 0) return 1.0;
  return CVnUtils::GetUnitScalingFactor(blockUnits) / CVnUtils::GetUnitScalingFactor(drawingUnits);
}

// The context knows the current scale by name only, so the name is looked up again in the
// reference's database. The result is finite and nonzero on every path, and callers multiply and
// divide by it without a test of their own.
double vnAnnotationFactor(const OdDbBlockReference* reference) {
  const OdDbObjectId id = reference->objectId();
  if (!CVnObjectAnnotationContext::IsAnnotative(id)) return 1.0;
  CVnAnnotationScalePtr scale =
      CVnObjectAnnotationContext::GetByName(reference->database(), CVnObjectAnnotationContext(id).GetCurrentScale());
  if (scale.isNull()) return 1.0;
  const double k = scale->GetScaleFactor();
  // A scale without a usable factor leaves the stored factors as they are.
  return std::isfinite(k) && k != 0.0 ? k : 1.0;
}

namespace {
bool attributesStayFinite(const OdDbBlockReference* reference, const OdGeMatrix3d& xform) {
  const double stretch = xform.scale();
  for (OdDbObjectIteratorPtr it = reference->attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr a = reference->openAttribute(it->objectId(), OdDb::kForRead);
    if (a.isNull()) continue;
    // Both points are copies: transformBy changes them in place, and the attribute keeps its own
    // position.
    OdGePoint3d p = a->position(), q = a->alignmentPoint();
    if (!vnIsFinite(p.transformBy(xform)) || !vnIsFinite(q.transformBy(xform)) || !std::isfinite(a->height() * stretch))
      return false;
  }
  return true;
}

// Every application's xdata, as the SDK transforms it.
bool xDataStaysFinite(const OdDbObject* object, const OdGeMatrix3d& xform) {
  const double stretch = xform.scale();
  for (OdResBufPtr rb = object->xData(); !rb.isNull(); rb = rb->next()) {
    OdGePoint3d p = rb->getPoint3d();
    // Only world points and distances are tested, since the other kinds of xdata do not follow a
    // transformation.
    if (rb->restype() == OdResBuf::kDxfXdWorldXCoord && !vnIsFinite(p.transformBy(xform))) return false;
    if (rb->restype() == OdResBuf::kDxfXdDist && !std::isfinite(rb->getDouble() * stretch)) return false;
  }
  return true;
}
}  // namespace

bool vnCarriedStayFinite(const OdDbBlockReference* reference, const OdGeMatrix3d& xform, bool withXData) {
  return attributesStayFinite(reference, xform) && (!withXData || xDataStaysFinite(reference, xform));
}

void vnTransformAttributes(OdDbBlockReference* reference, const OdGeMatrix3d& xform) {
  for (OdDbObjectIteratorPtr it = reference->attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr attribute = reference->openAttribute(it->objectId(), OdDb::kForWrite);
    if (!attribute.isNull()) attribute->transformBy(xform);
  }
}

OdResult vnMoveReference(OdDbBlockReference* reference, const OdGePoint3d& position) {
  // From (10,0,0) to (15,5,0) the displacement is (5,5,0), so an attribute at (12,1,0) ends at
  // (17,6,0). A position that is not finite spoils this matrix, but the test below returns before
  // it is applied.
  const OdGeMatrix3d move = OdGeMatrix3d::translation(position - reference->position());
  if (!vnIsFinite(position) || !vnCarriedStayFinite(reference, move, true)) return eInvalidInput;
  vnTransformAttributes(reference, move);
  reference->xDataTransformBy(move);
  reference->setPosition(position);
  return eOk;
}

OdResult vnTurnReference(OdDbBlockReference* reference, double angle) {
  if (!std::isfinite(angle)) return eInvalidInput;
  // The angle is absolute, in radians, and the attributes turn by the difference only: from 30 to
  // 90 degrees they turn by 60. Once setRotation has run, that difference can no longer be
  // computed.
  const OdGeMatrix3d turn =
      OdGeMatrix3d::rotation(angle - reference->rotation(), reference->normal(), reference->position());
  if (!vnCarriedStayFinite(reference, turn, false)) return eInvalidInput;
  vnTransformAttributes(reference, turn);
  reference->setRotation(angle);
  return eOk;
}

// Read from the right: the inverse brings a point into the reference's own axes, the ratios scale
// it there, and axes puts it back. Going from (2,1,1) to (4,1,1), a point 3 units along the own X
// axis ends 6 units along it. The old factors are divisors, so none of them may be zero.
OdGeMatrix3d vnReferenceScaling(const OdDbBlockReference* reference, const OdGeScale3d& from, const OdGeScale3d& to) {
  const OdGeMatrix3d axes = OdGeMatrix3d::translation(reference->position().asVector()) *
                            OdGeMatrix3d::planeToWorld(reference->normal()) *
                            OdGeMatrix3d::rotation(reference->rotation(), OdGeVector3d::kZAxis);
  return axes * OdGeMatrix3d::scaling(to.sx / from.sx, to.sy / from.sy, to.sz / from.sz) * axes.inverse();
}

OdResult vnScaleReference(OdDbBlockReference* reference, const OdGeScale3d& factors, bool withXData) {
  const OdGeScale3d old = reference->scaleFactors();
  const OdGeMatrix3d scaling = vnReferenceScaling(reference, old, factors);
  if (!vnCarriedStayFinite(reference, scaling, withXData)) return eInvalidInput;
  // The factors are stored before anything else is written because the SDK may refuse them; the
  // attributes must not be scaled for factors the reference did not take.
  const OdResult r = reference->setScaleFactors(factors);
  if (r != eOk) return r;
  vnTransformAttributes(reference, scaling);
  if (withXData) reference->xDataTransformBy(scaling);
  return eOk;
}
