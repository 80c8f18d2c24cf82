// The serial library's operations over a Linux terminal device. The device of
// COM1 is TORVA_COM1; it is opened raw (no echo, no line editing, no flow
// control, modem lines ignored for opening) at the baud and line parameters
// given, and put back as it was when the port is closed. Reception is the
// kernel's own buffer; the buffer size code is checked and kept for the
// library's order of calls. Time-outs count real timer ticks, also headless,
// since they wait for a device.
#include "platform/serial.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

// Keeps one SerialPort per port number and carries out the library's calls with termios, ioctl,
// poll and non-blocking reads and writes. Functions that need a device go through open_port, which
// gives either the open port or the error code to return. sio_rx_buf and sio_parms also work on a
// closed port and leave behind what sio_reset needs; apply_line then puts the stored parameters on
// the device. Once open, bytes pass directly between the caller and the descriptor, apart from one
// pushed-back byte per port.
constexpr int PORTS = 4;
constexpr int MAX_BUFFER_CODE = 12;
constexpr int PUTC_WAIT_MS = 1000;
constexpr double TICKS_PER_SECOND = 18.2;

constexpr speed_t BAUD_SPEEDS[] = {B300, B600, B1200, B2400, B4800, B9600, B19200, B38400, B57600, B115200};
constexpr int BAUD_CODES = (int)(sizeof BAUD_SPEEDS / sizeof BAUD_SPEEDS[0]);
// Indexed by the word-length code, as BAUD_SPEEDS is by the baud code; the callers check the range
// before storing a code.
constexpr tcflag_t WORD_SIZES[] = {CS5, CS6, CS7, CS8};

// Indexed by the negated error code, so the order must follow the SIO_E_ constants: -4
// (SIO_E_BAD_PORT) picks entry 4.
constexpr const char* ERROR_TEXTS[] = {
    "No error.\r\n",
    "Timeout waiting for I/O.\r\n",
    "Port not enabled. Call SioReset first.\r\n",
    "No buffer available. Call SioRxBuf first.\r\n",
    "Bad port. Expect 0 to 3.\r\n",
    "Expecting 'S', 'C', or 'R' as 2nd argument.\r\n",
    "Expecting 'A', 'C', or 'D' as 2nd argument.\r\n",
    "Bad parity code. Expect 0 to 7.\r\n",
    "Bad stop bits code. Expect 0 or 1.\r\n",
    "Bad wordlength code. Expect 0 to 3.\r\n",
    "Bad buffer size code. Expect 0 to 12.\r\n",
    "Bad baud rate code specified. Expect 0 to 9.\r\n",
    "LOOP_BACK test fails.\r\n",
    "UART undefined.\r\n",
    "Bad or missing UART.\r\n",
    "Port already enabled.\r\n",
    "Interrupt already in use\r\n",
};
constexpr int ERROR_TEXT_COUNT = (int)(sizeof ERROR_TEXTS / sizeof ERROR_TEXTS[0]);

// The line parameters and has_buffer outlive sio_done, so a port can be reset again without
// repeating sio_rx_buf and sio_parms. original is meaningful only while saved is 1.
struct SerialPort {
  int fd;                 // -1 closed
  int has_buffer;
  int parity, stop_bits, word_length, baud;
  int pushed;             // -1 none
  int dtr, rts;
  int saved;
  struct termios original;
};

// fd must start at -1, since 0 is a valid descriptor and would count as open. Word-length code 3
// makes 8 data bits, no parity and one stop bit the default.
SerialPort ports[PORTS] = {
    {-1, 0, 0, 0, 3, 0, -1, 0, 0, 0, {}},
    {-1, 0, 0, 0, 3, 0, -1, 0, 0, 0, {}},
    {-1, 0, 0, 0, 3, 0, -1, 0, 0, 0, {}},
    {-1, 0, 0, 0, 3, 0, -1, 0, 0, 0, {}},
};

int dsr_without_lines = 1;

SerialPort* port_of(int port) { return port >= 0 && port < PORTS ? &ports[port] : nullptr; }

// Rounds to the nearest millisecond: 1 tick is 54.9 and gives 55, 18 ticks give 989. Zero and
// negative counts give 0, so poll never gets a negative time-out, which would wait forever.
int ticks_to_ms(int ticks) { return ticks <= 0 ? 0 : (int)(ticks * 1000.0 / TICKS_PER_SECOND + 0.5); }

