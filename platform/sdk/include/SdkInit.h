#pragma once
// Registers and removes the SDK's own classes.
#include "RxObject.h"

// Registers every SDK class once per process; later calls only count.
OD_SDK_API void odInitialize();
OD_SDK_API void odUninitialize();
