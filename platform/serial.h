// The serial port COM1 over a Linux terminal device (TORVA_COM1), with the
// operations of a PC serial library. Ports count from 0 (COM1); ports 1 to 3
// are known but have no device here. Results below 0 are the library's error
// codes (SIO_E_* below, with sio_error_text).
//
// Codes:
//   baud code        0 300, 1 600, 2 1200, 3 2400, 4 4800, 5 9600, 6 19200,
//                    7 38400, 8 57600, 9 115200
//   parity code      0..7 as the UART's parity bits: bit 0 parity on, bit 1
//                    even, bit 2 stick (0 none, 1 odd, 3 even, 5 mark,
//                    7 space; 2, 4 and 6 none)
//   stop-bits code   0 one, 1 two
//   word-length code 0..3 for 5..8 data bits
//   buffer size code 0..12 for 8 << code bytes
// Time-outs and break lengths count timer ticks (18.2 a second).
// sio_rx_buf comes first, then sio_parms (kept until the reset), then
// sio_reset opens the device raw at that speed; sio_done drops DTR and RTS,
// puts the device's settings back and closes it. A device without modem
// status lines (a pseudo-terminal) counts as DSR up unless told otherwise.
#pragma once

constexpr int SIO_COM1 = 0;
constexpr int SIO_TIMEOUT = -1;

constexpr int SIO_E_NOT_ENABLED = -2;
constexpr int SIO_E_NO_BUFFER = -3;
constexpr int SIO_E_BAD_PORT = -4;
constexpr int SIO_E_BAD_LINE_CMD = -5;    // DTR / RTS command not 'S', 'C' or 'R'
constexpr int SIO_E_BAD_BREAK_CMD = -6;   // break command not 'A', 'C' or 'D'
constexpr int SIO_E_BAD_PARITY = -7;
constexpr int SIO_E_BAD_STOP_BITS = -8;
constexpr int SIO_E_BAD_WORD_LENGTH = -9;
constexpr int SIO_E_BAD_BUFFER_SIZE = -10;
constexpr int SIO_E_BAD_BAUD = -11;
constexpr int SIO_E_NO_UART = -14;        // the device cannot be opened or set up
constexpr int SIO_E_ALREADY_ENABLED = -15;

int sio_rx_buf(int port, int size);               // size code 0..12 (see above)
int sio_reset(int port, int baud_code);           // opens the device
int sio_parms(int port, int parity, int stop_bits, int data_bits);   // the three codes above
int sio_baud(int port, int baud_code);
// DTR and RTS: 1 or 'S' set, 0 or 'C' clear, 'R' reads (1 set, 0 clear).
int sio_dtr(int port, int on);
int sio_rts(int port, int on);
int sio_dsr(int port);                            // 1 when DSR is up
// What DSR reads on a device without modem status lines: up (1) unless set
// otherwise, as for a modem that never raises it.
void sio_set_dsr_without_lines(int up);
int sio_break(int port, int ticks);               // a break of that many ticks
// 'A' break on, 'C' off, 'D' whether one was received: always 0 here, since
// the device gives a received break as a 0 byte.
int sio_break_ctl(int port, int command);
int sio_putc(int port, int byte);
int sio_getc(int port, int timeout_ticks);        // byte, or SIO_TIMEOUT
int sio_unget(int port, int byte);                // the next sio_getc returns it
int sio_rx_flush(int port);                       // drops every byte received so far
int sio_done(int port);

const char* sio_error_text(int code);             // the library's message, ending CR LF
void sio_error(int code);                         // that message as console text
