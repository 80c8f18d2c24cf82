// The text console before and after graphics: standard output and a key wait.
#pragma once

void con_write(const char* text);   // as it stands, no translation
void con_bell();                     // the byte 7
int con_wait_key();                  // one key, no echo
