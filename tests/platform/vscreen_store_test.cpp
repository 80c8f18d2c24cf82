// Virtual screens in the XMS memory store and in the disk store: exact
// restores, free memory accounting, the VIDEOBUF directory and its files,
// and failures that leave the display as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/vscreen.h"

namespace fs = std::filesystem;

namespace {

// Bytes of a 640 by 350 screen at two pixels a byte: 224000 pixels / 2.
constexpr long FULL_SCREEN = 112000;

// Each test runs inside a new scratch folder as its current directory, because the disk store is
// given the relative name VIDEOBUF. The XMS size in platform_settings is shared by the whole
// process, so it is saved before a test and put back after it.
class VscreenStore : public ::testing::Test {
 protected:
  fs::path old_dir;
  fs::path dir;
  long saved_xms_kb = 0;

  void SetUp() override {
    setenv("TORVA_VIDEO", "headless", 0);
    platform_init();
    saved_xms_kb = platform_settings.xms_kb;
    platform_settings.xms_kb = 16384;
    old_dir = fs::current_path();
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/vscreen_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    fs::current_path(dir);
    ASSERT_EQ(gfx_set_display(5), 0);
    ASSERT_EQ(gfx_graphics_mode_on(), 0);
    paint(0);
  }
  void TearDown() override {
    // A test that stops at a failed assertion can leave a store installed, which would carry over
    // into the next test. The stores go first, while the relative VIDEOBUF still names the scratch
    // folder; that folder is then left before it is deleted.
    if (vs_installed(VS_STORE_XMS)) vs_remove_xms();
    if (vs_installed(VS_STORE_DISK)) vs_remove_disk();
    platform_settings.xms_kb = saved_xms_kb;
    fs::current_path(old_dir);
    fs::remove_all(dir);
  }

