// Shared helpers of the tests that work in a scratch directory: making the
// directory, copying the fonts and delivered files into it, writing stub
// programs, running a built program headless in it with its settings, and
// reading back the files and logs it leaves.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace torva_test {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The little-endian 32-bit number at `at` of a file's bytes.
inline uint32_t u32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

// The six font files every program loads.
extern const char* const FONT_FILES[6];

// A new empty directory /tmp/<prefix>_XXXXXX; an empty path when none could
// be made.
fs::path make_scratch_dir(const char* prefix);

// Copies the named files of `from` into `to`; with `only_present` a file
// that `from` does not hold is passed over.
void copy_files(const fs::path& from, const fs::path& to, const Lines& names, bool only_present = false);
void copy_fonts(const fs::path& from, const fs::path& to);

// Writes the file afresh with the text; write_stub also makes it an
// executable shell script.
void write_file(const fs::path& path, const std::string& text);
void write_stub(const fs::path& path, const std::string& script);

// The whole file (empty when it cannot be read), and its lines.
std::string slurp(const fs::path& path);
Lines lines_of(const std::string& text);

// The pixels of a PNG snapshot as RGB rows, three bytes a pixel (empty when
// it cannot be read).
std::vector<unsigned char> snapshot_rgb(const fs::path& path);

// One line of the text log: x, y, font, text (tab-separated).
struct TextLine {
  int x, y;
  std::string font, text;
};
std::vector<TextLine> read_text_log(const fs::path& path);
// The texts of the log in drawing order (empty for a line without one).
Lines logged_texts_of(const fs::path& path);
// Whether the text log of a run directory holds the text whole, or a text
// containing the piece.
bool text_logged(const fs::path& dir, const std::string& text);
bool text_logged_containing(const fs::path& dir, const std::string& piece);
// The vector of the first process replacement in the exec log of a run
// directory (entries one a line, up to the empty line that ends it).
Lines exec_vector_of(const fs::path& dir);

// The settings of a headless run in its directory: the input script
// script.txt, the text, command and exec logs, and the fixed date.
const Lines& headless_settings();

// Bounds of one run: the wall-clock seconds after which the program is
// killed (0: none), and the largest size any file it writes may reach (0:
// none; a write past it fails as on a full disk).
struct RunLimits {
  double seconds = 0;
  long file_size = 0;
};
constexpr int RUN_TIMED_OUT = -2;   // the exit status of a run killed at its time limit

// Runs `program` with the vector `argv` (entry 0 included) in `dir`, after
// the settings: "NAME=VALUE" sets NAME, a lone "NAME" removes it. Standard
// input comes from `input_file` of the directory (nullptr: /dev/null) and
// standard output goes to stdout.txt. Returns the exit status, -1 when the
// program did not end normally, RUN_TIMED_OUT when it was killed at its
// time limit.
int run_program(const fs::path& dir, const std::string& program, const Lines& argv, const Lines& settings,
                const char* input_file = nullptr, RunLimits limits = {});

}  // namespace torva_test
