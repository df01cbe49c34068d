#pragma once
// The area text of area rows: circles, lightweight polylines and regions show an area as text in the drawing's
// units, or as the plain number when the host asks for it.
#include "module/VnPropertyPE.h"

// The extra variant that asks an area row for the plain number: the double 1111.0 (an integer does not).
bool vnAsksRawArea(const CVnVariant& extra);
// The area as the row shows it: the plain number (flag set) for the raw request; otherwise text in the linear
// units of the active document's drawing (the object's own without an active document): in the feet-and-inches
// modes 3 and 4 the translation of "%1 sq. in. (%2 sq. ft.)" in the class's context, filled with the area and the
// area divided by 144 in decimal notation; in any other mode the area in the drawing's units.
CVnVariant vnAreaValue(const OdDbObject* object, double area, const CVnVariant& extra, const char* context);
// Reads an edited area text back, in the same units: in modes 3 and 4 the number before the first " sq. in." (the
// square feet after it follow from that number), in any other mode the whole text. False when the text has no such
// number, or one that is zero or not finite.
bool vnParseAreaText(const OdDbObject* object, const CVnString& text, double& area);
