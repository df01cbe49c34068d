#pragma once
// The host drawing-database library's extension entry: settings the SDK classes do not expose themselves.
#include "DbAttributeDefinition.h"
#include "DbDiametricDimension.h"
#include "DbRadialDimension.h"

class OD_SDK_API DbExtension {
 public:
  virtual ~DbExtension() = default;
  // The width of an attribute definition's multiline text; kept on the attribute definition while it is
  // single-line too, so a later conversion takes it.
  virtual double GetMTextAttributeWidth(const OdDbAttributeDefinition* attdef) const;
  // eInvalidInput for a negative or non-finite width, eNotOpenForWrite unless the definition is writable.
  virtual OdResult SetMTextAttributeWidth(OdDbAttributeDefinition* attdef, double width);
  // Switches a radius dimension's extension arc; eNotOpenForWrite unless the dimension is writable.
  virtual OdResult SetRadialExtArcOn(OdDbRadialDimension* dim, bool on);
};

// The library's one extension object.
OD_SDK_API DbExtension* GetVnDbExtension();
