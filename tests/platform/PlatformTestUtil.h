#pragma once
// Small helpers shared by the stand-in's tests.
#include <gtest/gtest.h>

#include <string>

#include "OdError.h"

namespace vnplat {

// The code of the OdError that f raises; eOk when it raises none.
template <class F>
OdResult errorCodeOf(F&& f) {
  try {
    f();
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

}  // namespace vnplat
