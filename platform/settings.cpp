// The platform's settings: environment variables read once at start-up, each
// with a default that serves a person at a desk.
#include "platform/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Fills one shared struct that the rest of the platform reads directly. Text values go through a
// bounded copy with a fallback, while the XMS amount is parsed as a number. Two fallbacks depend
// on the machine: whether a display is named and whether PATH holds a print command.
PlatformSettings platform_settings;

namespace {

// Only an unset variable takes the fallback; one set to an empty string stays empty, so an empty
// TORVA_LPT1 overrides "|lp". Longer values are cut to size - 1 characters.
void copy_setting(char* out, size_t size, const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  if (!value) value = fallback;
  std::snprintf(out, size, "%s", value);
}

// 1 when an executable named `command` is found on PATH.
int command_on_path(const char* command) {
  const char* path = std::getenv("PATH");
  if (!path) return 0;
  const char* p = path;
  while (*p) {
    const char* end = std::strchr(p, ':');
    size_t len = end ? (size_t)(end - p) : std::strlen(p);
    char candidate[1024];
    // An empty entry means the current directory, as between the colons of "/bin::/usr/bin".
    if (len == 0) std::snprintf(candidate, sizeof candidate, "./%s", command);
    else std::snprintf(candidate, sizeof candidate, "%.*s/%s", (int)len, p, command);
    struct stat st;
    // Directories can pass the X_OK test too, hence the check for a regular file.
    if (stat(candidate, &st) == 0 && S_ISREG(st.st_mode) && access(candidate, X_OK) == 0) return 1;
    if (!end) break;
    p = end + 1;
  }
  return 0;
}

}  // namespace

int settings_command_on_path(const char* command) { return command_on_path(command); }

void settings_read() {
  PlatformSettings& s = platform_settings;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  int reachable = (display && *display) || (wayland && *wayland);
  copy_setting(s.video, sizeof s.video, "TORVA_VIDEO", reachable ? "window" : "headless");
  copy_setting(s.input, sizeof s.input, "TORVA_INPUT", "");
  copy_setting(s.snapshot, sizeof s.snapshot, "TORVA_SNAPSHOT", "");
  copy_setting(s.text_log, sizeof s.text_log, "TORVA_TEXT_LOG", "");
  copy_setting(s.command_log, sizeof s.command_log, "TORVA_COMMAND_LOG", "");
  copy_setting(s.today, sizeof s.today, "TORVA_TODAY", "");
  copy_setting(s.lpt1, sizeof s.lpt1, "TORVA_LPT1", command_on_path("lp") ? "|lp" : "");
  copy_setting(s.lpt1_status, sizeof s.lpt1_status, "TORVA_LPT1_STATUS", "");
  copy_setting(s.com1, sizeof s.com1, "TORVA_COM1", "/dev/ttyS0");
  copy_setting(s.exec_log, sizeof s.exec_log, "TORVA_EXEC_LOG", "");
  const char* xms = std::getenv("TORVA_XMS_KB");
  s.xms_kb = 16384;
  // The test for empty matters: strtol would give 0 with end at the terminator, which would pass
  // below as no XMS.
  if (xms && *xms) {
    char* end = nullptr;
    long kb = std::strtol(xms, &end, 10);
    // The whole string must be a number: "4096" is taken, "4096k" or "-1" leaves 16384.
    if (end && *end == 0 && kb >= 0) s.xms_kb = kb;
  }
}
