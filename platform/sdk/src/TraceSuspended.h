#pragma once
// Within the SDK: writes that are an inner part of another call are not calls of their own.
#include "RxObject.h"

class TraceSuspended {
 public:
  TraceSuspended() : m_was(odTraceEnabled()) { odTraceEnable(false); }
  ~TraceSuspended() { odTraceEnable(m_was); }
  TraceSuspended(const TraceSuspended&) = delete;
  TraceSuspended& operator=(const TraceSuspended&) = delete;

 private:
  bool m_was;
};
