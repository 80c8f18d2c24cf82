// The edition number of this build; every program links it.
#include "framework/frame/frame.h"

int16_t edition_code() { return 200; }
