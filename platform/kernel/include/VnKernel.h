/*
 * Exports symbols marked VN_KERNEL_API from the library, unless already defined.
 */
#pragma once
#ifndef VN_KERNEL_API
#define VN_KERNEL_API __attribute__((visibility("default")))
#endif
