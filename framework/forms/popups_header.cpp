// The form header's redraw and the icon toggle between picture and keycon.
// Until they are built the header keeps what is drawn.
#include "framework/forms/popups.h"

void redraw_form_header(int16_t, int16_t) {}

int16_t toggle_header_icon(int16_t shown, int16_t) { return shown; }
