#pragma once
// What the multiline text and the multileader's text content share: the flow-direction and line-spacing lists,
// the line-spacing rule and the angle of the working plane that rotations are shown in.
#include "DbMText.h"
#include "module/VnPropertyPE.h"

// "Horizontal" 1, "Vertical" 3, "ByStyle" 5.
extern const VnChoiceList kVnMTextDirection;
// "At least" 1, "Exactly" 2.
extern const VnChoiceList kVnLineSpaceStyle;

// The angle of the working plane's X axis, counter-clockwise about its normal, from the world X axis (turned
// by pi when the plane looks down the world Z axis).
double vnWorkingPlaneAngle(const OdDbObject* object);

// The line-space distance: the text height times the factor times 5/3.
double vnLineSpaceDistance(const OdDbMText* text);
// Factors from 0.25 to 4.0 are written; any other, or none, shows "Invalid input" and is refused.
int vnSetLineSpacingFactor(OdDbMText* text, double factor);
// The factor that gives the distance at the text's height; refused as a factor is, and without a text height.
int vnSetLineSpaceDistance(OdDbMText* text, double distance);
