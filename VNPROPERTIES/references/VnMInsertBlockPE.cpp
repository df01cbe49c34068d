/*
 * Builds the property rows of a multiple insert. Position, rotation and scale edits go through the
 * move, turn and scale helpers shared with block references, while counts and spacings are set
 * directly on the entity. Scales are converted by the block unit factor in both directions, and
 * the block's own scaling rule decides whether one value drives all three axes. Block name and
 * units are read from the block record at each request.
 */
#include "references/VnMInsertBlockPE.h"

#include "DbBlockTableRecord.h"
#include "VnUtils.h"
#include "references/VnBlockReferenceMoves.h"

OD_RX_DEFINE_MEMBERS(CVnMInsertBlockPE, CVnEntityPE, "CVnMInsertBlockPE")

namespace {
using T = OdDbMInsertBlock;

// A record that does not open and an object of another class both end as a null pointer, so
// callers test for null before use.
OdDbBlockTableRecordPtr blockOf(const T* m) {
  OdDbObjectPtr opened = m->blockTableRecord().openObject(OdDb::kForRead);
  return OdDbBlockTableRecord::cast(opened.get());
}

// A record that does not open counts as scaling freely.
bool scalesUniformly(const T* m) {
  OdDbBlockTableRecordPtr block = blockOf(m);
  return !block.isNull() && block->blockScaling() != 0;
}

// The axis is the index into both arrays, so their order must stay X, Y, Z.
template <VnAxis A>
VnRow positionRow() {
  static const char* const kNames[] = {"Position X", "Position Y", "Position Z"};
  static const wchar_t* const kIcons[] = {L":/Geometry/Geometry_InsertionPointX.png",
                                          L":/Geometry/Geometry_InsertionPointY.png",
                                          L":/Geometry/Geometry_InsertionPointZ.png"};
  return vnOrdinateRow<T, &T::position, vnMoveReference, A>("Geometry", kNames[A], kIcons[A]);
}

// Scales: the stored factors are the shown ones times the block unit factor.

double& axisOf(OdGeScale3d& s, VnAxis axis) {
  // Returns a reference so that the same lookup serves reading in shownScale and writing in
  // rescale.
  return axis == kVnX ? s.sx : axis == kVnY ? s.sy : s.sz;
}

// With a unit factor of 2, a stored 6 shows as 3, and entering 5 stores 10.
template <VnAxis A>
double shownScale(const T* m) {
  OdGeScale3d s = m->scaleFactors();
  return axisOf(s, A) / vnBlockUnitFactor(m);
}

// A uniformly scaled block takes the value on every axis. The attributes follow along the insert's own axes.
template <VnAxis A>
OdResult rescale(T* m, double value) {
  const double f = vnBlockUnitFactor(m);
  OdGeScale3d factors = m->scaleFactors();
  // Compares with the same quotient that shownScale gives, so entering the shown value again
  // leaves the insert and its attributes unwritten.
  if (axisOf(factors, A) / f == value) return eOk;
  const double stored = value * f;
  // With a uniform block, a stored value of 10 turns (6, 6, 6) into (10, 10, 10); otherwise a
  // change on X gives (10, 6, 6).
  if (scalesUniformly(m))
    factors = OdGeScale3d(stored);
  else
    axisOf(factors, A) = stored;
  return vnScaleReference(m, factors, false);
}

template <VnAxis A>
VnRow scaleRow(const char* name, const wchar_t* icon) {
  return vnDoubleRow<T, shownScale<A>, rescale<A>, VnRange::kNonZero, VnDouble::kScale, &kVnMustBeNonZero>("Geometry",
                                                                                                           name, icon)
      .typed(kVnTypeDouble);
}

// Used for Y and Z only. Scale X stays open to editing for a uniform block, and rescale carries
// its value to the other axes. An object of another class, or one not open for reading, counts as
// read-only, and that test comes first because the block is reached through the insert.
bool isScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* m = o && o->isKindOf(T::desc()) ? static_cast<const T*>(o) : nullptr;
  return !m || !m->isReadEnabled() || scalesUniformly(m);
}

// An insert whose block does not open shows an empty value here and in blockUnits.
CVnVariant blockName(const T* m) {
  OdDbBlockTableRecordPtr block = blockOf(m);
  return block.isNull() ? CVnVariant() : CVnVariant(CVnString(block->getName()));
}
CVnVariant blockUnits(const T* m) {
  OdDbBlockTableRecordPtr block = blockOf(m);
  return block.isNull() ? CVnVariant() : CVnVariant(CVnUtils::GetStringForUnitScalingFactor(block->blockInsertUnits()));
}
CVnVariant unitFactor(const T* m) {
  return CVnVariant(vnBlockUnitFactor(m), true);
}

// The SDK holds the counts in 16 bits.
const VnRefusalText kColumnsCount{"Invalid value for property Columns", "Error"};
// Columns and rows need separate named objects because the row templates take the address of the
// text as an argument.
const VnRefusalText kRowsCount{"Invalid value for property Rows", "Error"};

const VnRow kRows[] = {
    positionRow<kVnX>(),
    positionRow<kVnY>(),
    positionRow<kVnZ>(),
    scaleRow<kVnX>("Scale X", L":/Geometry/Geometry_ScaleX.png"),
    scaleRow<kVnY>("Scale Y", L":/Geometry/Geometry_ScaleY.png").readOnlyWhen(isScaleReadOnly),
    scaleRow<kVnZ>("Scale Z", L":/Geometry/Geometry_ScaleZ.png").readOnlyWhen(isScaleReadOnly),
    vnComputedRow<T, blockName>("Misc", "Name", L":/Misc/Misc_Name.png"),
    vnAngleRow<T, &T::rotation, vnTurnReference>("Misc", "Rotation", L":/Misc/Misc_Rotation.png"),
    vnIntegerRow<T, &T::columns, &T::setColumns, 1, 65535, &kColumnsCount>("Misc", "Columns",
                                                                           L":/Misc/Misc_Columns.png"),
    vnDoubleRow<T, &T::columnSpacing, &T::setColumnSpacing>("Misc", "Column spacing", L":/Misc/Misc_ColumnSpacing.png"),
    vnIntegerRow<T, &T::rows, &T::setRows, 1, 65535, &kRowsCount>("Misc", "Rows", L":/Misc/Misc_Rows.png"),
    vnDoubleRow<T, &T::rowSpacing, &T::setRowSpacing>("Misc", "Row spacing", L":/Misc/Misc_RowSpacing.png"),
    vnComputedRow<T, blockUnits>("Misc", "Block UnitSystem", L":/Misc/Misc_BlockUnit.png", kVnTypeString),
    vnComputedRow<T, unitFactor>("Misc", "Block UnitScale", L":/Misc/Misc_UnitFactor.png", kVnTypeDouble),
};
}  // namespace

VnRowTable CVnMInsertBlockPE::rows() {
  return vnRows(kRows);
}

VnAdjustmentTable CVnMInsertBlockPE::adjustments() {
  // A function-local static is built on the first call and outlives it, so the returned table can
  // refer to it.
  static const VnAdjustment kAdjustments[] = {
      vnAnsweredFor(vnIsA<OdDbMInsertBlock>, "General", "LineScale", nullptr, nullptr, kVnWritable),
  };
  return vnAdjustments(kAdjustments);
}
