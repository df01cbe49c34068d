/*
 * Turns a result code into a throwable error: the constructors build the UTF-8 message once
 * through odResultText, and the accessors only read it back. A handler for OdError also catches
 * the derived kinds.
 */
#pragma once
// Result codes and the exception the SDK raises.
#include <exception>
#include <string>

#include "OdString.h"

#ifndef OD_SDK_API
#define OD_SDK_API __attribute__((visibility("default")))
#endif

// The values have gaps, so they cannot serve as indexes into a dense table.
enum OdResult {
  eOk = 0,
  eNotImplemented = 1,
  eNotApplicable = 3,
  eInvalidInput = 5,
  eNullObjectId = 20,
  eNotThatKindOfClass = 39,
  eKeyNotFound = 40,
  eWasErased = 45,
  eInvalidIndex = 50,
  eNotOpenForWrite = 60,
  eOnLockedLayer = 71,
  eInvalidLayer = 72,
  eDuplicateKey = 80,
  eCannotBeErasedByCaller = 84,
  eRegappIdNotFound = 90,
  eInvalidDwgVersion = 100,
  eNullPtr = 110,
  eNotInitializedYet = 255,
  eAlreadyInitialized = 313,
  eLoadFailed = 400,
};

OD_SDK_API OdString odResultText(OdResult res);

class OD_SDK_API OdError : public std::exception {
 public:
  explicit OdError(OdResult code) : m_code(code), m_text(odResultText(code).toUtf8()) {}
  // With eLoadFailed and detail "no entry", the message is that code's text followed by ": no
  // entry".
  OdError(OdResult code, const std::string& detail)
      : m_code(code), m_text(odResultText(code).toUtf8() + ": " + detail) {}
  OdResult code() const { return m_code; }
  // Converts back from UTF-8 through a C string, so a NUL embedded in the detail ends the text
  // there.
  OdString description() const { return OdString(m_text.c_str()); }
  // The pointer is into m_text, so it is valid only while this exception object lives.
  const char* what() const noexcept override { return m_text.c_str(); }

 private:
  OdResult m_code;
  std::string m_text;
};

// Distinct kinds so callers can catch a particular failure.
class OD_SDK_API OdError_NotThatKindOfClass : public OdError {
 public:
  OdError_NotThatKindOfClass() : OdError(eNotThatKindOfClass) {}
};

class OD_SDK_API OdError_InvalidIndex : public OdError {
 public:
  OdError_InvalidIndex() : OdError(eInvalidIndex) {}
};
