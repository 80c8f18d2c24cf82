// The .GFT font loader. The file is found as the DOS file calls find one
// (whatever the case of its letters). Every size and offset of the file is
// checked before it is used: a missing, truncated, padded or damaged file
// gives no font.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dos_file.h"
#include "platform/text.h"
#include "platform/text_font.h"

namespace {

// Reads the whole file into a fresh buffer; nullptr when it cannot be read or
// is larger than any font can be.
uint8_t* read_file(const char* file_name, long* size) {
  FILE* f = dos_fopen(file_name, "rb");
  if (!f) return nullptr;
  uint8_t* data = nullptr;
  long length = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
  if (length > 0 && length <= GFT_MAX_FILE_SIZE && std::fseek(f, 0, SEEK_SET) == 0) {
    data = (uint8_t*)std::malloc((size_t)length);
    if (data && std::fread(data, 1, (size_t)length, f) != (size_t)length) {
      std::free(data);
      data = nullptr;
    }
  }
  std::fclose(f);
  *size = length;
  return data;
}

void face_name_of(const char* file_name, char* name, size_t size) {
  const char* base = file_name;
  for (const char* p = file_name; *p; ++p)
    if (*p == '/' || *p == '\\') base = p + 1;
  size_t n = 0;
  while (base[n] && base[n] != '.' && n + 1 < size) ++n;
  std::memcpy(name, base, n);
  name[n] = '\0';
}

// Checks the header, the glyph table and the checksum, and fills the font.
bool parse_font(const uint8_t* data, long size, TextFont* font) {
  if (size < GFT_HEADER_SIZE) return false;
  if (std::memcmp(data + GFT_OFF_MAGIC, GFT_MAGIC, sizeof GFT_MAGIC) != 0) return false;
  if ((int)gft_get16(data + GFT_OFF_VERSION) != GFT_VERSION) return false;
  int height = (int)gft_get16(data + GFT_OFF_HEIGHT);
  int ascent = (int)gft_get16(data + GFT_OFF_ASCENT);
  int first = (int)gft_get16(data + GFT_OFF_FIRST);
  int last = (int)gft_get16(data + GFT_OFF_LAST);
  int cell = (int)gft_get16(data + GFT_OFF_CELL);
  uint32_t bitmap_size = gft_get32(data + GFT_OFF_BITMAP_SIZE);
  if (height < 1 || height > GFT_MAX_HEIGHT || ascent > height) return false;
  if (first > last || last >= TXT_MAX_CHARS || cell > GFT_MAX_WIDTH) return false;
  long table_size = (long)(last - first + 1) * GFT_ENTRY_SIZE;
  if ((long)bitmap_size > GFT_MAX_FILE_SIZE) return false;
  if (size != GFT_HEADER_SIZE + table_size + (long)bitmap_size) return false;
  const uint8_t* table = data + GFT_HEADER_SIZE;
  if (gft_checksum(data, (size_t)size) != gft_get32(data + GFT_OFF_CHECKSUM)) return false;
  for (int code = first; code <= last; ++code) {
    const uint8_t* entry = table + (code - first) * GFT_ENTRY_SIZE;
    int width = (int)gft_get16(entry);
    uint32_t offset = gft_get32(entry + 4);
    if (width > GFT_MAX_WIDTH || gft_get16(entry + 2) != 0) return false;
    uint32_t glyph_size = (uint32_t)(gft_row_bytes(width) * height);
    if (offset > bitmap_size || glyph_size > bitmap_size - offset) return false;
    font->width[code] = (uint8_t)width;
    font->offset[code] = offset;
  }
  font->height = height;
  font->ascent = ascent;
  font->first = first;
  font->last = last;
  font->cell = cell;
  font->bitmap_size = bitmap_size;
  font->bitmap = (uint8_t*)std::malloc(bitmap_size ? bitmap_size : 1);
  if (!font->bitmap) return false;
  std::memcpy(font->bitmap, table + table_size, bitmap_size);
  return true;
}

}  // namespace

TextFont* txt_load_font(const char* file_name) {
  if (!file_name) return nullptr;
  long size = 0;
  uint8_t* data = read_file(file_name, &size);
  if (!data) return nullptr;
  TextFont* font = (TextFont*)std::calloc(1, sizeof(TextFont));
  if (font && parse_font(data, size, font)) {
    face_name_of(file_name, font->name, sizeof font->name);
  } else {
    std::free(font);
    font = nullptr;
  }
  std::free(data);
  return font;
}
