// Virtual screens: rectangles of display page 0 kept in an "XMS" store in
// memory or in a disk store of one file per screen.
//
// Invariants:
// - A screen holds its pixels packed two to a byte (high nibble first), so a
//   screen of w x h pixels takes vs_size bytes: 112,000 for the full screen.
// - The XMS store exists only when the platform has an XMS driver
//   (TORVA_XMS_KB above 0); its free memory is that amount less the sizes of
//   the screens it holds.
// - The disk store keeps each screen in a file named "VS" and six capital
//   letters inside its directory, made when the store is installed; removing
//   the store deletes every file of that naming (also those a run that ended
//   early left behind) and the directory.
// - A descriptor names its screen by an id that is never reused, so a
//   descriptor whose screen went with its store fails cleanly.
// - A failing call returns non-zero and leaves the display unchanged.
#include "platform/vscreen.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "platform/dos_file.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

constexpr int DISPLAY_TYPE_EGA = 5;
constexpr int MAX_SCREENS = 16;
constexpr int DIR_SIZE = 256;
constexpr int PATH_SIZE = DIR_SIZE + 16;
constexpr int NAME_RETRIES = 32;

struct StoredScreen {
  int32_t id;          // 0: entry free
  int store;
  int width, height;
  long size;
  uint8_t* memory;     // XMS store
  char path[PATH_SIZE];  // disk store: directory, backslash, 8 letters
};

struct VsStores {
  int xms_installed;
  long xms_total;
  long xms_used;
  int disk_installed;
  char disk_dir[DIR_SIZE];
  int32_t next_id;
  StoredScreen screens[MAX_SCREENS];
};

VsStores vs_stores = {0, 0, 0, 0, "", 1, {}};

StoredScreen* find_screen(const VirtualScreen* vs) {
  if (!vs || !vs->in_use || vs->id <= 0) return nullptr;
  for (StoredScreen& s : vs_stores.screens)
    if (s.id == vs->id && s.store == vs->store) return &s;
  return nullptr;
}

StoredScreen* free_entry() {
  for (StoredScreen& s : vs_stores.screens)
    if (s.id == 0) return &s;
  return nullptr;
}

// Frees what the screen holds in its store and marks the entry free.
int release(StoredScreen* s) {
  int status = 0;
  if (s->store == VS_STORE_XMS) {
    std::free(s->memory);
    vs_stores.xms_used -= s->size;
  } else if (dos_delete(s->path) != 0) {
    status = -1;
  }
  *s = StoredScreen{};
  return status;
}

bool is_screen_file_name(const char* name) {
  if (std::strlen(name) != 8 || name[0] != 'V' || name[1] != 'S') return false;
  for (int i = 2; i < 8; ++i)
    if (name[i] < 'A' || name[i] > 'Z') return false;
  return true;
}

// Deletes the screen files the disk store left in its directory.
void sweep_directory() {
  char path[1024];
  if (dos_resolve(vs_stores.disk_dir, path, sizeof path) != 0) return;
  DIR* dir = opendir(path);
  if (!dir) return;
  char names[MAX_SCREENS * 4][9];
  int count = 0;
  while (struct dirent* entry = readdir(dir)) {
    if (count < MAX_SCREENS * 4 && is_screen_file_name(entry->d_name))
      std::snprintf(names[count++], sizeof names[0], "%.8s", entry->d_name);
  }
  closedir(dir);
  for (int i = 0; i < count; ++i) {
    char file[PATH_SIZE];
    std::snprintf(file, sizeof file, "%s\\%.8s", vs_stores.disk_dir, names[i]);
    dos_delete(file);
  }
}

void release_store(int store) {
  for (StoredScreen& s : vs_stores.screens)
    if (s.id != 0 && s.store == store) release(&s);
}

