#pragma once
// Utilities of the host's kernel.
#include "DbEntity.h"
#include "DbSymbolTable.h"
#include "VnString.h"

class VN_KERNEL_API CVnUtils {
 public:
  // Fills url and answers whether the entity has a hyperlink.
  static bool IsHyperLink(OdDbObject* object, CVnString& url, bool noDescription = true);
  // Stores text as the entity's hyperlink (an empty text removes it); answers success.
  static bool SetHyperLink(OdDbObject* object, const CVnString& text);
};

// A lineweight as the listing shows it: its code, or ByLayer, ByBlock or Default.
VN_KERNEL_API CVnString toString(OdDb::LineWeight weight);
