#pragma once
// The property framework's texts of values, one text per value, as listings print them.
#include "CmColor.h"
#include "DbObject.h"
#include "VnPropertyFramework.h"
#include "VnUtils.h"

// The decimal integer, sign kept.
VN_FRAMEWORK_API CVnString toString(int value);
// The shortest decimal that reads back as the same double; "nan", "inf" and "-inf" for the others.
VN_FRAMEWORK_API CVnString toString(double value);
// "true" or "false".
VN_FRAMEWORK_API CVnString toString(bool value);
VN_FRAMEWORK_API CVnString toString(const OdString& value);
// "ByLayer", "ByBlock", "None", "Foreground", the colour index, or "r,g,b".
VN_FRAMEWORK_API CVnString toString(const OdCmColor& value);
// The handle in hexadecimal; "0" for the null id.
VN_FRAMEWORK_API CVnString toString(OdDbObjectId value);
