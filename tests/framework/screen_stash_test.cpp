// Screen save slots: the XMS store when it has room for a screen, else the
// disk store of VIDEOBUF; saves and restores put back the exact picture,
// nested slots close in turn, and a store is removed only by the call that
// installed it or by the release once no accessory is open.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "framework/windows/screen_stash.h"
#include "platform/dos_file.h"
#include "platform/vscreen.h"

namespace {

// Starts with `xms_kb` of free XMS (0: no XMS driver) and no store installed.
void start(const char* xms_kb) {
  setenv("TORVA_XMS_KB", xms_kb, 1);
  forms_test::start("");
  for (int16_t& a : accessory_active) a = 0;
  screen_stash(0, 3);
}

void finish() {
  for (int16_t& a : accessory_active) a = 0;
  screen_stash(0, 3);
  EXPECT_FALSE(vs_installed(VS_STORE_XMS));
  EXPECT_FALSE(vs_installed(VS_STORE_DISK));
  EXPECT_FALSE(dos_exists("VIDEOBUF"));
  setenv("TORVA_XMS_KB", "16384", 1);
  settings_read();
}

TEST(ScreenStash, StoreByFreeXms) {
  struct Case {
    const char* xms_kb;
    bool xms, disk;
  };
  const Case cases[] = {{"16384", true, false}, {"100", false, true}, {"0", false, true}};
  for (const Case& c : cases) {
    start(c.xms_kb);
    EXPECT_EQ(screen_stash(0, 0), 1) << c.xms_kb;
    EXPECT_EQ(vs_installed(VS_STORE_XMS) != 0, c.xms) << c.xms_kb;
    EXPECT_EQ(vs_installed(VS_STORE_DISK) != 0, c.disk) << c.xms_kb;
    EXPECT_EQ(dos_exists("VIDEOBUF"), c.disk) << c.xms_kb;

    frame_test::paint_pattern(0);
    const std::vector<uint8_t> form = frame_test::page_copy(0);
    EXPECT_EQ(screen_stash(SLOT_CALENDAR, 1), 0);
    gfx_clear(3);
    EXPECT_EQ(screen_stash(SLOT_CALENDAR, 2), 0);
    EXPECT_EQ(frame_test::page_copy(0), form) << c.xms_kb;
    // The slot is free again: a second restore fails and changes nothing.
    gfx_clear(3);
    EXPECT_NE(screen_stash(SLOT_CALENDAR, 2), 0);
    EXPECT_EQ(forms_test::count_colour(0, 0, 639, 349, 3), 640 * 350);
    finish();
  }
}

// The calendar over a form, the tickler inside the calendar: each closes to
// the picture under it. With room in XMS for one screen only, the editor
// inside the calendar finds XMS full: it leaves the XMS store (which holds
// the form) and takes the disk store for the tickler's slot.
TEST(ScreenStash, NestedSlotsAndAFullXmsStore) {
  for (const char* xms_kb : {"16384", "150"}) {
    start(xms_kb);
    ASSERT_EQ(screen_stash(0, 0), 1);
    frame_test::paint_pattern(0);
    const std::vector<uint8_t> form = frame_test::page_copy(0);
    EXPECT_EQ(screen_stash(SLOT_CALENDAR, 1), 0);
    accessory_active[1] = 1;
    gfx_clear(2);
    const std::vector<uint8_t> calendar = frame_test::page_copy(0);
    EXPECT_EQ(screen_stash(0, 3), -1);   // the calendar is open: nothing released
    EXPECT_EQ(screen_stash(0, 0), 1) << xms_kb;
    EXPECT_TRUE(vs_installed(VS_STORE_XMS)) << xms_kb;
    EXPECT_EQ(screen_stash(SLOT_TICKLER, 1), 0) << xms_kb;
    accessory_active[0] = 1;
    gfx_clear(4);
    EXPECT_EQ(screen_stash(SLOT_TICKLER, 2), 0);
    accessory_active[0] = 0;
    EXPECT_EQ(frame_test::page_copy(0), calendar) << xms_kb;
    EXPECT_EQ(screen_stash(SLOT_CALENDAR, 2), 0);
    accessory_active[1] = 0;
    EXPECT_EQ(frame_test::page_copy(0), form) << xms_kb;
    finish();
  }
}

TEST(ScreenStash, OtherOperationsDoNothing) {
  start("16384");
  frame_test::paint_pattern(0);
  const std::vector<uint8_t> picture = frame_test::page_copy(0);
  EXPECT_EQ(screen_stash(0, 4), -1);
  EXPECT_EQ(screen_stash(0, 7), -1);
  EXPECT_EQ(screen_stash(4, 1), -1);
  EXPECT_EQ(screen_stash(-1, 2), -1);
  EXPECT_NE(screen_stash(SLOT_FORM_DATE, 1), 0);   // no store prepared: nothing saved
  EXPECT_FALSE(vs_installed(VS_STORE_XMS));
  EXPECT_EQ(frame_test::page_copy(0), picture);
  finish();
}

}  // namespace
