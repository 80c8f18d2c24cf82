// Screen save slots: the whole screen of display page 0 kept in a virtual
// screen while an accessory or the date menu draws over a form, in the XMS
// store when it has room for a screen, else in the disk store of VIDEOBUF.
//
// A call that prepares a store removes only a manager it installed itself
// (an editor inside an open accessory finds the manager holding the form's
// screen and must leave it), and reports ready only when a store is usable.
// A save creates its slot's screen in one store only.
#include "framework/windows/screen_stash.h"

#include "framework/frame/run_state.h"
#include "platform/dos_process.h"
#include "platform/vscreen.h"

namespace {

constexpr int DISPLAY_TYPE_EGA = 5;
constexpr const char* DISK_STORE_DIR = "VIDEOBUF";
constexpr int16_t SLOT_COUNT = 4;
constexpr int16_t FAILED = -1;

long full_screen_size() { return vs_size(DISPLAY_TYPE_EGA, 640, 350); }

bool xms_has_room() {
  return vs_installed(VS_STORE_XMS) && vs_free_memory(VS_STORE_XMS) > full_screen_size();
}

int16_t prepare() {
  dos_heap_minimise();
  full_screen_size();
  bool ready = false;
  if (vs_xms_present()) {
    bool was_installed = vs_installed(VS_STORE_XMS) != 0;
    dos_heap_minimise();
    if (vs_install_xms() == 0) {
      ready = xms_has_room();
      if (!ready && !was_installed) vs_remove_xms();
    }
  }
  if (!ready && !vs_installed(VS_STORE_DISK)) {
    dos_heap_minimise();
    if (vs_install_disk(DISK_STORE_DIR) == 0) {
      vs_free_memory(VS_STORE_DISK);
      ready = true;
    }
  }
  return ready ? 1 : 0;
}

int16_t save(VirtualScreen* slot) {
  int store = xms_has_room() ? VS_STORE_XMS : vs_installed(VS_STORE_DISK) ? VS_STORE_DISK : 0;
  if (store == 0) return FAILED;
  if (vs_create(slot, store, DISPLAY_TYPE_EGA, 640, 350) != 0) return FAILED;
  return static_cast<int16_t>(vs_save_display(slot, 0, 0));
}

int16_t restore(VirtualScreen* slot) {
  vs_restore_display(slot, 0, 0);
  return static_cast<int16_t>(vs_destroy(slot));
}

void release() {
  for (int16_t open : accessory_active)
    if (open != 0) return;
  if (vs_installed(VS_STORE_XMS)) vs_remove_xms();
  if (vs_installed(VS_STORE_DISK)) vs_remove_disk();
}

}  // namespace

int16_t screen_stash(int16_t slot, int16_t op) {
  bool slot_ok = slot >= 0 && slot < SLOT_COUNT;
  switch (op) {
    case 0: return prepare();
    case 1: return slot_ok ? save(&screen_slots[slot]) : FAILED;
    case 2: return slot_ok ? restore(&screen_slots[slot]) : FAILED;
    case 3: release(); return FAILED;
    default: return FAILED;
  }
}
