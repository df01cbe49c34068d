#pragma once
// A value of a table cell or a field: nothing, a number or a text, with its unit type and its data format.
#include <cstdarg>

#include "OdString.h"

class OD_SDK_API OdValue {
 public:
  enum DataType : int {
    kUnknown = 0,
    kLong = 1,
    kDouble = 2,
    kString = 4,
    kDate = 8,
    kPoint = 0x10,
    k3dPoint = 0x20,
    kObjectId = 0x40,
    kBuffer = 0x80,
    kResbuf = 0x100,
    kGeneral = 0x200,
    kColor = 0x400
  };
  enum UnitType : int {
    kUnitless = 0,
    kDistance = 1,
    kAngle = 2,
    kArea = 4,
    kVolume = 8,
    kCurrency = 0x10,
    kPercentage = 0x20
  };
  enum FormatOption : int {
    kFormatOptionNone = 0,
    kForEditing = 1,
    kForExpression = 2,
    kUseMaximumPrecision = 4,
    kIgnoreMtextFormat = 8
  };

  OdValue() = default;
  explicit OdValue(double d) : m_type(kDouble), m_double(d) {}
  explicit OdValue(const OdString& s) : m_type(kString), m_string(s) {}

  DataType dataType() const { return m_type; }
  UnitType unitType() const { return m_unit; }
  void setUnitType(UnitType u) { m_unit = u; }
  bool isValid() const { return m_type != kUnknown; }
  double getDouble() const { return m_type == kDouble ? m_double : 0.0; }
  OdString getString() const { return m_type == kString ? m_string : OdString(); }
  OdString getFormat() const { return m_format; }
  void setFormat(const OdString& f) { m_format = f; }
  // The value as shown: a text as it is; a number with the places of the format's "%pr" code, else in the
  // shortest form that reads back the same.
  OdString format(FormatOption option = kFormatOptionNone) const;
  bool operator==(const OdValue& o) const {
    return m_type == o.m_type && m_unit == o.m_unit && m_double == o.m_double && m_string == o.m_string &&
           m_format == o.m_format;
  }
  bool operator!=(const OdValue& o) const { return !(*this == o); }

 private:
  DataType m_type = kUnknown;
  UnitType m_unit = kUnitless;
  double m_double = 0.0;
  OdString m_string;
  OdString m_format;
};

// The SDK's wide-string scanning with a list of arguments, as vswscanf.
OD_SDK_API int Od_vswscanfV(const wchar_t* buffer, const wchar_t* format, va_list args);
