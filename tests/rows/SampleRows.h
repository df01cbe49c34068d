#pragma once
// The palette of sample objects as the host shows it, for the tests that look at every row.
#include <string>
#include <vector>

#include "VnContract.h"
#include "VnHost.h"

namespace vnrows {

// Every object of the drawing whose class has an extension attached, in database order.
std::vector<OdDbObjectId> objectsWithExtension(const vnhost::Drawing& d);

// The host's palette of one object and, since the host's rows do not say, whether each row has a setter.
struct Palette {
  vnhost::PaletteObject object;
  std::vector<bool> hasSetter;
};
// The extra variant goes to every getter, as the palette hands over the chosen vertex.
Palette paletteOf(vnhost::Host& host, vnhost::Drawing& d, const OdDbObjectId& id,
                  const CVnVariant& extra = CVnVariant());

// The module loaded and a host over the sweep drawing: the sample and a default object of every served class it lacks.
struct SweptSample {
  SweptSample();
  vncontract::SweepDrawing d;
  vnhost::Host host;
  std::vector<OdDbObjectId> objects() const { return objectsWithExtension(d.drawing); }
  Palette palette(const OdDbObjectId& id, const CVnVariant& extra = CVnVariant()) {
    return paletteOf(host, d.drawing, id, extra);
  }
};

// Doubles that differ only in their last digits, as between builds.
bool nearlyEqual(double a, double b);

// "OdDbLine 2A"
std::string describe(const OdDbObjectId& id);
// "OdDbLine 2A General/Layer"
std::string describe(const OdDbObjectId& id, const vnhost::PaletteRow& row);

}  // namespace vnrows
