// The platform's settings, read once from the environment by platform_init.
#pragma once

struct PlatformSettings {
  char video[16];          // TORVA_VIDEO: "window" or "headless"
  char input[512];         // TORVA_INPUT: headless input script
  char snapshot[512];      // TORVA_SNAPSHOT: PNG of the shown page at exit
  char text_log[512];      // TORVA_TEXT_LOG
  char command_log[512];   // TORVA_COMMAND_LOG
  char today[16];          // TORVA_TODAY: YYYY-MM-DD, empty for the system clock
  char lpt1[512];          // TORVA_LPT1: path, or '|' and a command
  char lpt1_status[256];   // TORVA_LPT1_STATUS: comma-separated bytes
  char com1[256];          // TORVA_COM1
  long xms_kb;             // TORVA_XMS_KB: free XMS in KiB, 0 none
  char exec_log[512];      // TORVA_EXEC_LOG
};

extern PlatformSettings platform_settings;

void settings_read();
int settings_command_on_path(const char* command);   // 1 when PATH has it executable
