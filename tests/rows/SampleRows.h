#pragma once
// The palette of sample objects as the host shows it, for the tests that look at every row.
#include <string>
#include <vector>

#include "VnHost.h"

namespace vnrows {

// Every object of the drawing whose class has an extension attached, in database order.
std::vector<OdDbObjectId> objectsWithExtension(const vnhost::Drawing& d);

// The host's palette of one object and, since the host's rows do not say, whether each row has a setter.
struct Palette {
  vnhost::PaletteObject object;
  std::vector<bool> hasSetter;
};
Palette paletteOf(vnhost::Host& host, vnhost::Drawing& d, const OdDbObjectId& id);

// "OdDbLine 2A"
std::string describe(const OdDbObjectId& id);
// "OdDbLine 2A General/Layer"
std::string describe(const OdDbObjectId& id, const vnhost::PaletteRow& row);

}  // namespace vnrows
