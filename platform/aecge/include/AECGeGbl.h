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
// Arcs become chords at most this fraction of their radius away from them, so a region's area is short by at most
// four thirds of that fraction of the sectors of its arcs (a radius squared times half the angle, each).
constexpr double kChordDeviation = 1e-6;
}  // namespace AECGe
