// Running a built program headless in a scratch directory with the fonts,
// a stub TORVA.EXE that records the vector it was given, an input script and
// the logs; then reading back what it printed, logged and handed on.
#pragma once
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/common/run_dir.h"

namespace frame_e2e {

namespace fs = std::filesystem;
using Vector = std::vector<std::string>;
using torva_test::FONT_FILES;

class ProgramRun : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    dir = torva_test::make_scratch_dir("torva_frame_e2e");
    ASSERT_FALSE(dir.empty());
    torva_test::copy_fonts(TORVA_BIN_DIR, dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The stand-in shell: writes the vector it was started with (entries 1
  // on), one entry a line, and ends.
  void make_shell_stub() {
    torva_test::write_stub(dir / "TORVA.EXE", "#!/bin/sh\nprintf '%s\\n' \"$@\" > shell_args.txt\n");
  }

  // Runs program (a file of TORVA_BIN_DIR) in the directory with the vector
  // (entry 0 included) and the input script; returns the exit status, or -1
  // when it did not end normally.
  int run(const std::string& program, const Vector& args, const std::string& script) {
    torva_test::write_file(dir / "script.txt", script);
    Vector settings = torva_test::headless_settings();
    settings.push_back("TORVA_SNAPSHOT=snapshot.png");
    return torva_test::run_program(dir, std::string(TORVA_BIN_DIR) + "/" + program, args, settings);
  }

  std::string read(const std::string& name) { return torva_test::slurp(dir / name); }
  Vector lines(const std::string& name) { return torva_test::lines_of(read(name)); }

  // The texts of the text log, in drawing order.
  Vector texts() { return torva_test::logged_texts_of(dir / "text.log"); }

  bool has_text(const std::string& text) {
    for (const std::string& t : texts()) {
      if (t == text) return true;
    }
    return false;
  }

  // A PNG of the directory as palette indexes of the EGA colours it shows.
  std::vector<uint8_t> picture(const std::string& name, int* width, int* height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::string path = (dir / name).string();
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return rgb;
  }
};

// The EGA colour of a palette index, as 0xRRGGBB.
inline uint32_t ega(int index) {
  static const uint32_t palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                       0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                       0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return palette[index & 15];
}

}  // namespace frame_e2e