  // A picture that differs at every pixel from one shifted by any amount.
  static void paint(int seed) {
    // The seed is mixed in by exclusive or, so two seeds that differ in their low four bits differ
    // at every pixel: going from paint(3) to paint(9) changes each colour by an exclusive or with
    // 10. A restore that misses even one pixel therefore shows up in a comparison.
    uint8_t* p = gfx_page_pixels(0);
    for (int i = 0; i < SCREEN_W * SCREEN_H; ++i)
      p[i] = (uint8_t)(((i * 13) ^ (i / SCREEN_W * 5) ^ seed) & 15);
  }
  static std::vector<uint8_t> screen() {
    const uint8_t* p = gfx_page_pixels(0);
    return std::vector<uint8_t>(p, p + SCREEN_W * SCREEN_H);
  }
  static std::vector<std::string> videobuf_files() {
    std::vector<std::string> names;
    // The check is needed because directory_iterator throws on a folder that does not exist. The
    // names come back in no fixed order.
    if (!fs::exists("VIDEOBUF")) return names;
    for (const auto& e : fs::directory_iterator("VIDEOBUF")) names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(VscreenStore, SizesFollowTheDisplayType) {
  EXPECT_EQ(vs_size(5, 640, 350), FULL_SCREEN);
  // Pixels are packed across row ends: 9 pixels of 4 bits are 36 bits, rounded up to 5 bytes.
  // Rounding each row by itself would give 6.
  EXPECT_EQ(vs_size(5, 3, 3), 5);
  EXPECT_LT(vs_size(3, 640, 350), 0);
  EXPECT_LT(vs_size(5, 0, 350), 0);
  EXPECT_LT(vs_size(5, 641, 350), 0);
}

TEST_F(VscreenStore, FullScreenRoundTripInEitherStoreIsExact) {
  struct Store {
    int kind;
    bool makes_directory;
  } stores[] = {{VS_STORE_XMS, false}, {VS_STORE_DISK, true}};
  for (const Store& s : stores) {
    SCOPED_TRACE(s.kind == VS_STORE_XMS ? "XMS" : "disk");
    ASSERT_EQ(s.kind == VS_STORE_XMS ? vs_install_xms() : vs_install_disk("VIDEOBUF"), 0);
    EXPECT_EQ(vs_installed(s.kind), 1);
    // The XMS pass comes first and must not make the directory.
    EXPECT_EQ(fs::is_directory("VIDEOBUF"), s.makes_directory);
    long free_before = vs_free_memory(s.kind);
    EXPECT_GT(free_before, FULL_SCREEN);

    paint(3);
    std::vector<uint8_t> form = screen();
    VirtualScreen vs{};
    ASSERT_EQ(vs_create(&vs, s.kind, 5, 640, 350), 0);
    if (s.kind == VS_STORE_XMS) {
      // The 16384 KB store holds 16777216 bytes, so one full screen leaves 16665216.
      EXPECT_EQ(vs_free_memory(s.kind), free_before - FULL_SCREEN);
    }
    if (s.makes_directory) {
      std::vector<std::string> files = videobuf_files();
      // The file has to exist from vs_create on, before anything is saved to it.
      ASSERT_EQ(files.size(), 1u);
      EXPECT_EQ(files[0].size(), 8u);
      for (char c : files[0]) EXPECT_TRUE(c >= 'A' && c <= 'Z') << files[0];
    }
    ASSERT_EQ(vs_save_display(&vs, 0, 0), 0);
    paint(9);
    // Takes any dirty mark left by earlier drawing, so that the 1 read after the restore comes
    // from the restore itself.
    gfx_take_dirty();
    ASSERT_EQ(vs_restore_display(&vs, 0, 0), 0);
    EXPECT_EQ(screen(), form);
    EXPECT_EQ(gfx_take_dirty(), 1);
    ASSERT_EQ(vs_destroy(&vs), 0);
    EXPECT_EQ(vs.in_use, 0);
    EXPECT_EQ(vs_free_memory(s.kind), free_before);
    EXPECT_TRUE(videobuf_files().empty());

    ASSERT_EQ(s.kind == VS_STORE_XMS ? vs_remove_xms() : vs_remove_disk(), 0);
    EXPECT_EQ(vs_installed(s.kind), 0);
    EXPECT_FALSE(fs::exists("VIDEOBUF"));
  }
}

TEST_F(VscreenStore, PartScreensLandWhereTheyAreRestored) {
  ASSERT_EQ(vs_install_xms(), 0);
  paint(1);
  std::vector<uint8_t> before = screen();
  VirtualScreen vs{};
  // Both sides are odd, so the 19899 pixels end on half a byte and the packing has to round up.
  ASSERT_EQ(vs_create(&vs, VS_STORE_XMS, 5, 201, 99), 0);
  ASSERT_EQ(vs_save_display(&vs, 100, 50), 0);
  ASSERT_EQ(vs_restore_display(&vs, 300, 220), 0);
  std::vector<uint8_t> after = screen();
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) {
      // The screen moved by 200 columns and 170 rows, from (100,50) to (300,220). Pixel (300,220)
      // must therefore hold the old (100,50), and everything outside the 201 by 99 target must be
      // as it was.
      bool moved = x >= 300 && x < 501 && y >= 220 && y < 319;
      uint8_t want = moved ? before[(y - 170) * SCREEN_W + (x - 200)] : before[y * SCREEN_W + x];
      ASSERT_EQ(after[y * SCREEN_W + x], want) << x << "," << y;
    }
  // Restored partly off the screen: the part on the screen lands, no harm.
  ASSERT_EQ(vs_restore_display(&vs, 600, 330), 0);
  EXPECT_EQ(gfx_get_pixel(0, 600, 330), before[50 * SCREEN_W + 100]);
  EXPECT_EQ(vs_destroy(&vs), 0);
}

TEST_F(VscreenStore, NestedSlotsRestoreInReverseOrder) {
  for (int kind : {VS_STORE_XMS, VS_STORE_DISK}) {
    ASSERT_EQ(kind == VS_STORE_XMS ? vs_install_xms() : vs_install_disk("VIDEOBUF"), 0);
    VirtualScreen slots[2] = {};
    paint(4);
    std::vector<uint8_t> form = screen();
    // The outer screen is saved first and restored last, as when one window opens over another.
    // Destroying the inner one in between must not disturb the outer one's pixels.
    ASSERT_EQ(vs_create(&slots[1], kind, 5, 640, 350), 0);
    ASSERT_EQ(vs_save_display(&slots[1], 0, 0), 0);
    paint(11);
    std::vector<uint8_t> calendar = screen();
    ASSERT_EQ(vs_create(&slots[0], kind, 5, 640, 350), 0);
    ASSERT_EQ(vs_save_display(&slots[0], 0, 0), 0);
    paint(6);
    ASSERT_EQ(vs_restore_display(&slots[0], 0, 0), 0);
    ASSERT_EQ(vs_destroy(&slots[0]), 0);
    EXPECT_EQ(screen(), calendar);
    ASSERT_EQ(vs_restore_display(&slots[1], 0, 0), 0);
    ASSERT_EQ(vs_destroy(&slots[1]), 0);
    EXPECT_EQ(screen(), form);
    ASSERT_EQ(kind == VS_STORE_XMS ? vs_remove_xms() : vs_remove_disk(), 0);
  }
}

TEST_F(VscreenStore, XmsPresenceAndTooLittleMemory) {
  // A full screen needs 112000 bytes, which is 109.375 KB: 109 KB is 111616 bytes and falls short,
  // while 110 KB is 112640 bytes and is enough.
  struct Case {
    long kb;
    bool present;
    bool full_screen_fits;
  } cases[] = {{0, false, false}, {100, true, false}, {109, true, false}, {110, true, true}, {16384, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kb);
    platform_settings.xms_kb = c.kb;
    EXPECT_EQ(vs_xms_present(), c.present ? 1 : 0);
    if (!c.present) {
      EXPECT_NE(vs_install_xms(), 0);
      EXPECT_EQ(vs_installed(VS_STORE_XMS), 0);
      continue;
    }
    ASSERT_EQ(vs_install_xms(), 0);
    EXPECT_EQ(vs_install_xms(), 0);   // already installed counts as success
    EXPECT_EQ(vs_free_memory(VS_STORE_XMS), c.kb * 1024);
    VirtualScreen vs{};
    EXPECT_EQ(vs_create(&vs, VS_STORE_XMS, 5, 640, 350) == 0, c.full_screen_fits);
    if (c.full_screen_fits) {
      // A second full screen only fits in the large store.
      VirtualScreen second{};
      // Two screens need 224000 bytes, so the second must be refused at 110 KB and accepted at
      // 16384 KB.
      EXPECT_EQ(vs_create(&second, VS_STORE_XMS, 5, 640, 350) == 0, c.kb * 1024 >= 2 * FULL_SCREEN);
      // The result is not checked, since in the small store there is no second screen to destroy.
      vs_destroy(&second);
    } else {
      // A refused create must leave the descriptor marked as not in use, and a save through it
      // must fail too.
      EXPECT_EQ(vs.in_use, 0);
      EXPECT_NE(vs_save_display(&vs, 0, 0), 0);
    }
    vs_destroy(&vs);
    EXPECT_EQ(vs_remove_xms(), 0);
  }
  EXPECT_FALSE(fs::exists("VIDEOBUF"));
}

TEST_F(VscreenStore, FailuresLeaveTheDisplayUnchanged) {
  paint(2);
  std::vector<uint8_t> before = screen();
  VirtualScreen never{};
  EXPECT_NE(vs_create(&never, VS_STORE_XMS, 5, 640, 350), 0);    // no manager installed
  EXPECT_NE(vs_create(&never, VS_STORE_DISK, 5, 640, 350), 0);
  EXPECT_NE(vs_create(&never, 7, 5, 640, 350), 0);
  EXPECT_NE(vs_save_display(&never, 0, 0), 0);
  EXPECT_NE(vs_restore_display(&never, 0, 0), 0);
  EXPECT_NE(vs_destroy(&never), 0);
  EXPECT_NE(vs_restore_display(nullptr, 0, 0), 0);
  EXPECT_NE(vs_remove_xms(), 0);
  EXPECT_NE(vs_remove_disk(), 0);
  // A negative amount, not 0, tells a store that is not installed from one that is full.
  EXPECT_LT(vs_free_memory(VS_STORE_DISK), 0);
  EXPECT_EQ(screen(), before);

  // A destroyed screen, and one whose store was removed, cannot be restored.
  ASSERT_EQ(vs_install_xms(), 0);
  VirtualScreen gone{};
  ASSERT_EQ(vs_create(&gone, VS_STORE_XMS, 5, 640, 350), 0);
  ASSERT_EQ(vs_save_display(&gone, 0, 0), 0);
  // Copied while the screen is still live, so its fields do not show the later destroy. The store
  // itself has to recognise that the screen is gone.
  VirtualScreen kept = gone;
  ASSERT_EQ(vs_destroy(&gone), 0);
  // A new picture is painted so that a restore that wrongly went through would change the display
  // and be caught by the last comparison.
  paint(5);
  before = screen();
  EXPECT_NE(vs_restore_display(&gone, 0, 0), 0);
  EXPECT_NE(vs_restore_display(&kept, 0, 0), 0);   // a stale copy of the descriptor
  VirtualScreen orphan{};
  ASSERT_EQ(vs_create(&orphan, VS_STORE_XMS, 5, 640, 350), 0);
  ASSERT_EQ(vs_save_display(&orphan, 0, 0), 0);
  // The store is installed again at once, so the orphan is refused although a store of its kind is
  // present. The full amount of free memory below shows that neither screen still takes up space.
  ASSERT_EQ(vs_remove_xms(), 0);
  ASSERT_EQ(vs_install_xms(), 0);
  EXPECT_NE(vs_restore_display(&orphan, 0, 0), 0);
  EXPECT_EQ(vs_free_memory(VS_STORE_XMS), 16384L * 1024);
  EXPECT_EQ(screen(), before);
}

TEST_F(VscreenStore, DiskFilesLostOrCutShortFailTheRestore) {
  ASSERT_EQ(vs_install_disk("VIDEOBUF"), 0);
  paint(7);
  VirtualScreen cut{}, lost{};
  ASSERT_EQ(vs_create(&cut, VS_STORE_DISK, 5, 640, 350), 0);
  ASSERT_EQ(vs_save_display(&cut, 0, 0), 0);
  ASSERT_EQ(vs_create(&lost, VS_STORE_DISK, 5, 640, 350), 0);
  ASSERT_EQ(vs_save_display(&lost, 0, 0), 0);
  std::vector<std::string> files = videobuf_files();
  ASSERT_EQ(files.size(), 2u);
  // The names do not tell which screen a file belongs to. It makes no difference, since one file
  // is cut, the other removed, and both restores have to fail.
  std::sort(files.begin(), files.end());
  fs::resize_file(fs::path("VIDEOBUF") / files[0], 1000);
  fs::remove(fs::path("VIDEOBUF") / files[1]);
  paint(8);
  std::vector<uint8_t> before = screen();
  EXPECT_NE(vs_restore_display(&cut, 0, 0), 0);
  EXPECT_NE(vs_restore_display(&lost, 0, 0), 0);
  EXPECT_EQ(screen(), before);
}

TEST_F(VscreenStore, RemovingTheDiskStoreTakesItsFilesAndTheDirectory) {
  // A screen file an earlier run left behind goes as well.
  fs::create_directory("VIDEOBUF");
  // The name is eight capital letters, the form the store gives its own files.
  std::ofstream("VIDEOBUF/VSQWERTY") << "left over";
  ASSERT_EQ(vs_install_disk("VIDEOBUF"), 0);
  EXPECT_EQ(vs_install_disk("VIDEOBUF"), 0);
  VirtualScreen a{}, b{};
  ASSERT_EQ(vs_create(&a, VS_STORE_DISK, 5, 640, 350), 0);
  ASSERT_EQ(vs_create(&b, VS_STORE_DISK, 5, 320, 100), 0);
  // The file left behind and the two new ones: installing over an existing directory does not
  // clear it.
  EXPECT_EQ(videobuf_files().size(), 3u);
  EXPECT_GE(fs::file_size(fs::path("VIDEOBUF") / videobuf_files()[0]), 1u);
  ASSERT_EQ(vs_remove_disk(), 0);
  EXPECT_FALSE(fs::exists("VIDEOBUF"));
  EXPECT_NE(vs_restore_display(&a, 0, 0), 0);

  // A file that is not a screen file keeps the directory in place.
  fs::create_directory("VIDEOBUF");
  std::ofstream("VIDEOBUF/NOTES.TXT") << "mine";
  ASSERT_EQ(vs_install_disk("VIDEOBUF"), 0);
  // The descriptor still describes a screen of the removed store, and vs_create has to be able to
  // fill it afresh.
  ASSERT_EQ(vs_create(&a, VS_STORE_DISK, 5, 640, 350), 0);
  ASSERT_EQ(vs_remove_disk(), 0);
  // The exact list shows both halves of the rule: the store's own screen file went and the foreign
  // file stayed.
  ASSERT_EQ(videobuf_files(), std::vector<std::string>{"NOTES.TXT"});

  // A directory that cannot be made fails the install.
  fs::remove_all("VIDEOBUF");
  std::ofstream("BLOCKED") << "a file, not a directory";
  // The backslash has to be taken as a path separator. As an ordinary character of a file name it
  // would let the directory be made here, and the install would succeed.
  EXPECT_NE(vs_install_disk("BLOCKED\\INNER"), 0);
  EXPECT_NE(vs_install_disk("BLOCKED"), 0);   // a file of that name is no store
  EXPECT_EQ(vs_installed(VS_STORE_DISK), 0);
}

}  // namespace
