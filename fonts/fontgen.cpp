// Makes the six .GFT fonts of the suite from faces installed on the build
// machine: DejaVu Sans (HLV13, HLV16, HLV20) rendered monochrome at the pixel
// size that gives the wanted line height, and the misc-fixed bitmap faces
// 9x15 (SSM15), 5x8 (BIT5X8) and 5x7 (BIT5X7).
//
//   torva_fontgen OUTPUT_DIR [SANS_TTF] [MISC_DIR]
//
// Proportional faces keep each glyph's inked columns only (a blank keeps its
// advance), because the text kit adds the inter-character value itself.
// Fixed faces keep the full character cell.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gft_format.h"

namespace {

constexpr int FIRST_CHAR = 32;
constexpr int LAST_CHAR = 126;

struct FaceJob {
  const char* name;     // output base name
  const char* source;   // "sans" or a misc-fixed file name
  int line_height;      // wanted rows (sans) or 0 for a bitmap face
};

const FaceJob JOBS[] = {
    {"HLV13", "sans", 13},           {"HLV16", "sans", 16},          {"HLV20", "sans", 20},
    {"SSM15", "9x15.pcf.gz", 0},     {"BIT5X8", "5x8.pcf.gz", 0},    {"BIT5X7", "5x7.pcf.gz", 0},
};

struct Glyph {
  int left;                     // bitmap_left
  int top;                      // bitmap_top
  int advance;                  // pixels
  int width, rows;
  std::vector<uint8_t> ink;     // rows * width, 1 = set
};

bool render(FT_Face face, int code, Glyph* g) {
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO && slot->bitmap.rows) return false;
  g->left = slot->bitmap_left;
  g->top = slot->bitmap_top;
  g->advance = (int)((slot->advance.x + 32) >> 6);
  g->width = (int)slot->bitmap.width;
  g->rows = (int)slot->bitmap.rows;
  g->ink.assign((size_t)g->width * g->rows, 0);
  for (int r = 0; r < g->rows; ++r)
    for (int c = 0; c < g->width; ++c) {
      const uint8_t* row = slot->bitmap.buffer + r * slot->bitmap.pitch;
      g->ink[(size_t)r * g->width + c] = (row[c >> 3] >> (7 - (c & 7))) & 1;
    }
  return true;
}

bool render_all(FT_Face face, std::vector<Glyph>* glyphs, int* ascent, int* descent) {
  glyphs->assign(LAST_CHAR - FIRST_CHAR + 1, Glyph{});
  *ascent = 0;
  *descent = 0;
  for (int code = FIRST_CHAR; code <= LAST_CHAR; ++code) {
    Glyph& g = (*glyphs)[code - FIRST_CHAR];
    if (!render(face, code, &g)) return false;
    if (g.rows == 0) continue;
    if (g.top > *ascent) *ascent = g.top;
    if (g.rows - g.top > *descent) *descent = g.rows - g.top;
  }
  return true;
}

