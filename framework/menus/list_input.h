// The input of the "Select ... Menu" lists of sixteen entries: keys and
// clicks, the scroll bars and the header switches, and mouse help, handled
// alike for every list. The list itself only acts on what it is handed: an
// entry picked, the list left, the help asked for, or another group to be
// filled after a scroll.
#pragma once
#include <cstdint>

#include "framework/menus/list_screen.h"

enum class ListAction { PICK, LEAVE, HELP, SCROLLED };

struct ListInput {
  int32_t count;            // entries of the list
  ListPromptCodes prompts;
  bool right_button_picks;  // a right click on an entry picks it too
  int16_t pause;            // ticks before each wait
  ListHover hover;
  int16_t help_state;       // the header's Mouse Help click state (0 off, 10 on)
  bool filled;              // the list has just been filled again
};

ListInput make_list_input(int32_t count, const ListPromptCodes& prompts, bool right_button_picks, int16_t pause);

// Waits for the next action: PICK with the entry (0..15) of a letter or a
// click on an entry; LEAVE for Esc or the Exit bar key; HELP for F10, the
// Help bar key or the help keycon; SCROLLED after F4, F6, a click on a
// scroll bar's arrow or a drag of its thumb moved the list to another group
// (never before the first group nor past the last), which the list then
// fills. Any other key gives the Illegal Input box and the wait goes on.
ListAction wait_list_action(ListInput* input, int16_t* entry);

// The help screens of a list: the help key pressed (or the help keycon
// highlighted while the keycons are hidden), then the screens of `id`.
void show_list_help(const char* id);
