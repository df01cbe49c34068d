/*
 * Passes when the shared test support returns a non-null loaded module.
 */
#include "VnTestSupport.h"

TEST(ModuleLoad, LoadsThroughTheLoader) { ASSERT_NE(vntest::loadedModule(), nullptr); }
