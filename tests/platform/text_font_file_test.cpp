// Loading .GFT fonts: the six delivered faces, and files that are missing,
// cut short or damaged, which must fail their load without harm.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/gft_format.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so callers check the
// size before they index into it.
std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The path is relative to the current directory and carries the font_test_ prefix, which the
// clean-up at the end of the damage test has to repeat. Truncating lets one name serve many cases
// in turn, and the stream closes on return, so the bytes are on file before the loader opens it.
std::string write_bytes(const char* name, const std::vector<uint8_t>& bytes) {
  std::string path = std::string("font_test_") + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
  return path;
}

std::string source_font(const char* name) { return std::string(TORVA_SOURCE_DIR) + "/fonts/" + name; }

// Makes the stored checksum agree with the edited bytes again, so that a load can only be refused
// by the checks on the fields themselves. It has to be the last step of an edit, since the sum is
// taken over the file as it then stands.
void reseal(std::vector<uint8_t>& f) { gft_put32(&f[GFT_OFF_CHECKSUM], gft_checksum(f.data(), f.size())); }

class TextFontFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a TORVA_VIDEO value that is already set in the environment.
    setenv("TORVA_VIDEO", "headless", 0);
    platform_init();
    gfx_set_display(5);
    gfx_graphics_mode_on();
  }
};

TEST_F(TextFontFile, TheSixFacesLoadWithTheirHeightsAndEveryPrintableCharacter) {
  struct Face {
    const char* file;
    int height;
    int cell;   // 0 proportional
  } faces[] = {{"HLV13.GFT", 13, 0}, {"HLV16.GFT", 16, 0}, {"HLV20.GFT", 20, 0},
               {"SSM15.GFT", 15, 9}, {"BIT5X8.GFT", 8, 5}, {"BIT5X7.GFT", 7, 5}};
  for (const Face& f : faces) {
    SCOPED_TRACE(f.file);
    TextFont* font = txt_load_font(source_font(f.file).c_str());
    ASSERT_NE(font, nullptr);
    txt_set_font(font);
    txt_set_face(32);
    // With no added spacing, the width of a one-character string is that of its glyph alone, which
    // is what the cell width is compared with.
    txt_set_inter(0);
    EXPECT_EQ(txt_font_height(), f.height);
    // The range starts at the blank, which draws nothing but must still advance the line.
    for (int c = 32; c <= 126; ++c) {
      char s[2] = {(char)c, 0};
      int w = txt_string_width(s);
      EXPECT_GT(w, 0) << "character " << c;
      if (f.cell) {
        EXPECT_EQ(w, f.cell) << "character " << c;
      }
    }
    if (!f.cell) {
      // Proportional: "i" is narrower than "W".
      EXPECT_LT(txt_string_width("i"), txt_string_width("W"));
    }
    txt_free_font(font);
  }
}

TEST_F(TextFontFile, InkOfTheDeliveredFacesStaysInsideWidthAndHeight) {
  const char* texts[] = {"Returning To Main Menu", "Sales TORVA Organizer", "jQ|g_(W)"};
  for (const char* file : {"HLV13.GFT", "HLV16.GFT", "HLV20.GFT", "BIT5X7.GFT"}) {
    TextFont* font = txt_load_font(source_font(file).c_str());
    ASSERT_NE(font, nullptr) << file;
    txt_set_font(font);
    txt_set_colors(5, 15);
    txt_set_face(33);
    txt_set_inter(3);
    txt_set_align(TXT_LEFT, TXT_TOP);
    for (const char* text : texts) {
      SCOPED_TRACE(::testing::Message() << file << " '" << text << "'");
      // Clearing to 0 leaves no pixel of colour 5 on the page, so each one found by the scan was
      // drawn by this txt_draw call.
      gfx_clear(0);
      txt_draw(10, 100, text);
      // The limits start inside out, so the first ink pixel found sets all four of them.
      int left = SCREEN_W, right = -1, top = SCREEN_H, bottom = -1;
      for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
          if (gfx_get_pixel(0, x, y) == 5) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
      // Proportional glyphs keep their inked columns only, so the line's ink
      // runs from x to exactly the width less the trailing inter value; a
      // fixed face's cells may have blank columns at either side.
      int end = 10 + txt_string_width(text) - 3 - 1;
      // Among the files listed here, the names starting with H are the proportional faces.
      if (file[0] == 'H') {
        EXPECT_EQ(left, 10);
        EXPECT_EQ(right, end);
      } else {
        EXPECT_GE(left, 10);
        EXPECT_LE(right, end);
      }
      EXPECT_GE(top, 100);
      EXPECT_LT(bottom, 100 + txt_font_height());
    }
    txt_free_font(font);
  }
}

