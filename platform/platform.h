// Start and end of the platform layer. platform_init reads the settings
// (environment variables) once and chooses the display backend.
#pragma once

void platform_init();
void platform_shutdown();          // terminal restored, snapshot written
[[noreturn]] void platform_exit(int status);   // shutdown, then exit

// The window's close button, taken at the next poll: the handler the
// program gave runs once (it hands back to the menu shell and does not
// return); without one, or when the button is pressed again while it runs,
// the process ends with status 0.
void platform_on_close(void (*handler)());
[[noreturn]] void platform_close();
