// The Phone Dialer Action Window under the " Dial Phone Number " form and
// the dialogue with a Hayes-command modem on COM1: the modem is set up, the
// number dialled, and the user picks up the handset to talk.
#pragma once
#include <cstdint>

// Waits for Dial (F9), Help (F10), the area code button or Esc; ends with
// run_mode 99 and field_entry_state 0 after a dial or Esc.
int16_t dialer_action_window();

// The modem dialogue for the number in `number` (the text the window shows).
void dial_number(const char* number);

// Sends a command text: small letters as capitals, '~' a pause and a blank,
// '!' a carriage return; reads the echo of each byte and, with
// echo_digits, draws the echoed digits.
void modem_send(int16_t echo_digits, int16_t port, const char* text);
// 1 when the modem's next reply (after line ends) is the text; 0 on a
// time-out or another byte (then the status line says what came).
int16_t modem_expect(int16_t port, const char* text);
// Ends a dial: 0 aborted by the user, 999 no "OK", a negative serial code,
// any other value a port error. Says so on the status line, closes the port.
int16_t modem_terminate(int16_t reason);
// A negative serial result: its message as console text, the port closed.
void modem_check_result(int16_t result);

// The dial characters of a stored number, in order: digits, '*', '#', ',',
// blank, '-', '(', ')' and '.'; every other character is left out.
void keep_dial_characters(char* dst, const char* src, int size);

// The stored number as the window shows and dials it: "1-" in front of a
// long-distance number (more than 8 characters, not starting with 1).
void prefix_long_distance(char* dst, const char* stored, int size);
// "1-" + the local area code + separator + rest becomes "1-" + rest.
void drop_local_area_code(char* number);
