// Screen save slots: the whole screen kept outside the program's data while
// an accessory or the date menu draws over a form.
#pragma once
#include <cstdint>

// The slots: one per kind of pop-up, so that pop-ups of different kinds
// can be open one inside the other, and one for the date menu opened over a
// form from its date heading.
constexpr int16_t SLOT_TICKLER = 0;
constexpr int16_t SLOT_CALENDAR = 1;
constexpr int16_t SLOT_PHONE_DIALER = 2;
constexpr int16_t SLOT_FORM_DATE = 3;

// op 0 prepare a store (1 when ready), 1 save page 0 into the slot, 2 restore
// the slot and free it, 3 release the stores when no accessory is open, 4
// nothing. Unknown ops do nothing and give -1.
int16_t screen_stash(int16_t slot, int16_t op);
