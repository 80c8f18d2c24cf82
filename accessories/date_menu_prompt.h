// The mouse-help painter of the date menu panels, the lists' name selection
// and the dialer's Dial key (codes 990..992, 299, 231). It is declared with
// the other prompt routines in framework/windows/mouse_help.h.
#pragma once

#include "framework/windows/mouse_help.h"
