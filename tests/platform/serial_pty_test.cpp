// The serial library over a pseudo-terminal standing in for COM1.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <cstdlib>

#include "platform/serial.h"
#include "script_fixture.h"

namespace {

// Runs the serial library against a pseudo-terminal: the test holds the master end and acts as the
// device, while the library opens the other end under the name in TORVA_COM1. SetUp creates the
// pair and restarts the backend so that the setting is read, but it leaves the port closed. Tests
// that need the port call open_com1(), then exchange bytes between the master and the sio_
// functions. TearDown closes the port before the master and clears the setting.
class SerialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // The other end can be opened only after grantpt and unlockpt, so both come before its name is
    // handed over.
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    setenv("TORVA_COM1", ptsname(master), 1);
    start_headless("");
  }
  void TearDown() override {
    sio_done(SIO_COM1);
    close(master);
    unsetenv("TORVA_COM1");
    settings_read();
  }
  // The order is fixed: sio_reset refuses a port that has no receive buffer. Its result is
  // returned so that a test can stop when the port does not open.
  int open_com1() {
    EXPECT_EQ(sio_rx_buf(SIO_COM1, 0), 0);
    EXPECT_EQ(sio_parms(SIO_COM1, 0, 0, 3), 0);
    return sio_reset(SIO_COM1, 0);
  }
  // Collects pieces until the wanted number of bytes is there, since one read may return only part
  // of them. A full second without data ends the wait, so a lost byte shows up as a short string
  // instead of a hang.
  std::string read_master(size_t want) {
    std::string got;
    struct pollfd pfd = {master, POLLIN, 0};
    while (got.size() < want && poll(&pfd, 1, 1000) > 0) {
      char buf[64];
      ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, (size_t)n);
    }
    return got;
  }
  int master = -1;
};

TEST_F(SerialTest, BytesBothWaysUnchanged) {
  ASSERT_EQ(open_com1(), 0);
  EXPECT_EQ(sio_dtr(SIO_COM1, 'S'), 0);
  EXPECT_EQ(sio_rts(SIO_COM1, 'S'), 0);
  EXPECT_EQ(sio_dtr(SIO_COM1, 'R'), 1);
  EXPECT_EQ(sio_dsr(SIO_COM1), 1);   // no modem lines on a pseudo-terminal
  // A terminal in its usual mode would translate the carriage return and line feed or echo the
  // input; the comparison fails unless the port passes bytes through raw.
  const char command[] = "AT DT 555\r;\n";
  for (const char* c = command; *c; ++c) EXPECT_EQ(sio_putc(SIO_COM1, *c), 0);
  EXPECT_EQ(read_master(sizeof command - 1), std::string(command));
  const char reply[] = "\r\nOK\r\n\xff";
  ASSERT_EQ(write(master, reply, sizeof reply - 1), (ssize_t)(sizeof reply - 1));
  std::string got;
  for (size_t i = 0; i < sizeof reply - 1; ++i) got += (char)sio_getc(SIO_COM1, 18);
  EXPECT_EQ(got, std::string(reply));
  EXPECT_EQ(sio_getc(SIO_COM1, 1), SIO_TIMEOUT);
}

// The byte pushed back comes out again ahead of 'B', which was already on its way.
TEST_F(SerialTest, PushBackAndFlush) {
  ASSERT_EQ(open_com1(), 0);
  ASSERT_EQ(write(master, "AB", 2), 2);
  EXPECT_EQ(sio_getc(SIO_COM1, 18), 'A');
  EXPECT_EQ(sio_unget(SIO_COM1, 'A'), 0);
  EXPECT_EQ(sio_getc(SIO_COM1, 18), 'A');
  EXPECT_EQ(sio_getc(SIO_COM1, 18), 'B');
  ASSERT_EQ(write(master, "XYZ", 3), 3);
  // Gives the bytes time to arrive: a flush that ran too early would miss them, and the last read
  // would return 'X' instead of timing out.
  usleep(20000);
  EXPECT_EQ(sio_rx_flush(SIO_COM1), 0);
  EXPECT_EQ(sio_getc(SIO_COM1, 1), SIO_TIMEOUT);
}

// Goes through the calls in the order a program makes them, with a wrong argument before the right
// one. A rejected baud code, 10, does not enable the port, so the reset with 9 still succeeds; a
// second reset or a second sio_done is then an error. Port 1 accepts a buffer but fails at the
// reset, since the fixture sets a device for COM1 only.
TEST_F(SerialTest, LibraryOrderAndErrorCodes) {
  EXPECT_EQ(sio_reset(2, 0), SIO_E_NO_BUFFER);
  EXPECT_EQ(sio_getc(2, 1), SIO_E_NOT_ENABLED);
  EXPECT_EQ(sio_getc(SIO_COM1, 1), SIO_E_NOT_ENABLED);
  EXPECT_EQ(sio_rx_buf(4, 0), SIO_E_BAD_PORT);
  EXPECT_EQ(sio_rx_buf(SIO_COM1, 13), SIO_E_BAD_BUFFER_SIZE);
  EXPECT_EQ(sio_parms(SIO_COM1, 8, 0, 3), SIO_E_BAD_PARITY);
  EXPECT_EQ(sio_parms(SIO_COM1, 0, 2, 3), SIO_E_BAD_STOP_BITS);
  EXPECT_EQ(sio_parms(SIO_COM1, 0, 0, 4), SIO_E_BAD_WORD_LENGTH);
  EXPECT_EQ(sio_rx_buf(SIO_COM1, 0), 0);
  EXPECT_EQ(sio_reset(SIO_COM1, 10), SIO_E_BAD_BAUD);
  ASSERT_EQ(sio_reset(SIO_COM1, 9), 0);
  EXPECT_EQ(sio_reset(SIO_COM1, 9), SIO_E_ALREADY_ENABLED);
  EXPECT_EQ(sio_dtr(SIO_COM1, 'X'), SIO_E_BAD_LINE_CMD);
  EXPECT_EQ(sio_break_ctl(SIO_COM1, 'X'), SIO_E_BAD_BREAK_CMD);
  EXPECT_EQ(sio_done(SIO_COM1), 0);
  EXPECT_EQ(sio_done(SIO_COM1), SIO_E_NOT_ENABLED);
  EXPECT_EQ(sio_rx_buf(1, 0), 0);
  EXPECT_EQ(sio_reset(1, 0), SIO_E_NO_UART);
}

// Replaces the device from SetUp, which takes effect only after settings_read. The buffer call
// still succeeds; the missing device is noticed at the reset.
TEST_F(SerialTest, MissingDeviceIsABadUart) {
  setenv("TORVA_COM1", "/nonexistent/ttyS9", 1);
  settings_read();
  EXPECT_EQ(sio_rx_buf(SIO_COM1, 0), 0);
  EXPECT_EQ(sio_reset(SIO_COM1, 0), SIO_E_NO_UART);
}

// Zero and positive values count as success, so a result can be passed in unchecked. Code -16
// still has its own message, while -17 gets the general one.
TEST(SerialText, MessagesByCode) {
  EXPECT_STREQ(sio_error_text(0), "No error.\r\n");
  EXPECT_STREQ(sio_error_text(5), "No error.\r\n");
  EXPECT_STREQ(sio_error_text(-1), "Timeout waiting for I/O.\r\n");
  EXPECT_STREQ(sio_error_text(-3), "No buffer available. Call SioRxBuf first.\r\n");
  EXPECT_STREQ(sio_error_text(-16), "Interrupt already in use\r\n");
  EXPECT_STREQ(sio_error_text(-17), "No such error code.\r\n");
}

}  // namespace
