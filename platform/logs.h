// The headless logs: one line per text output and per command handed to the
// command processor, and the vector of every process replacement.
#pragma once

void log_text(int x, int y, const char* font_name, const char* text);
void log_command(const char* command);
void log_exec(char* const argv[]);
