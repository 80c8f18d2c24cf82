// Date menu prompts. Until the date menu is built its prompt boxes stay empty.
#include "accessories/date_menu_prompt.h"

void draw_date_menu_prompt(int16_t, int16_t, int16_t) {}
