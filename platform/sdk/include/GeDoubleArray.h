#pragma once
// Arrays of doubles.
#include "OdArray.h"

typedef OdArray<double> OdGeDoubleArray;
