// The dialer against a Hayes modem simulated on a pseudo-terminal: the test
// answers on the master side (echo of every byte, then OK, ERROR or nothing
// after each command line) and records what the dialer sent. Also the
// number rules, the DSR wait cancelled by a key and the area-code entry.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "accessories/phone_dialer.h"
#include "accessories/phone_list.h"
#include "phone_fixture.h"
#include "platform/serial.h"

// After the engine's headers: <fcntl.h> defines LOCK_READ and LOCK_WRITE.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// The choice applies to command lines that start with AT, except the dial command, which gets
// nothing but its echo.
enum class Reply { OK, ERROR, NOTHING };

// One thread plays the modem for the lifetime of the object. It must be constructed before the
// dialer window opens, since the constructor puts the terminal's path into TORVA_COM1. The
// received bytes are shared with the test thread and are touched only under the mutex.
class HayesModem {
 public:
  explicit HayesModem(Reply reply) : reply_(reply) {
    // O_NONBLOCK keeps the thread from hanging in a read or write, where it would never look at
    // the stop flag. The slave side can be opened only after grantpt and unlockpt.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(master_, 0);
    EXPECT_EQ(grantpt(master_), 0);
    EXPECT_EQ(unlockpt(master_), 0);
    setenv("TORVA_COM1", ptsname(master_), 1);
    // The thread starts last, when the descriptor is ready and all the members it uses have been
    // initialised.
    thread_ = std::thread([this] { answer(); });
  }
  ~HayesModem() {
    // The order matters: the thread is told to stop and joined before the descriptor is closed, so
    // it never polls a closed or reused one. The 10 ms poll timeout keeps the wait for it short.
    stop_ = true;
    thread_.join();
    close(master_);
    unsetenv("TORVA_COM1");
  }
  std::string received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }

 private:
  void send(const std::string& text) {
    if (write(master_, text.data(), text.size()) < 0) return;
  }
  void answer() {
    std::string line;
    while (!stop_) {
      struct pollfd pfd = {master_, POLLIN, 0};
      if (poll(&pfd, 1, 10) <= 0 || !(pfd.revents & POLLIN)) {
        // While no one has the slave side open, poll can return at once with a hang-up; the pause
        // keeps the loop from spinning until the dialer opens the port.
        if (pfd.revents & (POLLHUP | POLLERR)) usleep(5000);
        continue;
      }
      char buf[64];
      ssize_t n = read(master_, buf, sizeof buf);
      for (ssize_t i = 0; i < n; ++i) {
        {
          std::lock_guard<std::mutex> lock(mutex_);
          received_ += buf[i];
        }
        // The echo goes out before the carriage return is acted on, so the dialer gets its own
        // bytes back first and then the reply.
        send(std::string(1, buf[i]));
        if (buf[i] != '\r') {
          line += buf[i];
          continue;
        }
        // Only a line that begins with AT is answered. The set-up string starts with a carriage
        // return, which ends an empty line and draws no reply, so the whole string gets a single
        // one.
        if (line.rfind("AT", 0) == 0 && line.rfind("AT DT", 0) != 0) {
          if (reply_ == Reply::OK) send("\r\nOK\r\n");
          if (reply_ == Reply::ERROR) send("\r\nERROR\r\n");
        }
        line.clear();
      }
    }
  }
  Reply reply_;
  int master_ = -1;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string received_;
};

const char SETUP_BYTES[] = "\rAT E1 L3 M0 S6=7 S7=60 S11=115 V1 Q0 S0=0\r";

std::string idle(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "wait 1\n";
  return s;
}

// The window over a record with this number, the area code given.
void open_window(const char* number, const char* area, const std::string& script) {
  phone_test::start(script);
  std::snprintf(local_area_code, sizeof local_area_code, "%s", area);
  // Zeroing the record first clears what an earlier case left in it. The fax number is a fixed
  // value that lets the tests see that dialling leaves it alone.
  std::memset(&phone_record, 0, sizeof phone_record);
  std::snprintf(phone_record.name, sizeof phone_record.name, "Ames Ruth");
  std::snprintf(phone_record.phone, sizeof phone_record.phone, "%s", number);
  std::snprintf(phone_record.fax, sizeof phone_record.fax, "555-000-1111");
  dialer_action_window();
}

