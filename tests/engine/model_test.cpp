// Random sequences of inserts, deletes, replaces, finds and key-order walks
// against an in-memory ordered model, with the consistency checker run on
// the files during and after, for several record and key sizes.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tests/engine/checker.h"
#include "tests/engine/engine_test_util.h"
#include "tests/engine/test_dir.h"

namespace {

// Runs one random sequence of operations on a keyed database and on a std::map, which supplies the
// expected records and key order. Helpers change the database first and the map once the engine's
// answer has passed. They lean on the position the engine keeps: replace() deletes the record that
// a refused insert made current. Reopening at intervals makes later comparisons depend on what
// reached the files.
struct ModelCase {
  DbShape shape;
  int operations;
  int key_chars;     // distinct key texts come from this many characters
  unsigned seed;
  bool body_key;     // the body field has a non-unique index too
};

// Keys are compared as the bounded string compare does: the text before the
// first NUL, byte by byte unsigned, so the model keys by that text.
class Model {
 public:
  // The seed alone fixes the sequence, so a failing case repeats exactly. fields_ is filled here
  // because create, open and the checker must all get the same layout.
  Model(const ModelCase& c) : c_(c), rng_(c.seed) { shape_fields(c.shape, fields_, c.body_key); }

  void run() {
    ASSERT_EQ(kdb_create(c_.shape.name, c_.shape.record_size, 2, fields_), 0) << error_word;
    open();
    for (int op = 0; op < c_.operations; ++op) {
      int pick = (int)(rng_() % 100);
      if (pick < 40) insert();
      else if (pick < 55) erase();
      else if (pick < 70) replace();
      else if (pick < 90) find();
      else walk();
      // A fatal assertion in a helper returns from that helper only, so the loop has to stop
      // itself.
      if (::testing::Test::HasFatalFailure()) return;
      // True after operations 97, 194 and so on, so 3000 operations give 30 reopenings. This check
      // reads the files while a handle is open; the one after the loop sees them closed.
      if (op % 97 == 96) {
        reopen();
        ASSERT_EQ(check_database(c_.shape.name, 2, fields_), "") << "after operation " << op;
      }
    }
    walk();
    ASSERT_EQ(kdb_close(db_), 0);
    ASSERT_EQ(check_database(c_.shape.name, 2, fields_), "");
    open();
    walk();
    EXPECT_EQ(kdb_record_count(db_), model_.size());
    ASSERT_EQ(kdb_close(db_), 0);
  }

 private:
  std::string random_key() {
    // Gives 1 to key_length - 1 characters, leaving a byte for the NUL.
    int length = 1 + (int)(rng_() % (uint32_t)(c_.shape.key_length - 1));
    std::string k;
    for (int i = 0; i < length; ++i) k += (char)('0' + rng_() % (uint32_t)c_.key_chars);
    // About half of the long keys share 40 leading characters and differ only after them. The cut
    // keeps the total within 40 + key_length - 41 = key_length - 1, which needs a key_length of at
    // least 41.
    if (c_.shape.key_length > 8 && rng_() % 2) k = std::string(40, 'P') + k.substr(0, (size_t)c_.shape.key_length - 41);
    return k;
  }

  std::vector<uint8_t> random_record(const std::string& key) {
    std::vector<uint8_t> r = make_record(c_.shape, key, std::to_string(rng_()));
    // Bytes after the key's NUL belong to the record and are kept verbatim.
    for (size_t i = key.size() + 1; i < (size_t)c_.shape.key_length; ++i) r[i] = (uint8_t)(rng_() % 256);
    return r;
  }

  void open() {
    db_ = kdb_open(c_.shape.name, "r+", 2, fields_);
    ASSERT_NE(db_, nullptr) << error_word;
    ASSERT_EQ(kdb_lock(db_, LOCK_WRITE_ALT), 0) << error_word;
  }

  void reopen() {
    ASSERT_EQ(kdb_lock(db_, LOCK_UNLOCK), 0) << error_word;
    ASSERT_EQ(kdb_close(db_), 0) << error_word;
    open();
  }

  std::vector<uint8_t> current() {
    std::vector<uint8_t> r(c_.shape.record_size);
    EXPECT_EQ(kdb_get_record(db_, r.data()), 0) << error_word;
    return r;
  }

  void insert() {
    std::string key = random_key();
    std::vector<uint8_t> r = random_record(key);
    auto it = model_.find(key);
    if (it != model_.end()) {
      ASSERT_EQ(kdb_insert(db_, r.data()), -1);
      ASSERT_EQ(error_word, KDB_ERR_DUPLICATE);
      ASSERT_EQ(current(), it->second) << "the existing record stays current";
      return;
    }
    ASSERT_EQ(kdb_insert(db_, r.data()), 0) << error_word;
    ASSERT_EQ(current(), r);
    ASSERT_TRUE(kdb_has_current_key(db_, 0));
    model_[key] = r;
  }

