// Only the platform layer may reach the host system, and no folder reaches one
// above it or beside it: every source file of the suite's own folders is read
// and its includes are checked. The framework keeps its files in the folders
// of its families.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

static const char* const SUITE_FOLDERS[] = {"engine", "framework", "accessories", "help", "programs"};

// Host headers that belong to the platform layer alone.
static bool is_host_header(const std::string& name) {
  static const std::regex host(
      R"(^(SDL.*|png\.h|unistd\.h|fcntl\.h|termios\.h|signal\.h|csignal|dirent\.h|sys/.*|pthread\.h|poll\.h|sqlite3\.h|dlfcn\.h|spawn\.h))");
  return std::regex_match(name, host);
}

// The folders each suite folder may not reach: the framework calls the help
// routines, the accessories and the programs, and the help routines call the
// date menu, only through declarations in framework headers.
struct Reach {
  const char* folder;
  const char* forbidden[3];
};

static const Reach FORBIDDEN[] = {
    {"framework", {"help/", "accessories/", "programs/"}},
    {"help", {"accessories/", "programs/", nullptr}},
    {"accessories", {"help/", "programs/", nullptr}},
};

static bool reaches_too_far(const std::string& folder, const std::string& name) {
  for (const Reach& r : FORBIDDEN) {
    if (folder != r.folder) continue;
    for (const char* p : r.forbidden)
      if (p && name.rfind(p, 0) == 0) return true;
  }
  return false;
}

TEST(Layout, OnlyPlatformIncludesHostHeaders) {
  const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  int files = 0;
  for (const char* folder : SUITE_FOLDERS) {
    fs::path root = fs::path(TORVA_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      auto ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      while (std::getline(in, line)) {
        if (std::regex_search(line, m, include)) {
          EXPECT_FALSE(is_host_header(m[1].str())) << entry.path() << " includes " << m[1];
          if (std::string(folder) == "engine") {
            std::string inc = m[1].str();
            bool ok = inc.rfind("engine/", 0) == 0 || inc.rfind("platform/", 0) == 0 ||
                      inc.find('/') == std::string::npos;
            EXPECT_TRUE(ok) << entry.path() << " reaches above the engine: " << inc;
          }
          EXPECT_FALSE(reaches_too_far(folder, m[1].str())) << entry.path() << " reaches " << m[1];
        }
      }
    }
  }
  EXPECT_GT(files, 0);
}

// The framework's families, each a folder; nothing lies loose beside them.
TEST(Layout, FrameworkFilesLieInFamilyFolders) {
  static const char* const FAMILIES[] = {"frame", "windows", "forms", "menus"};
  const fs::path root = fs::path(TORVA_SOURCE_DIR) / "framework";
  for (const char* family : FAMILIES) EXPECT_TRUE(fs::is_directory(root / family)) << family;
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory()) {
      bool known = false;
      for (const char* family : FAMILIES) known = known || name == family;
      EXPECT_TRUE(known) << "framework/" << name << " is no family folder of the layout";
    } else {
      EXPECT_EQ(name, "CMakeLists.txt") << "framework/" << name << " belongs in a family folder";
    }
  }
}