// Starts from the device's present settings and clears each field before setting it, so it can be
// run again on an open port whenever a parameter changes.
int apply_line(SerialPort* p) {
  struct termios t;
  if (tcgetattr(p->fd, &t) != 0) return SIO_E_NO_UART;
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD | HUPCL;
  t.c_cflag &= ~(tcflag_t)(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CMSPAR);
  t.c_cflag |= WORD_SIZES[p->word_length];
  if (p->stop_bits) t.c_cflag |= CSTOPB;
  // Without bit 0 the other bits have no effect. Code 1 sets PARODD (odd), 3 leaves it clear
  // (even), 5 adds CMSPAR to odd (mark) and 7 adds it to even (space).
  if (p->parity & 1) {
    t.c_cflag |= PARENB;
    if (!(p->parity & 2)) t.c_cflag |= PARODD;
    if (p->parity & 4) t.c_cflag |= CMSPAR;
  }
  t.c_iflag &= ~(tcflag_t)(IXON | IXOFF | IXANY);
  // With both at 0 a read returns at once even when no byte is there; sio_getc does its waiting in
  // poll instead.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, BAUD_SPEEDS[p->baud]);
  cfsetospeed(&t, BAUD_SPEEDS[p->baud]);
  return tcsetattr(p->fd, TCSANOW, &t) == 0 ? 0 : SIO_E_NO_UART;
}

// 'R' returns the last state commanded through here, not one read from the device, so it also
// answers on a device without modem lines.
int modem_line(SerialPort* p, int* state, int bit, int command) {
  if (command == 'R') return *state;
  int on;
  if (command == 'S' || command == 1) on = 1;
  else if (command == 'C' || command == 0) on = 0;
  else return SIO_E_BAD_LINE_CMD;
  int bits = bit;
  ioctl(p->fd, on ? TIOCMBIS : TIOCMBIC, &bits);
  *state = on;
  return 0;
}

// The open port, or an error code in *error.
SerialPort* open_port(int port, int* error) {
  // *error is written only when the result is null.
  SerialPort* p = port_of(port);
  if (!p) *error = SIO_E_BAD_PORT;
  else if (p->fd < 0) *error = SIO_E_NOT_ENABLED;
  else return p;
  return nullptr;
}

}  // namespace

int sio_rx_buf(int port, int size) {
  platform_init();
  SerialPort* p = port_of(port);
  if (!p) return SIO_E_BAD_PORT;
  if (size < 0 || size > MAX_BUFFER_CODE) return SIO_E_BAD_BUFFER_SIZE;
  p->has_buffer = 1;
  return 0;
}

int sio_parms(int port, int parity, int stop_bits, int data_bits) {
  platform_init();
  SerialPort* p = port_of(port);
  if (!p) return SIO_E_BAD_PORT;
  if (parity < 0 || parity > 7) return SIO_E_BAD_PARITY;
  if (stop_bits < 0 || stop_bits > 1) return SIO_E_BAD_STOP_BITS;
  if (data_bits < 0 || data_bits > 3) return SIO_E_BAD_WORD_LENGTH;
  p->parity = parity;
  p->stop_bits = stop_bits;
  p->word_length = data_bits;
  return p->fd >= 0 ? apply_line(p) : 0;
}

