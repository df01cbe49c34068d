#pragma once
// The linear row set: the rows of units, tolerance zeros and alternate units that the one-arrow base and the
// linear dimension kinds share, in the linear kinds' order. K is the class whose objects the rows serve: another
// object gets no value and no write, also where the accessor itself reads any dimension.
#include "dimensions/VnDimension1ArrowPE.h"

template <class K, VnGetMethod Get>
CVnVariant vnKindGet(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& x) {
  return vnIsKindOf(o, K::desc()) ? Get(o, d, x) : CVnVariant();
}
template <class K, VnSetMethod Set>
int vnKindSet(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
  return vnIsKindOf(o, K::desc()) ? Set(o, d, v, x) : kVnSetRefused;
}

// The rows, for the dimension base and for the aligned, rotated, arc-length and ordinate kinds.
template <class K>
VnRowTable vnLinearRowSet();
