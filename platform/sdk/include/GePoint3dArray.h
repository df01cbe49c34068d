#pragma once
// Arrays of points.
#include "Ge.h"
#include "OdArray.h"

typedef OdArray<OdGePoint3d> OdGePoint3dArray;
