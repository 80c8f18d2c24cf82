// The program hooks of the accessory tests: a calendar's, which has no use
// for any of them.
#include <cstdint>

void mark_days_with_records() {}
int16_t take_range_date() { return -1; }
int16_t hover_date_menu_icons(int16_t, int16_t, int16_t) { return -1; }
void draw_range_caption() {}
