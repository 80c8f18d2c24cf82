// A BIOS-like key buffer. An extended key arrives as 0 followed by its scan
// code (F1..F10 0x3B..0x44, F11 0x85, F12 0x86, Up 0x48, Down 0x50, Left 0x4B,
// Right 0x4D, Home 0x47, End 0x4F, PgUp 0x49, PgDn 0x51, Ins 0x52, Del 0x53,
// Shift-Tab 0x0F). Every test and read is a poll of the backend.
#pragma once

int kbd_hit();           // 1 when a key byte waits
int kbd_read();          // waits for and returns the next byte (0..255)
int kbd_peek(int at);    // the waiting byte `at` places ahead, without taking it; -1 none
void kbd_flush();        // drops every waiting byte
