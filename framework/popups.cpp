// Accessory pop-ups and header redraws. Until the accessories are built the
// pop-ups open nothing and the header keeps what is drawn.
#include "framework/popups.h"

void tickler_popup() {}

void calendar_popup() {}

void phone_popup() {}

void draw_accessory_icons(int16_t) {}

void redraw_form_header(int16_t, int16_t) {}

int16_t toggle_header_icon(int16_t shown, int16_t) { return shown; }