// Reading a character from a port that is not enabled gives this error, which serves as the sign
// that the dialer has closed it.
bool port_closed() { return sio_getc(SIO_COM1, 0) == SIO_E_NOT_ENABLED; }

TEST(PhoneDialer, SetUpAndDialCommandBytes) {
  struct Case {
    const char* what;
    const char* stored;
    const char* area;
    const char* shown;    // the number line after "Dial"
    const char* dialled;
  };
  // The shown and dialled numbers can differ. With area code 555, 555-123-4567 is shown with its
  // area code but dialled as 1-123-4567. 555-0142 stays as it is, although it starts with the same
  // three digits. From 555!0142;9~7ab only the digits are dialled, 555014297 after the 1- prefix,
  // while the window shows every character.
  const Case cases[] = {
      {"local area code", "555-123-4567", "555", "1-555-123-4567", "1-123-4567"},
      {"another area code", "212-555-0100", "555", "1-212-555-0100", "1-212-555-0100"},
      {"short local number", "555-0142", "555", "555-0142", "555-0142"},
      {"already starting with 1", "1-800-555-0199", "555", "1-800-555-0199", "1-800-555-0199"},
      {"characters that are no dial characters", "555!0142;9~7ab", "212", "1-555!0142;9~7ab", "1-555014297"},
      {"brackets, dots, star and hash", "(555) 201.4410*#", "212", "1-(555) 201.4410*#", "1-(555) 201.4410*#"},
      {"25 characters", "555-123-4567-8901-234-567", "212", "1-555-123-4567-8901-234-567",
       "1-555-123-4567-8901-234-567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HayesModem modem(Reply::OK);
    open_window(c.stored, c.area, "key F9\n" + idle(40));
    // The comparison covers the whole conversation, so an extra or repeated command would fail it.
    // The semicolon follows the carriage return, so the modem has already closed the line when it
    // arrives.
    EXPECT_EQ(modem.received(), std::string(SETUP_BYTES) + "AT DT " + c.dialled + "\r;");
    std::string shown;
    for (const torva_test::TextLine& t : frame_test::text_log())
      if (t.y == 275 && t.x > 200 && t.text != "?") shown += t.text;
    EXPECT_EQ(shown, c.shown);
    // The prefix and the dropped characters belong to the call alone; the stored number must come
    // through unchanged.
    EXPECT_STREQ(phone_record.phone, c.stored);
    EXPECT_STREQ(phone_record.fax, "555-000-1111");
    for (const char* text : {"Initializing Dialer", "Dialer Ready", "Dialing", "Pick Up Phone"})
      EXPECT_TRUE(frame_test::logged(text)) << text;
    EXPECT_FALSE(frame_test::logged("Terminating: "));
    EXPECT_EQ(run_mode, RUN_MODE_LEAVE);
    EXPECT_TRUE(port_closed());
  }
}

TEST(PhoneDialer, RepliesThatEndTheDial) {
  struct Case {
    const char* what;
    Reply reply;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"ERROR", Reply::ERROR, {"Expecting ", "O", "H not ", "E", "H", "Terminating: ", "Expecting OK"}},
      {"no reply", Reply::NOTHING, {"Terminating: ", "Expecting OK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HayesModem modem(c.reply);
    open_window("555-0142", "555", "key F9\n" + idle(40));
    // Without OK the dialer must go no further, so the set-up string is all the modem ever sees.
    EXPECT_EQ(modem.received(), SETUP_BYTES);
    std::vector<std::string> logged = frame_test::logged_texts();
    auto at = std::find(logged.begin(), logged.end(), "Initializing Dialer");
    for (const std::string& text : c.texts) {
      // Each search starts where the last one matched, so the texts must come in this order,
      // though others may lie between them. Once one is missing, the later ones fail too.
      at = std::find(at, logged.end(), text);
      EXPECT_NE(at, logged.end()) << text;
    }
    EXPECT_FALSE(frame_test::logged("Dialer Ready"));
    EXPECT_TRUE(port_closed());
  }
}

TEST(PhoneDialer, DsrNeverRaisedUntilAKeyCancels) {
  HayesModem modem(Reply::OK);
  // The serial layer is told to report DSR as down for a port without modem lines, as a
  // pseudo-terminal is. The setting outlives the window and is put back afterwards for the other
  // tests.
  sio_set_dsr_without_lines(0);
  open_window("555-0142", "555", "key F9\n" + idle(120) + "key x\n" + idle(4));
  sio_set_dsr_without_lines(1);
  int dots = 0;
  for (const torva_test::TextLine& t : frame_test::text_log()) {
    if (t.text != ".") continue;
    ++dots;
    // The dots must stay between these two columns however long the wait lasts; over a hundred of
    // them are expected from the 120 idle steps.
    EXPECT_GE(t.x, 185);
    EXPECT_LE(t.x, 398);
  }
  EXPECT_GE(dots, 100);
  EXPECT_TRUE(frame_test::logged("Terminating: "));
  EXPECT_TRUE(frame_test::logged("Aborted by user"));
  // The wait for DSR comes before the first command, so a cancelled dial sends no byte at all.
  EXPECT_EQ(modem.received(), "");
  EXPECT_TRUE(port_closed());
  EXPECT_FALSE(kbd_hit());   // the cancelling key was taken
}

TEST(PhoneDialer, NoDeviceEndsWithExpectingOk) {
  // No modem is simulated here. A port that cannot be opened must end with the same message as a
  // modem that stays silent, and not hang.
  setenv("TORVA_COM1", "/nonexistent/ttyS9", 1);
  open_window("555-0142", "555", "key F9\n" + idle(40));
  unsetenv("TORVA_COM1");
  EXPECT_TRUE(frame_test::logged("Expecting OK"));
  EXPECT_TRUE(port_closed());
}

TEST(PhoneDialer, NoNumberOnFile) {
  // The area code is 000, which opens the area-code entry when there is a number to dial. Here the
  // missing number is reported instead and the entry stays shut.
  open_window("", "000", "key F9\nkey SPACE\nkey ESC\n");
  EXPECT_TRUE(frame_test::logged("No Phone Number on File"));
  EXPECT_FALSE(frame_test::logged("Local Area Code"));
  EXPECT_FALSE(frame_test::logged("Initializing Dialer"));
  EXPECT_EQ(name_slot, 27);
  EXPECT_EQ(run_mode, RUN_MODE_LEAVE);
}

TEST(PhoneDialer, AreaCodeEntryOpensByItselfAndIsStored) {
  frame_test::start_headless("");
  phone_test::write_params("000");
  // Two entries are turned down before the good one: 21 is a digit short and 2a1 contains a
  // letter. Each is followed by a space for the message, and then 212 is accepted.
  open_window("555-0142", "000", "type 21\nkey ENTER\nkey SPACE\ntype 2a1\nkey ENTER\nkey SPACE\ntype 212\nkey ENTER\nkey ESC\n");
  EXPECT_TRUE(frame_test::logged("Local Area Code"));
  EXPECT_TRUE(frame_test::logged("Illegal Input"));
  EXPECT_STREQ(local_area_code, "212");
  // The code in memory is wiped first, so the 212 checked below can only have come from the stored
  // parameters.
  std::memset(local_area_code, 0, sizeof local_area_code);
  load_parameters();
  EXPECT_STREQ(local_area_code, "212");
}

TEST(PhoneDialer, AreaCodeButtonAndEscKeepTheOldCode) {
  frame_test::start_headless("");
  phone_test::write_params("555");
  // The field opens with the code and the cursor after it: a fourth digit is
  // refused, Esc keeps the code.
  open_window("555-0142", "555", "click 60 60\ntype 9\nkey SPACE\nkey ESC\nkey ESC\n");
  EXPECT_TRUE(frame_test::logged("Local Area Code"));
  EXPECT_TRUE(frame_test::logged("Illegal Input"));
  EXPECT_STREQ(local_area_code, "555");
  EXPECT_EQ(screen_code, 912);
  // Three backspaces empty the field of the old code before 201 is typed; Enter takes the new
  // code, where Esc in the first window kept the old one.
  open_window("555-0142", "555", "click 60 60\nkey BACKSPACE\nkey BACKSPACE\nkey BACKSPACE\ntype 201\nkey ENTER\nkey ESC\n");
  EXPECT_STREQ(local_area_code, "201");
}

}  // namespace
