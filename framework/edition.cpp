// Returns the constant 200, whatever the state of the run.
int edition_code() { return 200; }
