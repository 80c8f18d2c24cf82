// Screen save slots. Until the stores are built, preparing a store reports it
// ready and every other operation does nothing.
#include "framework/windows/screen_stash.h"

int16_t screen_stash(int16_t, int16_t op) {
  if (op == 0) return 1;
  if (op == 1 || op == 2) return 0;
  return -1;
}
