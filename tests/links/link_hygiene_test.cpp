// Link hygiene of the suite, read from the symbol tables of its archives
// and of each program's objects (nm):
// - no global routine or datum is defined twice in what one program links
//   (a second definition in an archive would lose silently, or win, at
//   link time, depending on which member the linker pulls first);
// - outside the platform layer, the suite calls no C library or system
//   routine beyond the short list below: no files opened, removed or
//   renamed, no processes, environment, clock or exit behind the platform.
// Its own fixtures (a routine defined twice, a getenv call) show that each
// check finds what it is for.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The C library routines the suite's own code may call: memory, texts,
// characters, number conversion and formatting, allocation, and reading and
// writing streams the platform has opened.
const std::set<std::string> ALLOWED = {
    "memcpy", "memmove", "memset", "memcmp", "memchr", "strlen", "strnlen", "strcmp", "strncmp",
    "strchr", "strrchr", "strcspn", "strspn", "strstr", "strncpy", "strncat", "strtol", "strtoul",
    "strtod", "atoi", "atol", "snprintf", "vsnprintf", "sscanf", "toupper", "tolower", "isalnum",
    "isalpha", "isdigit", "isspace", "ispunct", "isupper", "islower", "isprint", "malloc", "calloc",
    "realloc", "free", "qsort", "bsearch", "abs", "labs", "floor", "ceil", "fabs", "round", "lround",
    "fgetc", "fgets", "ungetc", "fputc", "fputs", "fwrite", "fread", "fprintf", "fflush", "feof",
    "ferror", "fclose", "rewind",
};

// C++ library parts that reach files, the clock or threads.
const std::regex DENIED_CXX(R"(std::(filesystem|basic_[io]?fstream|chrono|this_thread|thread|system))");

struct Unit {
  std::string kind, name;
  std::vector<std::string> files;
};

std::vector<Unit> read_units() {
  std::vector<Unit> units;
  std::ifstream in(TORVA_LINK_UNITS);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    Unit u;
    words >> u.kind >> u.name;
    for (std::string f; words >> f;) u.files.push_back(f);
    if (!u.kind.empty()) units.push_back(u);
  }
  return units;
}

const Unit& unit(const std::vector<Unit>& units, const std::string& kind, const std::string& name) {
  for (const Unit& u : units)
    if (u.kind == kind && u.name == name) return u;
  static const Unit none;
  ADD_FAILURE() << "no " << kind << " " << name << " in " << TORVA_LINK_UNITS;
  return none;
}

std::vector<std::string> files_of(const std::vector<const Unit*>& units) {
  std::vector<std::string> files;
  for (const Unit* u : units) files.insert(files.end(), u->files.begin(), u->files.end());
  return files;
}

struct Symbol {
  std::string place;   // archive[member] or object file
  std::string name;
  char type;
};

// The global symbols of the files, as nm gives them (POSIX format).
std::vector<Symbol> symbols_of(const std::vector<std::string>& files) {
  std::string command = "nm -A -P -g";
  for (const std::string& f : files) command += " '" + f + "'";
  command += " 2>/dev/null";
  std::vector<Symbol> symbols;
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) {
    ADD_FAILURE() << "nm did not start";
    return symbols;
  }
  char line[4096];
  while (std::fgets(line, sizeof line, out) != nullptr) {
    std::istringstream words(line);
    Symbol s;
    std::string type;
    words >> s.place >> s.name >> type;
    if (s.place.empty() || type.empty()) continue;
    if (s.place.back() == ':') s.place.pop_back();
    s.type = type[0];
    symbols.push_back(s);
  }
  EXPECT_EQ(pclose(out), 0) << command;
  return symbols;
}

std::string demangled(const std::string& name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
  std::string result = status == 0 && text ? text : name;
  std::free(text);
  return result;
}

bool strong_definition(char type) { return std::string("TDBRCGS").find(type) != std::string::npos; }

// Symbols defined strongly in more than one place of the files, with the
// places.
std::vector<std::string> defined_twice(const std::vector<std::string>& files) {
  std::map<std::string, std::set<std::string>> places;
  for (const Symbol& s : symbols_of(files))
    if (strong_definition(s.type)) places[s.name].insert(s.place);
  std::vector<std::string> twice;
  for (const auto& [name, where] : places) {
    if (where.size() < 2) continue;
    std::string text = demangled(name) + " in";
    for (const std::string& p : where) text += " " + p;
    twice.push_back(text);
  }
  return twice;
}

