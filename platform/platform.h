// Start and end of the platform layer. platform_init reads the settings
// (environment variables) once and chooses the display backend.
#pragma once

void platform_init();
void platform_shutdown();          // terminal restored, snapshot written
[[noreturn]] void platform_exit(int status);   // shutdown, then exit