// Writes one font. cell: the cell width of a fixed face (glyphs placed at
// their bearing inside it), 0 for a proportional face (glyphs cropped).
bool write_font(const std::string& path, const char* name, const std::vector<Glyph>& glyphs,
                int height, int ascent, int cell) {
  std::vector<uint8_t> table, bitmap;
  for (const Glyph& g : glyphs) {
    int x0 = 0, width = cell;
    if (!cell) {
      // Inked columns only; a glyph without ink keeps its advance.
      int lo = g.width, hi = -1;
      for (int c = 0; c < g.width; ++c)
        for (int r = 0; r < g.rows; ++r)
          if (g.ink[(size_t)r * g.width + c]) {
            if (c < lo) lo = c;
            if (c > hi) hi = c;
          }
      if (hi < 0) {
        width = g.advance;
        lo = g.width;
      } else {
        width = hi - lo + 1;
      }
      x0 = -lo;
    } else {
      x0 = g.left;
    }
    if (width > GFT_MAX_WIDTH) return false;
    uint8_t entry[GFT_ENTRY_SIZE] = {};
    gft_put16(entry, (unsigned)width);
    gft_put32(entry + 4, (uint32_t)bitmap.size());
    table.insert(table.end(), entry, entry + GFT_ENTRY_SIZE);
    int stride = gft_row_bytes(width);
    size_t base = bitmap.size();
    bitmap.resize(base + (size_t)stride * height, 0);
    for (int r = 0; r < g.rows; ++r) {
      int y = ascent - g.top + r;
      if (y < 0 || y >= height) continue;
      for (int c = 0; c < g.width; ++c) {
        int x = x0 + c;
        if (x < 0 || x >= width || !g.ink[(size_t)r * g.width + c]) continue;
        bitmap[base + (size_t)y * stride + (x >> 3)] |= (uint8_t)(0x80u >> (x & 7));
      }
    }
  }
  uint8_t header[GFT_HEADER_SIZE] = {};
  std::memcpy(header + GFT_OFF_MAGIC, GFT_MAGIC, sizeof GFT_MAGIC);
  gft_put16(header + GFT_OFF_VERSION, GFT_VERSION);
  gft_put16(header + GFT_OFF_HEIGHT, (unsigned)height);
  gft_put16(header + GFT_OFF_ASCENT, (unsigned)ascent);
  gft_put16(header + GFT_OFF_FIRST, FIRST_CHAR);
  gft_put16(header + GFT_OFF_LAST, LAST_CHAR);
  gft_put16(header + GFT_OFF_CELL, (unsigned)cell);
  std::strncpy((char*)header + GFT_OFF_NAME, name, GFT_NAME_SIZE);
  gft_put32(header + GFT_OFF_BITMAP_SIZE, (uint32_t)bitmap.size());
  std::vector<uint8_t> file(header, header + GFT_HEADER_SIZE);
  file.insert(file.end(), table.begin(), table.end());
  file.insert(file.end(), bitmap.begin(), bitmap.end());
  gft_put32(file.data() + GFT_OFF_CHECKSUM, gft_checksum(file.data(), file.size()));
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  return std::fclose(f) == 0 && ok;
}

// The largest pixel size whose rendered line height does not exceed the
// wanted one; the line is then padded to exactly that height below.
bool make_sans(FT_Library lib, const char* ttf, const FaceJob& job, const std::string& out) {
  FT_Face face;
  if (FT_New_Face(lib, ttf, 0, &face)) return false;
  std::vector<Glyph> best;
  int best_ascent = 0;
  for (int ppem = 6; ppem <= 40; ++ppem) {
    std::vector<Glyph> glyphs;
    int ascent, descent;
    if (FT_Set_Pixel_Sizes(face, 0, (FT_UInt)ppem) || !render_all(face, &glyphs, &ascent, &descent))
      break;
    if (ascent + descent > job.line_height) break;
    best = glyphs;
    best_ascent = ascent;
  }
  FT_Done_Face(face);
  return !best.empty() && write_font(out, job.name, best, job.line_height, best_ascent, 0);
}

bool make_bitmap(FT_Library lib, const std::string& file, const FaceJob& job, const std::string& out) {
  FT_Face face;
  if (FT_New_Face(lib, file.c_str(), 0, &face)) return false;
  bool ok = face->num_fixed_sizes > 0 && !FT_Select_Size(face, 0);
  std::vector<Glyph> glyphs;
  int ascent = 0, descent = 0;
  ok = ok && render_all(face, &glyphs, &ascent, &descent);
  int height = face->num_fixed_sizes > 0 ? face->available_sizes[0].height : 0;
  int cell = ok ? glyphs['M' - FIRST_CHAR].advance : 0;
  int font_ascent = (int)((face->size->metrics.ascender + 32) >> 6);
  FT_Done_Face(face);
  return ok && height > 0 && write_font(out, job.name, glyphs, height, font_ascent, cell);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [SANS_TTF] [MISC_DIR]\n", argv[0]);
    return 2;
  }
  std::string out = argv[1];
  const char* ttf = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string misc = argc > 3 ? argv[3] : "/usr/share/fonts/X11/misc";
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return 1;
  int failures = 0;
  for (const FaceJob& job : JOBS) {
    std::string path = out + "/" + job.name + ".GFT";
    bool ok = job.line_height ? make_sans(lib, ttf, job, path)
                              : make_bitmap(lib, misc + "/" + job.source, job, path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
    if (!ok) ++failures;
  }
  FT_Done_FreeType(lib);
  return failures ? 1 : 0;
}