bool runtime_symbol(const std::string& name) {
  return name.rfind("__", 0) == 0 || name.rfind("_Unwind", 0) == 0 || name == "_GLOBAL_OFFSET_TABLE_";
}

// Routines the checked files call that the suite's files do not define and
// that are neither allowed C library routines nor harmless C++ runtime.
std::vector<std::string> outside_calls(const std::vector<std::string>& checked, const std::vector<std::string>& suite) {
  std::set<std::string> defined;
  for (const Symbol& s : symbols_of(suite))
    if (s.type != 'U') defined.insert(s.name);
  std::set<std::string> found;
  for (const Symbol& s : symbols_of(checked)) {
    if (s.type != 'U' || defined.count(s.name) || runtime_symbol(s.name)) continue;
    const bool cxx = s.name.rfind("_Z", 0) == 0;
    const std::string name = demangled(s.name);
    if (cxx ? !std::regex_search(name, DENIED_CXX) : ALLOWED.count(s.name) > 0) continue;
    found.insert(name + " in " + s.place);
  }
  return {found.begin(), found.end()};
}

const char* const LIBRARIES[] = {"engine", "framework", "help", "accessories"};
const char* const PROGRAMS[] = {"TORVA11", "TORVA8", "TORVA7", "TORVA10", "TORVA9"};

// The suite's archives, the platform's included.
std::vector<const Unit*> archives(const std::vector<Unit>& units) {
  std::vector<const Unit*> all = {&unit(units, "archive", "platform")};
  for (const char* name : LIBRARIES) all.push_back(&unit(units, "archive", name));
  return all;
}

TEST(LinkHygiene, NoProgramLinksARoutineDefinedTwice) {
  const std::vector<Unit> units = read_units();
  for (const char* program : PROGRAMS) {
    std::vector<const Unit*> linked = archives(units);
    linked.push_back(&unit(units, "program", program));
    EXPECT_EQ(defined_twice(files_of(linked)), std::vector<std::string>{}) << program;
  }
}

TEST(LinkHygiene, OnlyThePlatformCallsTheSystem) {
  const std::vector<Unit> units = read_units();
  std::vector<const Unit*> suite = archives(units);
  std::vector<const Unit*> checked;
  for (const char* name : LIBRARIES) checked.push_back(&unit(units, "archive", name));
  for (const char* program : PROGRAMS) {
    suite.push_back(&unit(units, "program", program));
    checked.push_back(&unit(units, "program", program));
  }
  EXPECT_EQ(outside_calls(files_of(checked), files_of(suite)), std::vector<std::string>{});
}

TEST(LinkHygiene, APlantedSecondDefinitionIsFound) {
  const std::vector<Unit> units = read_units();
  std::vector<const Unit*> linked = archives(units);
  linked.push_back(&unit(units, "program", "TORVA11"));
  linked.push_back(&unit(units, "fixture", "twice"));
  const std::vector<std::string> twice = defined_twice(files_of(linked));
  ASSERT_EQ(twice.size(), 1u) << testing::PrintToString(twice);
  EXPECT_EQ(twice[0].rfind("planted_twice() in ", 0), 0u) << twice[0];
}

TEST(LinkHygiene, APlantedGetenvInAFrameworkObjectIsFound) {
  const std::vector<Unit> units = read_units();
  std::vector<std::string> checked = unit(units, "archive", "framework").files;
  const std::vector<std::string>& planted = unit(units, "fixture", "getenv").files;
  checked.insert(checked.end(), planted.begin(), planted.end());
  std::vector<const Unit*> linked = archives(units);
  for (const char* program : PROGRAMS) linked.push_back(&unit(units, "program", program));
  std::vector<std::string> suite = files_of(linked);
  suite.insert(suite.end(), planted.begin(), planted.end());
  const std::vector<std::string> calls = outside_calls(checked, suite);
  ASSERT_EQ(calls.size(), 1u) << testing::PrintToString(calls);
  EXPECT_EQ(calls[0].rfind("getenv in ", 0), 0u) << calls[0];
}

}  // namespace
