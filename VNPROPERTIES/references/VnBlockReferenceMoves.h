#pragma once
// What block references and multiple inserts share: the block unit factor, and the moves, turns and scalings that
// carry the reference's attributes (and, for a move or a scaling, its xdata) along. The attributes are the
// reference's own entities: the reference does not move them itself.
#include "DbBlockReference.h"
#include "GeScale3d.h"

// The number of drawing units in one unit of the reference's block: 1 when the block does not open or either the
// block's or the drawing's insertion units are unitless.
double vnBlockUnitFactor(const OdDbBlockReference* reference);
// The factor of the drawing's current annotation scale for an annotative reference; 1 otherwise.
double vnAnnotationFactor(const OdDbBlockReference* reference);

// Whether every attribute of the reference (and, when asked, every world point and distance of its xdata) keeps
// finite values under the transform: what is carried along is checked before anything is written.
bool vnCarriedStayFinite(const OdDbBlockReference* reference, const OdGeMatrix3d& xform, bool withXData);
// Transforms every attribute of the reference that opens for write.
void vnTransformAttributes(OdDbBlockReference* reference, const OdGeMatrix3d& xform);
// Places the reference at the world point; attributes and xdata move by the same displacement. Answers
// eInvalidInput, changing nothing, when the point or anything carried along would not be finite.
OdResult vnMoveReference(OdDbBlockReference* reference, const OdGePoint3d& position);
// Turns the reference to the angle; its attributes turn by the difference about its normal through its insertion
// point. Answers eInvalidInput, changing nothing, when the angle or an attribute would not be finite.
OdResult vnTurnReference(OdDbBlockReference* reference, double angle);
// The scaling from one set of factors to another along the reference's own axes, about its insertion point.
OdGeMatrix3d vnReferenceScaling(const OdDbBlockReference* reference, const OdGeScale3d& from, const OdGeScale3d& to);
// Stores the factors; attributes (and, when asked, the xdata) follow by the scaling from the old factors. Answers
// the SDK's result: nothing is changed when it refuses the factors, or eInvalidInput when an attribute would not
// stay finite.
OdResult vnScaleReference(OdDbBlockReference* reference, const OdGeScale3d& factors, bool withXData);
