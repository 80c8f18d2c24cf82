// Replacing the running process by another program of the current directory,
// as the programs hand control to each other. The vector is logged first
// (TORVA_EXEC_LOG), the program is found in the current directory whatever
// the case of its name, the terminal is put back and the window closed, and
// the vector is passed as it stands, entry 0 included.
#include "platform/dos_process.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/logs.h"
#include "platform/platform.h"

namespace {

// The file of the current directory named `name` whatever the case of its
// letters; "./NAME" into path, 0 when found.
int find_in_current_directory(const char* name, char* path, size_t size) {
  if (!name || !name[0] || std::strchr(name, '/') || std::strchr(name, '\\')) return -1;
  DIR* dir = opendir(".");
  if (!dir) return -1;
  int found = -1;
  while (struct dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name) != 0) continue;
    struct stat st;
    if (stat(entry->d_name, &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::snprintf(path, size, "./%s", entry->d_name);
    found = 0;
    if (std::strcmp(entry->d_name, name) == 0) break;
  }
  closedir(dir);
  return found;
}

}  // namespace

int dos_exec_replace(const char* program, char* const argv[]) {
  platform_init();
  log_exec(argv);
  char path[1024];
  if (find_in_current_directory(program, path, sizeof path) != 0) return -1;
  if (access(path, X_OK) != 0) return -1;
  std::fflush(stdout);
  std::fflush(stderr);
  traps_restore_terminal();
  backend_suspend();
  execv(path, argv);
  return -1;
}

void dos_heap_minimise() {}
