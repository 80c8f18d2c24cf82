// Running a built program headless in a scratch directory with the fonts,
// a stub TORVA.EXE that records the vector it was given, an input script and
// the logs; then reading back what it printed, logged and handed on.
#pragma once
#include <gtest/gtest.h>

#include <fcntl.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace frame_e2e {

namespace fs = std::filesystem;
using Vector = std::vector<std::string>;

inline const char* const FONT_FILES[] = {"HLV13.GFT", "HLV16.GFT", "HLV20.GFT",
                                         "SSM15.GFT", "BIT5X8.GFT", "BIT5X7.GFT"};

class ProgramRun : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    char pattern[] = "/tmp/torva_frame_e2e_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    for (const char* f : FONT_FILES) fs::copy_file(fs::path(TORVA_BIN_DIR) / f, dir / f);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The stand-in shell: writes the vector it was started with (entries 1
  // on), one entry a line, and ends.
  void make_shell_stub() {
    fs::path stub = dir / "TORVA.EXE";
    std::ofstream(stub) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > shell_args.txt\n";
    fs::permissions(stub, fs::perms::owner_all);
  }

  // Runs program (a file of TORVA_BIN_DIR) in the directory with the vector
  // (entry 0 included) and the input script; returns the exit status, or -1
  // when it did not end normally.
  int run(const std::string& program, const Vector& args, const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    std::string path = std::string(TORVA_BIN_DIR) + "/" + program;
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(120);
      int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
      int in = open("/dev/null", O_RDONLY);
      dup2(out, 1);
      dup2(in, 0);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      setenv("TORVA_VIDEO", "headless", 1);
      setenv("TORVA_INPUT", "script.txt", 1);
      setenv("TORVA_EXEC_LOG", "exec.log", 1);
      setenv("TORVA_TEXT_LOG", "text.log", 1);
      setenv("TORVA_COMMAND_LOG", "command.log", 1);
      setenv("TORVA_SNAPSHOT", "snapshot.png", 1);
      setenv("TORVA_TODAY", "1998-12-19", 1);
      execv(path.c_str(), argv.data());
      _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string read(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  Vector lines(const std::string& name) {
    Vector out;
    std::istringstream in(read(name));
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
  }

  // The texts of the text log, in drawing order.
  Vector texts() {
    Vector out;
    for (const std::string& line : lines("text.log")) {
      size_t tab = 0;
      for (int i = 0; i < 3 && tab != std::string::npos; ++i) tab = line.find('\t', tab + (i ? 1 : 0));
      out.push_back(tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return out;
  }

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