// Makes the screen's file, of its full size, under a name not yet taken.
int create_file(StoredScreen* s) {
  for (int attempt = 0; attempt < NAME_RETRIES; ++attempt) {
    int32_t n = vs_stores.next_id++;
    char letters[7];
    for (int i = 5; i >= 0; --i) {
      letters[i] = (char)('A' + n % 26);
      n /= 26;
    }
    letters[6] = '\0';
    std::snprintf(s->path, sizeof s->path, "%s\\VS%s", vs_stores.disk_dir, letters);
    int handle = dos_create_new(s->path);
    if (handle < 0) {
      if (dos_error == DOS_EEXIST) continue;
      return -1;
    }
    uint8_t* zeros = (uint8_t*)std::calloc(1, (size_t)s->size);
    bool ok = zeros && dos_write_at(handle, 0, zeros, s->size) == s->size;
    std::free(zeros);
    if (dos_close(handle) != 0) ok = false;
    if (ok) return 0;
    dos_delete(s->path);
    return -1;
  }
  return -1;
}

int write_file(const StoredScreen* s, const uint8_t* data) {
  int handle = dos_open(s->path, DOS_READWRITE);
  if (handle < 0) return -1;
  bool ok = dos_write_at(handle, 0, data, s->size) == s->size;
  if (dos_close(handle) != 0) ok = false;
  return ok ? 0 : -1;
}

int read_file(const StoredScreen* s, uint8_t* data) {
  int handle = dos_open(s->path, DOS_READ);
  if (handle < 0) return -1;
  bool ok = dos_read_at(handle, 0, data, s->size) == s->size;
  dos_close(handle);
  return ok ? 0 : -1;
}

// Page 0's rectangle at (x1, y1) packed into data; pixels off the screen are 0.
void pack(uint8_t* data, int x1, int y1, int width, int height) {
  std::memset(data, 0, (size_t)(((long)width * height + 1) / 2));
  long i = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, ++i) {
      uint8_t p = gfx_get_pixel(0, x1 + x, y1 + y) & 15;
      data[i / 2] |= (i & 1) ? p : (uint8_t)(p << 4);
    }
}

void unpack(const uint8_t* data, int x1, int y1, int width, int height) {
  uint8_t* page = gfx_page_pixels(0);
  long i = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, ++i) {
      int px = x1 + x, py = y1 + y;
      if (px < 0 || py < 0 || px >= SCREEN_W || py >= SCREEN_H) continue;
      page[py * SCREEN_W + px] = (i & 1) ? (data[i / 2] & 15) : (data[i / 2] >> 4);
    }
  gfx_mark_dirty();
}

}  // namespace

long vs_size(int display_type, int width, int height) {
  if (display_type != DISPLAY_TYPE_EGA || width <= 0 || height <= 0) return -1;
  if (width > SCREEN_W || height > SCREEN_H) return -1;
  return ((long)width * height + 1) / 2;
}

int vs_xms_present() {
  platform_init();
  return platform_settings.xms_kb > 0;
}

int vs_install_xms() {
  if (vs_stores.xms_installed) return 0;
  if (!vs_xms_present()) return -1;
  vs_stores.xms_installed = 1;
  vs_stores.xms_total = platform_settings.xms_kb * 1024;
  vs_stores.xms_used = 0;
  return 0;
}

int vs_remove_xms() {
  if (!vs_stores.xms_installed) return -1;
  release_store(VS_STORE_XMS);
  vs_stores.xms_installed = 0;
  return 0;
}

int vs_install_disk(const char* directory) {
  if (vs_stores.disk_installed) return 0;
  if (!directory || !*directory || std::strlen(directory) >= sizeof vs_stores.disk_dir) return -1;
  if (!dos_exists(directory) && dos_make_dir(directory) != 0) return -1;
  char path[1024];
  struct stat st;
  if (dos_resolve(directory, path, sizeof path) != 0 || stat(path, &st) != 0 || !S_ISDIR(st.st_mode))
    return -1;
  std::snprintf(vs_stores.disk_dir, sizeof vs_stores.disk_dir, "%s", directory);
  vs_stores.disk_installed = 1;
  return 0;
}

