// Layout of a .GFT bitmap font file (fonts/FORMAT.md describes it in full).
// Shared by the text kit's loader and the font generator so that both agree
// on every offset and on the checksum.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr char GFT_MAGIC[4] = {'T', 'G', 'F', 'T'};
constexpr int GFT_VERSION = 1;
constexpr int GFT_HEADER_SIZE = 32;
constexpr int GFT_ENTRY_SIZE = 8;
constexpr int GFT_MAX_HEIGHT = 64;
constexpr int GFT_MAX_WIDTH = 64;
constexpr int GFT_NAME_SIZE = 8;
constexpr long GFT_MAX_FILE_SIZE = 1L << 20;

// Header fields, little-endian, at these offsets.
constexpr int GFT_OFF_MAGIC = 0;        // 4 bytes "TGFT"
constexpr int GFT_OFF_VERSION = 4;      // u16
constexpr int GFT_OFF_HEIGHT = 6;       // u16, rows of every glyph
constexpr int GFT_OFF_ASCENT = 8;       // u16, rows above the baseline
constexpr int GFT_OFF_FIRST = 10;       // u16, first character code
constexpr int GFT_OFF_LAST = 12;        // u16, last character code
constexpr int GFT_OFF_CELL = 14;        // u16, cell width of a fixed face, 0 proportional
constexpr int GFT_OFF_NAME = 16;        // 8 bytes, face name, NUL padded
constexpr int GFT_OFF_BITMAP_SIZE = 24; // u32, bytes of the bitmap area
constexpr int GFT_OFF_CHECKSUM = 28;    // u32, CRC-32 of the rest of the file (below)

// Bytes of one glyph row of the given width (leftmost pixel in bit 7).
inline int gft_row_bytes(int width) { return (width + 7) / 8; }

inline uint32_t gft_crc32_update(uint32_t crc, const uint8_t* data, size_t length) {
  crc = ~crc;
  for (size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The checksum of a whole file image: the header up to the checksum field,
// then everything after the header (glyph table and bitmap area).
inline uint32_t gft_checksum(const uint8_t* file, size_t size) {
  uint32_t crc = gft_crc32_update(0, file, GFT_OFF_CHECKSUM);
  return gft_crc32_update(crc, file + GFT_HEADER_SIZE, size - GFT_HEADER_SIZE);
}

inline unsigned gft_get16(const uint8_t* p) { return p[0] | (unsigned)p[1] << 8; }

inline uint32_t gft_get32(const uint8_t* p) {
  return p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

inline void gft_put16(uint8_t* p, unsigned v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}

inline void gft_put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (8 * i));
}
