// A fixture of the link-hygiene test: a routine that reads the environment
// behind the platform's back.
#include <cstdlib>

const char* planted_setting() { return std::getenv("TORVA_VIDEO"); }
