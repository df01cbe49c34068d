#pragma once
// Utilities of the host's kernel.
#include "CmColor.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbEntity.h"
#include "DbSymbolTable.h"
#include "VnString.h"

class VN_KERNEL_API CVnUtils {
 public:
  // Fills url and answers whether the entity has a hyperlink.
  static bool IsHyperLink(OdDbObject* object, CVnString& url, bool noDescription = true);
  // Stores text as the entity's hyperlink (an empty text removes it); answers success.
  static bool SetHyperLink(OdDbObject* object, const CVnString& text);
  // The name under which a dynamic block is known, which the block table's lookup finds; empty for a record
  // that is no dynamic block, or none.
  static CVnString GetDynBlockName(const OdDbBlockTableRecordPtr& record);
  // The dynamic block definition a reference was made from; null for a reference to no dynamic block.
  static OdDbObjectId GetDynBlockId(const OdDbBlockReferencePtr& reference);
  // The length of one unit of an insert-units code (INSUNITS) in metres; 1 for unitless and unknown codes.
  static double GetUnitScalingFactor(int units);
  // The display name of an insert-units code.
  static CVnString GetStringForUnitScalingFactor(int units);
  // A colour as the host shows it, untranslated: "None" for no colour, "ByLayer", "ByBlock", the seven named
  // indexes ("Red" ...), "Color n" for another index, "r,g,b" for a true colour.
  static CVnString ColorToDisplayString(const OdCmColor& color);
};

// A lineweight as the listing shows it: its code, or ByLayer, ByBlock or Default.
VN_KERNEL_API CVnString toString(OdDb::LineWeight weight);
