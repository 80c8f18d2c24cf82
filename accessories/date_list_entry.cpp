// The long-date painter of a calendar or tickler date list entry. Until the
// date lists are built, an entry shows nothing.
#include "framework/windows/icons.h"

int16_t draw_date_list_entry(int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
