#pragma once
// The AEC geometry library's global settings.
#include "Ge.h"

#ifndef AECGE_API
#define AECGE_API __attribute__((visibility("default")))
#endif

namespace AECGeGbl {
// Points closer than its equal-point value are one point.
AECGE_API extern OdGeTol gTol;
}  // namespace AECGeGbl

namespace AECGe {
// Arcs become chords at most this fraction of their radius away from them, so an area is short by at most
// about two thirds of that fraction of the arcs' share.
constexpr double kChordDeviation = 1e-6;
}  // namespace AECGe
