// Help screens. Until the help viewer is built, F10 shows nothing.
#include "help/help_screens.h"

void show_help_screens() {}

void load_help_record() {}
