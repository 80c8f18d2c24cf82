// Accessory pop-ups. Until the accessories are built the tickler and the
// calendar open nothing; the dialer's pop-up is the accessory's own.
#include "framework/forms/popups.h"

void tickler_popup() {}

void calendar_popup() {}
