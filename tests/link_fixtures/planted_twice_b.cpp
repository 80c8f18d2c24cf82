// A fixture of the link-hygiene test: the second definition of the routine
// of planted_twice_a.cpp.
int planted_twice() { return 2; }