int vs_remove_disk() {
  if (!vs_stores.disk_installed) return -1;
  release_store(VS_STORE_DISK);
  sweep_directory();
  vs_stores.disk_installed = 0;
  // A directory that still holds other files stays.
  dos_remove_dir(vs_stores.disk_dir);
  return 0;
}

int vs_installed(int store) {
  if (store == VS_STORE_XMS) return vs_stores.xms_installed;
  if (store == VS_STORE_DISK) return vs_stores.disk_installed;
  return 0;
}

long vs_free_memory(int store) {
  if (store == VS_STORE_XMS)
    return vs_stores.xms_installed ? vs_stores.xms_total - vs_stores.xms_used : -1;
  if (store != VS_STORE_DISK || !vs_stores.disk_installed) return -1;
  char path[1024];
  struct statvfs fs;
  if (dos_resolve(vs_stores.disk_dir, path, sizeof path) != 0 || statvfs(path, &fs) != 0) return -1;
  unsigned long long bytes = (unsigned long long)fs.f_bavail * fs.f_frsize;
  const unsigned long long cap = 0x7FFFFFFFull;
  return (long)(bytes < cap ? bytes : cap);
}

int vs_create(VirtualScreen* vs, int store, int display_type, int width, int height) {
  if (!vs) return -1;
  long size = vs_size(display_type, width, height);
  if (size < 0 || !vs_installed(store)) return -1;
  // A descriptor that still holds a screen gives it up first.
  if (StoredScreen* old = find_screen(vs)) release(old);
  vs->in_use = 0;
  StoredScreen* s = free_entry();
  if (!s) return -1;
  StoredScreen fresh{};
  fresh.store = store;
  fresh.width = width;
  fresh.height = height;
  fresh.size = size;
  if (store == VS_STORE_XMS) {
    if (size > vs_stores.xms_total - vs_stores.xms_used) return -1;
    fresh.memory = (uint8_t*)std::calloc(1, (size_t)size);
    if (!fresh.memory) return -1;
    vs_stores.xms_used += size;
    fresh.id = vs_stores.next_id++;
  } else {
    if (create_file(&fresh) != 0) return -1;
    fresh.id = vs_stores.next_id++;
  }
  *s = fresh;
  vs->in_use = 1;
  vs->store = (int16_t)store;
  vs->width = (int16_t)width;
  vs->height = (int16_t)height;
  vs->id = s->id;
  return 0;
}

int vs_save_display(VirtualScreen* vs, int x1, int y1) {
  StoredScreen* s = find_screen(vs);
  if (!s) return -1;
  if (s->store == VS_STORE_XMS) {
    pack(s->memory, x1, y1, s->width, s->height);
    return 0;
  }
  uint8_t* data = (uint8_t*)std::malloc((size_t)s->size);
  if (!data) return -1;
  pack(data, x1, y1, s->width, s->height);
  int status = write_file(s, data);
  std::free(data);
  return status;
}

int vs_restore_display(VirtualScreen* vs, int x, int y) {
  StoredScreen* s = find_screen(vs);
  if (!s) return -1;
  if (s->store == VS_STORE_XMS) {
    unpack(s->memory, x, y, s->width, s->height);
    return 0;
  }
  // The whole file is read before the display is touched.
  uint8_t* data = (uint8_t*)std::malloc((size_t)s->size);
  if (!data) return -1;
  int status = read_file(s, data);
  if (status == 0) unpack(data, x, y, s->width, s->height);
  std::free(data);
  return status;
}

int vs_destroy(VirtualScreen* vs) {
  StoredScreen* s = find_screen(vs);
  if (!s) return -1;
  int status = release(s);
  vs->in_use = 0;
  return status;
}
