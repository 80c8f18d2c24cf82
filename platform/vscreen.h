// Virtual screens: full or partial copies of display page 0 kept outside the
// program's data, in an "XMS" memory store or in files of a disk store
// directory (VIDEOBUF). Sizes and free memory are in bytes. Every call
// returns non-zero (or a negative size) on failure and then leaves the
// display as it was; parts of a rectangle off the screen are saved as
// colour 0 and not restored.
#pragma once
#include <cstdint>

constexpr int VS_STORE_DISK = 2;
constexpr int VS_STORE_XMS = 3;

struct VirtualScreen {
  int16_t in_use;
  int16_t store;
  int16_t width;
  int16_t height;
  int32_t id;            // store-specific handle
};

long vs_size(int display_type, int width, int height);
int vs_xms_present();                         // 1 when an XMS driver (2.00 or later) is there
int vs_install_xms();                         // 0 on success (already installed counts)
int vs_remove_xms();
int vs_install_disk(const char* directory);   // 0 on success; makes the directory
int vs_remove_disk();                         // deletes its files and the directory
int vs_installed(int store);                  // 1 when that manager is installed
long vs_free_memory(int store);
// Creating on a descriptor that still holds a screen releases that one first.
int vs_create(VirtualScreen* vs, int store, int display_type, int width, int height); // 0 ok
int vs_save_display(VirtualScreen* vs, int x1, int y1);   // page 0 -> vs; 0 ok
int vs_restore_display(VirtualScreen* vs, int x, int y);  // vs -> page 0; 0 ok
int vs_destroy(VirtualScreen* vs);                         // 0 ok
