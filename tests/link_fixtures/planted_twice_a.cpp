// A fixture of the link-hygiene test: one of two objects that define the
// same routine.
int planted_twice() { return 1; }