  void erase() {
    if (model_.empty()) return;
    auto it = std::next(model_.begin(), (long)(rng_() % model_.size()));
    ASSERT_EQ(kdb_find_by_key(db_, 0, it->second.data()), 1);
    ASSERT_EQ(kdb_delete(db_), 0) << error_word;
    ASSERT_FALSE(kdb_has_current_key(db_, 0));
    model_.erase(it);
  }

  void replace() {
    if (model_.empty()) return;
    auto it = std::next(model_.begin(), (long)(rng_() % model_.size()));
    std::vector<uint8_t> r = random_record(it->first);
    // The refused insert moves to the record holding this key, so the delete needs no find before
    // it. The key does not change, and the map entry can be overwritten in place.
    ASSERT_EQ(kdb_insert(db_, r.data()), -1);
    ASSERT_EQ(error_word, KDB_ERR_DUPLICATE);
    ASSERT_EQ(kdb_delete(db_), 0) << error_word;
    ASSERT_EQ(kdb_insert(db_, r.data()), 0) << error_word;
    it->second = r;
  }

  void find() {
    std::string key = random_key();
    std::vector<uint8_t> probe = make_record(c_.shape, key, "");
    int16_t r = kdb_find_by_key(db_, 0, probe.data());
    // An absent key leaves the database on the next greater one, as lower_bound does. With keys 01
    // and 03, finding 02 returns 0 and stands on 03; finding 04 returns 0 with no current key.
    auto it = model_.lower_bound(key);
    ASSERT_EQ(r, it != model_.end() && it->first == key ? 1 : 0);
    if (it == model_.end()) {
      ASSERT_FALSE(kdb_has_current_key(db_, 0));
      return;
    }
    for (int step = 0; step < 16 && it != model_.end(); ++step, ++it) {
      ASSERT_TRUE(kdb_has_current_key(db_, 0));
      ASSERT_EQ(current(), it->second);
      // Stepping past the last key still returns 0; the end shows only in the missing current key.
      ASSERT_EQ(kdb_next_by_key(db_, 0), 0) << error_word;
    }
    if (it == model_.end()) {
      ASSERT_FALSE(kdb_has_current_key(db_, 0));
    }
  }

  void walk() {
    if (model_.empty()) {
      ASSERT_EQ(kdb_first_by_key(db_, 0), -1);
      ASSERT_EQ(error_word, KDB_ERR_NO_RECORD);
      return;
    }
    ASSERT_EQ(kdb_first_by_key(db_, 0), 0) << error_word;
    for (auto& [key, record] : model_) {
      ASSERT_TRUE(kdb_has_current_key(db_, 0));
      ASSERT_EQ(current(), record) << key;
      ASSERT_EQ(kdb_next_by_key(db_, 0), 0) << error_word;
    }
    ASSERT_FALSE(kdb_has_current_key(db_, 0));
    // One more step starts again at the first key.
    ASSERT_EQ(kdb_next_by_key(db_, 0), 0);
    ASSERT_EQ(current(), model_.begin()->second);
    if (c_.body_key) walk_bodies();
  }

  // The body index gives every record once, in the order of the bodies.
  void walk_bodies() {
    ASSERT_EQ(kdb_first_by_key(db_, 1), 0) << error_word;
    size_t seen = 0;
    std::vector<uint8_t> previous;
    int16_t length = fields_[1].length;
    while (kdb_has_current_key(db_, 1)) {
      std::vector<uint8_t> r = current();
      // The first record has no predecessor. Equal neighbours pass because bodies may repeat.
      if (!previous.empty()) {
        ASSERT_LE(kdb_cmp_string(previous.data() + fields_[1].offset, r.data() + fields_[1].offset, length), 0);
      }
      previous = r;
      ++seen;
      ASSERT_EQ(kdb_next_by_key(db_, 1), 0);
    }
    ASSERT_EQ(seen, model_.size());
  }

  ModelCase c_;
  std::mt19937 rng_;
  FieldDef fields_[2];
  KeyedDb* db_ = nullptr;
  std::map<std::string, std::vector<uint8_t>> model_;
};

class ModelTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelTest, MatchesOrderedModel) {
  TestDir dir;
  // A failed assertion leaves run() but not this function, so the old setting is restored then
  // too.
  bool sync = blk_sync_enabled;
  blk_sync_enabled = false;
  Model(GetParam()).run();
  blk_sync_enabled = sync;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ModelTest,
                         ::testing::Values(ModelCase{SMALL_SHAPE, 3000, 4, 1, false},
                                           ModelCase{SMALL_SHAPE, 3000, 10, 2, true},
                                           ModelCase{CALENDAR_SHAPE, 2000, 6, 3, false},
                                           ModelCase{PLAN_SHAPE, 1500, 5, 4, false}));

}  // namespace
