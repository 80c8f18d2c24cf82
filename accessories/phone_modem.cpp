// The modem dialogue of the dialer on COM1 at 300 baud, 8N1: the port set
// up, DTR and RTS on, a wait for DSR (a key cancels it), the set-up command
// and its "OK", then the dial command; the user picks up the handset while
// the modem dials. A key at any of the checks ends the dial. Every way out
// clears the break and closes the port.
#include <cstdio>
#include <cstring>

#include "accessories/phone_dialer.h"
#include "accessories/phone_list.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/serial.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

constexpr const char* MODEM_SETUP = "!AT E1 L3 M0 S6=7 S7=60 S11=115 V1 Q0 S0=0!";
constexpr int16_t STATUS_X = 185;
constexpr int16_t STATUS_Y = 295;
constexpr int16_t STATUS_RIGHT = 400;
constexpr int16_t ABORTED = 0;
constexpr int16_t NO_OK = 999;
// "AT DT ", the longest number with its "1-", "!;" and the NUL.
constexpr int COMMAND_SIZE = 6 + PHONE_NUMBER_SIZE + 2 + 2;

int16_t dial_port = SIO_COM1;
int16_t dial_baud_code = 0;   // 300 baud; nothing changes it

void status_style(int16_t colour) {
  txt_set_font(font_hlv13);
  txt_set_spacing(2);
  txt_set_face(33);
  txt_set_colors(colour, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

void clear_status_line() { paint_fill(15, STATUS_X, STATUS_Y, STATUS_RIGHT, STATUS_Y + 20); }

// Draws pieces one after the other from the start of the status line.
void status_pieces(const TextPiece* pieces, int count) {
  int16_t x = STATUS_X;
  for (int i = 0; i < count; ++i) {
    status_style(pieces[i].colour);
    txt_draw(x, STATUS_Y, pieces[i].text);
    x = static_cast<int16_t>(x + txt_string_width(pieces[i].text));
  }
}

void status_text(const char* text, int16_t colour) {
  clear_status_line();
  status_style(colour);
  txt_draw(STATUS_X, STATUS_Y, text);
}

void close_port() {
  sio_break_ctl(dial_port, 'C');
  sio_done(dial_port);
}

// A waiting key ends the dial; the key is taken and dropped.
bool cancelled() {
  if (!kbd_hit()) return false;
  modem_terminate(ABORTED);
  if (kbd_read() == 0) kbd_read();
  return true;
}

bool is_dial_character(char c) { return (c >= '0' && c <= '9') || std::strchr("*#, -().", c) != nullptr; }

}  // namespace

void keep_dial_characters(char* dst, const char* src, int size) {
  int n = 0;
  for (const char* c = src; *c && n < size - 1; ++c)
    if (is_dial_character(*c)) dst[n++] = *c;
  dst[n] = '\0';
}

void modem_check_result(int16_t result) {
  if (result >= 0) return;
  sio_error(result);
  close_port();
}

int16_t modem_terminate(int16_t reason) {
  if (reason < 0) sio_error(reason);
  sio_break_ctl(dial_port, 'A');
  const char* why = reason == ABORTED ? "Aborted by user" : reason == NO_OK ? "Expecting OK" : "Error resetting port";
  clear_status_line();
  const TextPiece pieces[] = {{"Terminating: ", COLOUR_RED}, {why, COLOUR_TEXT}};
  status_pieces(pieces, 2);
  tmr_delay_ticks(18);
  close_port();
  return 0;
}

void modem_send(int16_t echo_digits, int16_t port, const char* text) {
  sio_rx_flush(port);
  tmr_delay_ticks(4);
  status_style(COLOUR_TEXT);
  int16_t x = 200;
  for (const char* c = text; *c; ++c) {
    int byte = static_cast<unsigned char>(*c);
    if (byte >= 'a' && byte <= 'z') byte = byte - 'a' + 'A';
    if (byte == '~') {
      tmr_delay_ticks(9);
      byte = ' ';
    } else if (byte == ' ') {
      tmr_delay_ticks(4);
    } else if (byte == '!') {
      byte = '\r';
    }
    sio_putc(port, byte & 0x7F);
    tmr_delay_ticks(2);
    int echo = sio_getc(port, 18);
    if (echo <= 0) continue;
    char one[2] = {static_cast<char>(echo), '\0'};
    if (echo_digits == 1 && echo >= '0' && echo <= ':') txt_draw(x, STATUS_Y, one);
    x = static_cast<int16_t>(x + txt_string_width(one) + 2);
  }
}

int16_t modem_expect(int16_t port, const char* text) {
  for (;;) {
    int byte = sio_getc(port, 36);
    if (byte < 0) break;
    if (byte == '\r' || byte == '\n') {
      tmr_delay_ticks(3);
      continue;
    }
    sio_unget(port, byte);
    break;
  }
  for (const char* c = text; *c; ++c) {
    int byte = sio_getc(port, 18);
    if (byte < 0) return 0;
    if (byte == static_cast<unsigned char>(*c)) continue;
    char expected[2] = {*c, '\0'};
    char received[2] = {static_cast<char>(byte), '\0'};
    clear_status_line();
    const TextPiece pieces[] = {{"Expecting ", COLOUR_RED}, {expected, COLOUR_TEXT}, {"H not ", COLOUR_RED},
                                {received, COLOUR_TEXT}, {"H", COLOUR_RED}};
    status_pieces(pieces, 5);
    return 0;
  }
  sio_getc(port, 18);
  return 1;
}

void dial_number(const char* number) {
  dial_port = SIO_COM1;
  modem_check_result(static_cast<int16_t>(sio_rx_buf(dial_port, 0)));
  modem_check_result(static_cast<int16_t>(sio_parms(dial_port, 0, 0, 3)));
  modem_check_result(static_cast<int16_t>(sio_reset(dial_port, dial_baud_code)));
  tmr_delay_ticks(18);
  sio_dtr(dial_port, 'S');
  sio_rts(dial_port, 'S');
  txt_set_font(font_bit5x8);
  txt_set_spacing(6);
  txt_set_face(48);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(COLOUR_TEXT, 15);
  txt_draw(STATUS_X, 316, "Type Any Key to ");
  const int16_t cancel_x = static_cast<int16_t>(STATUS_X + txt_string_width("Type Any Key to "));
  txt_set_colors(COLOUR_RED, 15);
  txt_draw(cancel_x, 316, "Cancel Dialing");
  status_style(COLOUR_RED);
  txt_draw(STATUS_X, STATUS_Y, "Initializing Dialer");
  if (cancelled()) return;
  // One dot moves right along the status line until the modem is ready.
  int16_t dot = 0;
  while (sio_dsr(dial_port) == 0) {
    if (cancelled()) return;
    clear_status_line();
    status_style(COLOUR_TEXT);
    const int16_t width = static_cast<int16_t>(txt_string_width("."));
    if (STATUS_X + dot + width > STATUS_RIGHT) dot = 0;
    txt_draw(STATUS_X + dot, STATUS_Y, ".");
    dot = static_cast<int16_t>(dot + width);
    tmr_delay_ticks(18);
  }
  modem_send(0, dial_port, MODEM_SETUP);
  if (cancelled()) return;
  tmr_delay_ticks(18);
  if (modem_expect(dial_port, "OK") == 0) {
    modem_terminate(NO_OK);
    return;
  }
  if (cancelled()) return;
  status_text("Dialer Ready", COLOUR_TEXT);
  if (cancelled()) return;
  tmr_delay_ticks(30);
  clear_status_line();
  if (cancelled()) return;
  status_text("Dialing", COLOUR_RED);
  char digits[PHONE_NUMBER_SIZE + 2];
  keep_dial_characters(digits, number, sizeof digits);
  char command[COMMAND_SIZE];
  std::snprintf(command, sizeof command, "AT DT %s!;", digits);
  modem_send(1, dial_port, command);
  clear_status_line();
  if (cancelled()) return;
  status_text("Pick Up Phone", COLOUR_RED);
  tmr_delay_ticks(260);
  close_port();
}
