#pragma once
// The key class of property extensions and the platform's class factory.
#include "RxObject.h"
#include "VnKernel.h"

class VN_KERNEL_API CVnPropertyBase : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(CVnPropertyBase);
};

class VN_KERNEL_API CVnPropertyPEClassFactory {
 public:
  static void create();
  static void destroy();
  static bool exists();
};
