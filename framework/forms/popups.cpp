// Accessory pop-ups. Until the accessories are built the pop-ups open
// nothing.
#include "framework/forms/popups.h"

void tickler_popup() {}

void calendar_popup() {}

void phone_popup() {}
