#pragma once
// 3D solids: the kind and position of the recorded primitive, the hand-over of each solid to a new extension of
// its primitive's kind, and the frame every primitive extension shares (its dynamic rows on the record road, its
// run-time class and its listing part); and the solid's printer.
#include "Db3dSolid.h"
#include "Vn3dSolidShape.h"
#include "module/VnEntityPE.h"

class CVn3dSolidPE : public VnPropertyPE<CVn3dSolidPE, CVnEntityPE, OdDb3dSolid> {
  OD_RX_DECLARE_MEMBERS(CVn3dSolidPE);

 public:
  static constexpr const char* kClassKey = "3D Solid";
  // "Solid type" while the solid has a record, the three Position rows while its kind is placed.
  static const VnDynamicTable& dynamicRows();
  // A new extension of the primitive's kind, or this one; the caller holds the only reference.
  CVnPropertyPEImpl* GetPropertyPEOverride(OdDbObject* object) override;
};

class CVn3dSolidInfo : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
};

namespace vnsolid {
// The record of a solid as the solid-shape extension answers it, or null; the class error for no solid.
CVn3dSolidShapePtr recordOf(const OdDbObject* object);
}  // namespace vnsolid
// The recorded primitive of a solid as Kind, or null: no solid-shape extension, no record, another kind. An
// object with the extension that is no solid raises the SDK's class error.
template <class Kind>
OdSmartPtr<Kind> vnRecorded(const OdDbObject* object);
// The solid-shape extension of the object, or null.
OdSmartPtr<CVn3dSolidShapePE> vnSolidShapeOf(const OdDbObject* object);
// Whether the object is a solid with a recorded primitive: the availability of the rows every kind shows.
bool vnHasRecord(const OdDbObject* object);

// The frame of a primitive extension: the 3D-solid rows first, then the rows of Self::dynamicRows() shown for the
// object.
template <class Self>
class VnPrimitivePE : public VnPropertyPE<Self, CVn3dSolidPE, OdDb3dSolid> {
 public:
  static constexpr const char* kClassKey = "3D Solid";
  // A new instance through the registered run-time class; OdError 255 before registration.
  static OdSmartPtr<Self> createObject();
  // No row names it.
  static CVnVariant PerformGroupAction(const OdDbObjectIdArray& ids, CVnPropertyDescription* desc, const CVnVariant& a,
                                       const CVnVariant& b);
};

// A primitive's listing part: for a solid whose record is a Kind, Self::printLines(Kind*, VnPrintOut&), "Solid type"
// first.
template <class Self, class Kind>
class VnPrimitiveInfo : public CVnPrintObjectInfoPE {
 public:
  static void PrintInfo(OdDbObject* object, CVnPrintInfoContext& context);
};

// The primitives' checks, all with the tolerance 1e-10: a size greater than it, a value not below its negative, a
// value farther from zero (a height may point down, a torus turn inside out).
inline bool vnAboveTolerance(double v) {
  return v > 1e-10;
}
inline bool vnNotBelowTolerance(double v) {
  return v >= -1e-10;
}
inline bool vnOffZero(double v) {
  return v < -1e-10 || v > 1e-10;
}

// A double of the recorded primitive as Kind: Get a member or free function of the kind; Set a member or free
// function of (Kind*, double) answering the record's status. A value a row takes is finite and passes Check;
// Check null takes any finite value and refuses others without a message, a Check refuses with "Invalid input.".
// Degrees: shown in degrees, stored in radians. The setter answers 5100 once it wrote, or, for a record whose
// answer counts, -5001 when the record refused. Get may answer a variant of its own (empty: nothing to show), and
// Set a bool (false: nothing written, -5001).
enum class VnRecordAnswer { kIgnored, kCounts };
template <class Kind, auto Get, auto Set, bool (*Check)(double) = nullptr, bool Degrees = false,
          VnRecordAnswer A = VnRecordAnswer::kIgnored>
VnRow vnPrimitiveRow(const char* name, const wchar_t* icon);
// A whole number of the recorded primitive as Kind, exchanged as a 32-bit integer: a number outside Lo..Hi is
// refused with "Invalid input." before the kind is looked at. The record's answer is not looked at.
template <class Kind, auto Get, auto Set, long long Lo, long long Hi>
VnRow vnPrimitiveIntegerRow(const char* name, const wchar_t* icon);
// A value list of the recorded primitive as Kind: Current(const Kind*) answers the tag of the current entry, and
// Set(Kind*, int tag) writes an entry's tag, answering the record's status; a tag the list does not hold is
// refused before anything is written.
template <class Kind, auto Current, auto Set, const VnChoiceList* L, VnRecordAnswer A = VnRecordAnswer::kIgnored>
VnRow vnPrimitiveChoiceRow(const char* name, const wchar_t* icon);
// One coordinate of a point or one component of a vector that the record holds, shown and taken as stored (no
// working-plane conversion): a write replaces it and keeps the other two.
template <class Kind, auto Get, auto Set, VnAxis A, VnRecordAnswer R = VnRecordAnswer::kIgnored>
VnRow vnPrimitiveComponentRow(const char* name, const wchar_t* icon);
// A read-only row of the family: its value computed from the record, its setter answering 5100 and writing
// nothing.
template <class Kind, CVnVariant (*F)(const Kind*)>
VnRow vnPrimitiveReadOnlyRow(const char* name, const wchar_t* icon);
// The setter of a read-only row of the family.
int vnKeepsValue(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&);
// The angle of the primitive's X axis on the XY plane, in radians.
double vnPrimitiveRotation(const CVn3dSolidShape* shape);
// The same angle as the palette's read-only "Rotation" shows it, in degrees.
template <class Kind>
CVnVariant vnPrimitiveRotationInDegrees(const Kind* shape) {
  return CVnVariant(vnPrimitiveRotation(shape) / OdaPI * 180.0, true);
}

// The rows of a primitive sized by its length and width (greater than 1e-10) and its height (passing IsHeight),
// with its rotation shown; and its listing lines after "Solid type" with the kind's text.
template <class Kind, bool (*IsHeight)(double)>
struct VnSizedPrimitive {
  static const VnDynamicTable& rows();
  static void print(Kind* shape, VnPrintOut& out, const char* kindText);
};

#include "solids/Vn3dSolidPE.inl"
