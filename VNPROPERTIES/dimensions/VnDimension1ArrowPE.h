#pragma once
// The base of the dimension kinds with one arrowhead (diametric, radial, jogged radial): the arrow, centre mark,
// dimension line and extension arc, the text placement shown, and the primary, tolerance and alternate units.
#include "dimensions/VnDimensionPE.h"

// No instance of its own: only the kinds derived from it are attached.
class CVnDimension1ArrowPE : public VnPropertyPE<CVnDimension1ArrowPE, CVnDimensionPE, OdDbDimension> {
  OD_RX_DECLARE_MEMBERS(CVnDimension1ArrowPE);

 public:
  static constexpr const char* kClassKey = "Dimension";
  // The dynamic rows come once, through the dimension base.
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  // Accessors the dimension kinds call or register.
  static CVnVariant GetArrow(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetArrow(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                      const CVnVariant& extra);
  static CVnVariant GetExtLine(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetExtLine(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                        const CVnVariant& extra);
  static CVnVariant GetFractionalType(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetFractionalType(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                               const CVnVariant& extra);
  // Editable only for architectural and fractional units.
  static bool IsFractionalTypeReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant GetDimunits(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetDimunits(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                         const CVnVariant& extra);
  static CVnVariant GetPrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetPrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
  static CVnVariant GetAltFormat(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetAltFormat(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
  static CVnVariant GetAltPrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetAltPrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                             const CVnVariant& extra);
  // The alternate rows after "Alt enabled" are read-only while alternate units are off.
  static bool IsAltRowReadOnly(OdDbObject* object, CVnPropertyDescription* desc);

  static CVnVariant GetCenterMark(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetCenterMark(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                           const CVnVariant& extra);
  static CVnVariant GetCenterMarkSize(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetCenterMarkSize(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                               const CVnVariant& extra);
  static bool IsCenterMarkSizeReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
};

// The extension arc's setters through the host library, for a radius and a diametric dimension.
int RadialSetExtLine(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                     const CVnVariant& extra);
int DiametricSetExtLine(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                        const CVnVariant& extra);
