#pragma once
// Arrowheads of dimensions and leaders: the blocks they are drawn from.
#include "DbDatabase.h"

class OD_SDK_API OdDmUtil {
 public:
  // The block of an arrowhead, by block name with letter case ignored: the null id for the default arrowhead
  // ("_ClosedFilled" or an empty name); a built-in arrowhead's block is made first when the drawing lacks it;
  // another name the drawing has no block of gives the null id.
  static OdDbObjectId getArrowId(const OdString& blockName, OdDbDatabase* db);
  // The arrowhead's name: empty for the null id, a built-in arrowhead's name without its leading underscore
  // ("Dot" for "_Dot"), any other block's name as it is.
  static OdString arrowName(const OdDbObjectId& blockId);
};
