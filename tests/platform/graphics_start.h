// The start of the drawing tests: the headless backend with display type 5
// in graphics mode, drawing on page 0.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/display.h"
#include "platform/platform.h"

inline void start_graphics_on_page0() {
  setenv("TORVA_VIDEO", "headless", 0);
  platform_init();
  ASSERT_EQ(gfx_set_display(5), 0);
  ASSERT_EQ(gfx_graphics_mode_on(), 0);
  gfx_set_active_page(0);
}