TEST_F(TextFontFile, MissingAndDamagedFilesFailTheLoad) {
  const std::vector<uint8_t> good = read_bytes(source_font("BIT5X7.GFT"));
  ASSERT_GT(good.size(), (size_t)GFT_HEADER_SIZE);
  // An unchanged copy has to load first, otherwise the failures below could come from the writing
  // or the path instead of the damage.
  TextFont* ok = txt_load_font(write_bytes("good.GFT", good).c_str());
  ASSERT_NE(ok, nullptr);
  txt_free_font(ok);
  ok = txt_load_font("FONT_TEST_GOOD.gft");   // found whatever the case of its letters
  ASSERT_NE(ok, nullptr);
  txt_free_font(ok);

  EXPECT_EQ(txt_load_font("NOSUCH.GFT"), nullptr);
  EXPECT_EQ(txt_load_font(nullptr), nullptr);
  EXPECT_EQ(txt_load_font("."), nullptr);   // a directory

  // Each case edits its own copy of the good file. Those not marked resealed leave the old
  // checksum in place; the resealed ones carry a matching checksum and put one field out of range.
  // Glyph table entries are 8 bytes each from GFT_HEADER_SIZE on, with the width at byte 0 and the
  // bitmap offset at byte 4.
  struct Damage {
    const char* what;
    void (*apply)(std::vector<uint8_t>&);
  } damages[] = {
      {"empty", [](std::vector<uint8_t>& f) { f.clear(); }},
      {"header cut", [](std::vector<uint8_t>& f) { f.resize(20); }},
      {"table cut", [](std::vector<uint8_t>& f) { f.resize(GFT_HEADER_SIZE + 12); }},
      {"last byte cut", [](std::vector<uint8_t>& f) { f.pop_back(); }},
      {"one byte added", [](std::vector<uint8_t>& f) { f.push_back(0); }},
      {"magic", [](std::vector<uint8_t>& f) { f[0] = 'X'; }},
      {"glyph bit flipped", [](std::vector<uint8_t>& f) { f[f.size() - 3] ^= 0x10; }},
      {"height changed", [](std::vector<uint8_t>& f) { f[GFT_OFF_HEIGHT] = 6; }},
      {"width changed", [](std::vector<uint8_t>& f) { f[GFT_HEADER_SIZE + 8 * 10] = 4; }},
      {"version, resealed",
       [](std::vector<uint8_t>& f) { gft_put16(&f[GFT_OFF_VERSION], 2); reseal(f); }},
      {"height 0, resealed", [](std::vector<uint8_t>& f) { gft_put16(&f[GFT_OFF_HEIGHT], 0); reseal(f); }},
      {"height 65, resealed",
       [](std::vector<uint8_t>& f) { gft_put16(&f[GFT_OFF_HEIGHT], 65); reseal(f); }},
      {"ascent above height, resealed",
       [](std::vector<uint8_t>& f) { gft_put16(&f[GFT_OFF_ASCENT], 8); reseal(f); }},
      {"last below first, resealed",
       [](std::vector<uint8_t>& f) { gft_put16(&f[GFT_OFF_LAST], 31); reseal(f); }},
      {"last 300, resealed", [](std::vector<uint8_t>& f) { gft_put16(&f[GFT_OFF_LAST], 300); reseal(f); }},
      {"bitmap size too large, resealed",
       [](std::vector<uint8_t>& f) { gft_put32(&f[GFT_OFF_BITMAP_SIZE], 0x7FFFFFFF); reseal(f); }},
      {"glyph offset past the end, resealed",
       [](std::vector<uint8_t>& f) { gft_put32(&f[GFT_HEADER_SIZE + 4], 0xFFFFFFF0u); reseal(f); }},
      {"glyph width 65, resealed",
       [](std::vector<uint8_t>& f) { gft_put16(&f[GFT_HEADER_SIZE], 65); reseal(f); }},
      {"glyph reaching past the bitmap, resealed",
       [](std::vector<uint8_t>& f) {
         // The offset of entry 94 is set 3 bytes before the end of the bitmap. The offset itself
         // is in range, so the load has to add the size of the glyph to notice that it runs over.
         uint32_t size = gft_get32(&f[GFT_OFF_BITMAP_SIZE]);
         gft_put32(&f[GFT_HEADER_SIZE + 8 * 94 + 4], size - 3);
         reseal(f);
       }},
      {"reserved field set, resealed",
       [](std::vector<uint8_t>& f) { f[GFT_HEADER_SIZE + 2] = 1; reseal(f); }},
  };
  for (const Damage& d : damages) {
    std::vector<uint8_t> bad = good;
    d.apply(bad);
    TextFont* font = txt_load_font(write_bytes("bad.GFT", bad).c_str());
    EXPECT_EQ(font, nullptr) << d.what;
    // After a refused load this passes null, so txt_free_font has to accept it; a font that loaded
    // against expectation is released here.
    txt_free_font(font);
  }
  // Every cut of the file fails, none reads beyond what is there.
  for (size_t n = 0; n < good.size(); n += 7) {
    // The length stays below the full size, so the whole file, which would load, is not among the
    // cuts. The first one has no bytes at all.
    std::vector<uint8_t> cut(good.begin(), good.begin() + (long)n);
    EXPECT_EQ(txt_load_font(write_bytes("cut.GFT", cut).c_str()), nullptr) << n << " bytes";
  }
  std::remove("font_test_good.GFT");
  std::remove("font_test_bad.GFT");
  std::remove("font_test_cut.GFT");
}

}  // namespace
