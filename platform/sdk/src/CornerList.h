#pragma once
// The four corners that faces, 2D solids and traces keep.
#include "Ge.h"
#include "OdError.h"

inline bool odIsCornerIndex(int index) {
  return index >= 0 && index < 4;
}

inline OdResult odCornerAt(const OdGePoint3d (&corners)[4], int index, OdGePoint3d& point) {
  if (!odIsCornerIndex(index)) return eInvalidIndex;
  point = corners[index];
  return eOk;
}