int sio_reset(int port, int baud_code) {
  platform_init();
  SerialPort* p = port_of(port);
  if (!p) return SIO_E_BAD_PORT;
  if (baud_code < 0 || baud_code >= BAUD_CODES) return SIO_E_BAD_BAUD;
  if (!p->has_buffer) return SIO_E_NO_BUFFER;
  if (p->fd >= 0) return SIO_E_ALREADY_ENABLED;
  if (port != SIO_COM1 || !platform_settings.com1[0]) return SIO_E_NO_UART;
  // O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the device from
  // becoming the process's controlling terminal.
  int fd = open(platform_settings.com1, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return SIO_E_NO_UART;
  // The settings are saved before apply_line changes them, for sio_done to put back.
  if (!isatty(fd) || tcgetattr(fd, &p->original) != 0) {
    close(fd);
    return SIO_E_NO_UART;
  }
  p->fd = fd;
  p->saved = 1;
  p->baud = baud_code;
  p->pushed = -1;
  p->dtr = p->rts = 0;
  int result = apply_line(p);
  if (result != 0) {
    close(fd);
    p->fd = -1;
    return result;
  }
  // Drops bytes that were received or queued before the new settings took effect.
  tcflush(fd, TCIOFLUSH);
  return 0;
}

int sio_baud(int port, int baud_code) {
  platform_init();
  SerialPort* p = port_of(port);
  if (!p) return SIO_E_BAD_PORT;
  if (baud_code < 0 || baud_code >= BAUD_CODES) return SIO_E_BAD_BAUD;
  // On a closed port this value does not last: sio_reset stores its own baud code.
  p->baud = baud_code;
  return p->fd >= 0 ? apply_line(p) : 0;
}

int sio_dtr(int port, int on) {
  int error;
  SerialPort* p = open_port(port, &error);
  return p ? modem_line(p, &p->dtr, TIOCM_DTR, on) : error;
}

int sio_rts(int port, int on) {
  int error;
  SerialPort* p = open_port(port, &error);
  return p ? modem_line(p, &p->rts, TIOCM_RTS, on) : error;
}

int sio_dsr(int port) {
  int error;
  SerialPort* p = open_port(port, &error);
  if (!p) return error;
  int bits = 0;
  // A failing TIOCMGET is taken to mean that the device has no modem lines.
  if (ioctl(p->fd, TIOCMGET, &bits) != 0) return dsr_without_lines;
  return (bits & TIOCM_DSR) ? 1 : 0;
}

void sio_set_dsr_without_lines(int up) { dsr_without_lines = up ? 1 : 0; }

// Blocks the caller for the whole break; 2 ticks hold the line for 110 ms.
int sio_break(int port, int ticks) {
  int error;
  SerialPort* p = open_port(port, &error);
  if (!p) return error;
  ioctl(p->fd, TIOCSBRK, 0);
  usleep((useconds_t)ticks_to_ms(ticks) * 1000);
  ioctl(p->fd, TIOCCBRK, 0);
  return 0;
}

int sio_break_ctl(int port, int command) {
  int error;
  SerialPort* p = open_port(port, &error);
  if (!p) return error;
  if (command == 'A') ioctl(p->fd, TIOCSBRK, 0);
  else if (command == 'C') ioctl(p->fd, TIOCCBRK, 0);
  else if (command != 'D') return SIO_E_BAD_BREAK_CMD;
  return 0;
}

int sio_putc(int port, int byte) {
  int error;
  SerialPort* p = open_port(port, &error);
  if (!p) return error;
  unsigned char c = (unsigned char)byte;
  for (;;) {
    ssize_t n = write(p->fd, &c, 1);
    if (n == 1) return 0;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return SIO_TIMEOUT;
    // Reached when the device has no room; once poll reports some, the loop tries the same byte
    // again.
    struct pollfd pfd = {p->fd, POLLOUT, 0};
    if (poll(&pfd, 1, PUTC_WAIT_MS) <= 0) return SIO_TIMEOUT;
  }
}

int sio_getc(int port, int timeout_ticks) {
  int error;
  SerialPort* p = open_port(port, &error);
  if (!p) return error;
  // A pushed-back byte goes out before anything waiting in the kernel, and without a wait.
  if (p->pushed >= 0) {
    int byte = p->pushed;
    p->pushed = -1;
    return byte;
  }
  struct pollfd pfd = {p->fd, POLLIN, 0};
  int wait_ms = ticks_to_ms(timeout_ticks);
  for (;;) {
    unsigned char c;
    // Reading comes before waiting, so a time-out of 0 still fetches a byte that has already
    // arrived.
    ssize_t n = read(p->fd, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return SIO_TIMEOUT;
    int ready = poll(&pfd, 1, wait_ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(pfd.revents & POLLIN)) return SIO_TIMEOUT;
    // The time-out has been used by the poll that reported data; if the next read still finds
    // nothing, the loop must not wait a second time.
    wait_ms = 0;
  }
}

int sio_unget(int port, int byte) {
  int error;
  SerialPort* p = open_port(port, &error);
  if (!p) return error;
  // There is one slot, so a second call replaces the first byte. The mask keeps the value in 0 to
  // 255, apart from the -1 that marks the slot empty.
  p->pushed = byte & 0xFF;
  return 0;
}

int sio_rx_flush(int port) {
  int error;
  SerialPort* p = open_port(port, &error);
  if (!p) return error;
  tcflush(p->fd, TCIFLUSH);
  // The pushed-back byte counts as received and would otherwise survive the flush.
  p->pushed = -1;
  return 0;
}

int sio_done(int port) {
  int error;
  SerialPort* p = open_port(port, &error);
  if (!p) return error;
  // The lines are dropped and the settings restored while the descriptor is still open; after
  // close neither could be done.
  int bits = TIOCM_DTR | TIOCM_RTS;
  ioctl(p->fd, TIOCMBIC, &bits);
  if (p->saved) tcsetattr(p->fd, TCSANOW, &p->original);
  close(p->fd);
  p->fd = -1;
  p->saved = 0;
  p->pushed = -1;
  p->dtr = p->rts = 0;
  return 0;
}

// Zero and positive results read as "No error."; a code beyond the table, such as -17, gets the
// fallback text.
const char* sio_error_text(int code) {
  if (code >= 0) return ERROR_TEXTS[0];
  if (-code < ERROR_TEXT_COUNT) return ERROR_TEXTS[-code];
  return "No such error code.\r\n";
}

void sio_error(int code) { con_write(sio_error_text(code)); }
