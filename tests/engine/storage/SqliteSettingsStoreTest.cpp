// The SQLite store on disk: what survives a relaunch, how saved rows that make
// no sense are handled, and what happens when a write fails.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteSettingsStore.h"
#include "tests/support/FileSizeLimit.h"

namespace sf {
namespace {

// These tests drive the settings store against a real SQLite file and mostly check it by
// destroying the store and opening the same path again, so the values read come from disk and not
// from memory. Failed writes are forced by a FileSizeLimit, which holds for the scope it is
// declared in, and a LogCapture is started just before the step whose messages matter. Bad rows
// are planted through a second connection. The parameterised test at the end works in a folder of
// its own and takes the file away while the store has it open.
class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  // May return null: a failed EXPECT does not stop the test, and ASSERT cannot be used in a
  // function that returns a value. Tests that go on to use the store therefore assert on it first.
  std::unique_ptr<SqliteSettingsStore> OpenStore() {
    std::string error;
    auto store = SqliteSettingsStore::OpenFile(file, error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  /// Runs fixed SQL on the file behind the store's back, as another tool would.
  void Tamper(const char* sql) {
    SqliteConnection db;
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(db.Open(file), SQLITE_OK);
    ASSERT_EQ(db.Exec(sql), SQLITE_OK) << db.ErrorMessage();
  }

  TempFolder folder;
  // Must be declared after the folder, because members are initialised in order and this path is
  // built from it. Neither subfolder exists yet, so opening the store has to create both.
  std::filesystem::path file = folder / "saves" / "deeper" / "settings.db";
};

TEST_F(SqliteSettingsStoreTest, ARelaunchSeesEveryChange) {
  // The explicit length 3 keeps the zero byte inside the last key; without it the string would end
  // after "a". The first key would break a statement that pasted it between quotes.
  const std::string awkward[] = {"'; DROP TABLE settings; --", "ключ", "🎡", "", std::string("a\0b", 3)};
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->IsPersistent());
    store->SetInt("Coins", 500);
    store->SetInt("Coins", 1250);
    store->SetString("Name", "Player");
    store->SetString("SpinForWinTime", "1700000000");
    store->SetInt("SpinForWinTime", 0);  // the kind changes with the value
    store->SetInt("Platform", 2);
    store->SetString("Platform", "two");
    for (const std::string& key : awkward) store->SetString(key, key + "!");
  }
  EXPECT_TRUE(std::filesystem::exists(file)) << "the missing folders were created";

  LogCapture log;
  auto store = OpenStore();
  ASSERT_TRUE(store);
  // The message is evaluated only when the check fails, that is when there is a line, so front()
  // never runs on an empty log.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_EQ(store->GetInt("Coins", 0), 1250);
  EXPECT_EQ(store->GetString("Name", ""), "Player");
  // Raw tells a stored 0 from a lost key, which GetInt with a fallback of 0 could not.
  EXPECT_EQ(store->Raw("SpinForWinTime"), SettingsValue(0));
  EXPECT_EQ(store->Raw("Platform"), SettingsValue(std::string("two")));
  for (const std::string& key : awkward) EXPECT_EQ(store->GetString(key, ""), key + "!");
  EXPECT_FALSE(store->HasKey("Wins"));
}

TEST_F(SqliteSettingsStoreTest, SavedRowsThatMakeNoSenseAreSkippedWithAWarning) {
  // The temporary store is destroyed at the end of this statement, so the table exists and the
  // store is closed before the rows are planted.
  OpenStore()->SetInt("Coins", 900);
  // Each row breaks in its own way: no number, a number too large, text in place of a number, a
  // string without text, and an unknown kind. 4294967296 is 2^32, so cutting it to 32 bits would
  // give a believable 0.
  Tamper(
      "INSERT INTO settings VALUES ('NoNumber', 'int', NULL, NULL);"
      "INSERT INTO settings VALUES ('TooBig', 'int', 4294967296, NULL);"
      "INSERT INTO settings VALUES ('Words', 'int', 'lots', NULL);"
      "INSERT INTO settings VALUES ('NoText', 'string', 5, NULL);"
      "INSERT INTO settings VALUES ('Floaty', 'float', 1, '1.5');");

  LogCapture log;
  auto store = OpenStore();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Coins", 0), 900) << "good rows still load";
  for (const char* key : {"NoNumber", "TooBig", "Words", "NoText", "Floaty"}) {
    EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(fmt::format("\"{}\"", key))) << "no warning names " << key;
  }
  // One line per planted row, so the good one caused none.
  EXPECT_EQ(log.Lines().size(), 5u);
  EXPECT_TRUE(std::filesystem::exists(file)) << "the file is kept, not moved aside";

  store->SetInt("TooBig", 7);
  store.reset();
  EXPECT_EQ(OpenStore()->GetInt("TooBig", 0), 7) << "a bad row is mended by the next write";
}

TEST_F(SqliteSettingsStoreTest, AFailedWriteKeepsTheValueAndIsRetriedWithTheNextChange) {
  auto store = OpenStore();
  ASSERT_TRUE(store);
  store->SetInt("Coins", 100);
  // 1 << 20 is 1,048,576 bytes, sixteen times the 65,536 allowed below.
  const std::string bigName(1 << 20, 'n');
  {
    LogCapture log;
    FileSizeLimit full(64 * 1024);
    store->SetString("Name", bigName);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("could not save \"Name\"")) << log.Lines().front();
    EXPECT_TRUE(log.Contains(file.string())) << log.Lines().front();
    EXPECT_EQ(store->GetString("Name", ""), bigName) << "the game keeps the value it set";
    EXPECT_EQ(store->UnsavedCount(), 1u);
  }
  store->SetInt("Coins", 200);  // room again: this change carries the unsaved one along
  EXPECT_EQ(store->UnsavedCount(), 0u);
  // Closes the first store before the next opens; the assignment alone would open the new one
  // while the old was still alive.
  store.reset();

  LogCapture log;
  store = OpenStore();
  ASSERT_TRUE(store);
  EXPECT_TRUE(log.Lines().empty()) << "the failed write left the file sound";
  EXPECT_EQ(store->GetString("Name", ""), bigName);
  EXPECT_EQ(store->GetInt("Coins", 0), 200);
}

TEST_F(SqliteSettingsStoreTest, AWriteThatStillFailsIsNotLostOnTheNextFailure) {
  auto store = OpenStore();
  ASSERT_TRUE(store);
  const std::string big(1 << 20, 's');
  {
    LogCapture log;
    FileSizeLimit full(64 * 1024);
    store->SetString("Wins", big);
    store->SetString("Name", big);  // fails too, while the first one is still waiting
    EXPECT_EQ(log.Lines().size(), 1u) << "one trouble, one warning";
    EXPECT_EQ(store->UnsavedCount(), 2u);
  }
  store->SetInt("Kills", 1);
  EXPECT_EQ(store->UnsavedCount(), 0u);
  store.reset();
  store = OpenStore();
  EXPECT_EQ(store->GetString("Wins", ""), big);
  EXPECT_EQ(store->GetString("Name", ""), big);
  EXPECT_EQ(store->GetInt("Kills", 0), 1);
}

TEST_F(SqliteSettingsStoreTest, AFailedWriteTellsItsCallerAndIsTriedOnceMoreAtExit) {
  auto store = OpenStore();
  ASSERT_TRUE(store);
  store->SetInt("Coins", 100);
  EXPECT_EQ(store->UnsavedReason("Coins"), "") << "a saved value";
  const std::string big(1 << 20, 'w');
  {
    FileSizeLimit full(64 * 1024);
    store->SetString("Name", big);
    EXPECT_NE(store->UnsavedReason("Name"), "") << "the caller learns the value is not on disk";
    EXPECT_EQ(store->UnsavedReason("Coins"), "");
  }
  // Room again, and no change after it: closing the store is the last chance.
  LogCapture log;
  store.reset();
  EXPECT_TRUE(log.Contains("reached")) << (log.Lines().empty() ? "" : log.Lines().front());
  EXPECT_EQ(OpenStore()->GetString("Name", ""), big);
}

TEST_F(SqliteSettingsStoreTest, WhatStillCannotBeSavedAtExitIsLoggedAsLost) {
  auto store = OpenStore();
  ASSERT_TRUE(store);
  // Stays in force to the end of the test, so the retry made by reset() fails as well. The log
  // starts after the first failure, which leaves the loss as its single line.
  FileSizeLimit full(64 * 1024);
  store->SetString("Name", std::string(1 << 20, 'x'));
  LogCapture log;
  store.reset();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("lost")) << log.Lines().front();
}

TEST_F(SqliteSettingsStoreTest, AValueThatCannotBeSavedHoldsBackNoOtherChange) {
  auto store = OpenStore();
  ASSERT_TRUE(store);
  {
    LogCapture log;
    FileSizeLimit tight(256 * 1024);  // room for small changes, never for this name
    store->SetString("Name", std::string(1 << 20, 'n'));
    store->SetInt("Coins", 5);
    store->SetInt("Kills", 3);
    EXPECT_EQ(log.Lines().size(), 1u) << "the waiting value is not reported again on every change";
    EXPECT_EQ(store->UnsavedCount(), 1u);
    EXPECT_NE(store->UnsavedReason("Name"), "");
    EXPECT_EQ(store->UnsavedReason("Kills"), "");
    // Has to happen inside this scope: once the limit is lifted the retry would succeed and "Name"
    // would be found below.
    store.reset();  // the last try at exit still finds no room
  }
  store = OpenStore();
  EXPECT_EQ(store->GetInt("Coins", 0), 5);
  EXPECT_EQ(store->GetInt("Kills", 0), 3);
  EXPECT_FALSE(store->HasKey("Name"));
}

struct MovedFile {
  const char* name;
  /// Takes the store's file away from under it, as a player or another tool might.
  std::function<void(const std::filesystem::path& file)> takeAway;
};

// GoogleTest finds this by argument lookup and prints the name in place of the object's raw bytes.
void PrintTo(const MovedFile& moved, std::ostream* out) { *out << moved.name; }

class StoreFileTakenAway : public ::testing::TestWithParam<MovedFile> {};

TEST_P(StoreFileTakenAway, IsNoticedAtTheNextWriteAndWrittenAgain) {
  TempFolder folder;
  const std::filesystem::path file = folder / "progress.db";
  std::string error;
  auto store = SqliteSettingsStore::OpenFile(file, error);
  ASSERT_TRUE(store) << error;
  store->SetInt("Coins", 1250);
  // The store is still open here, so it keeps its handle to a file the path no longer leads to.
  GetParam().takeAway(file);

  LogCapture log;
  store->SetInt("Wins", 3);
  EXPECT_EQ(store->UnsavedReason("Wins"), "");
  EXPECT_TRUE(log.Contains("deleted or replaced")) << (log.Lines().empty() ? "" : log.Lines().front());
  store.reset();

  store = SqliteSettingsStore::OpenFile(file, error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt("Wins", 0), 3) << "the change after the file went is on disk";
  // "Coins" was not set again, so the store must have written back what it held, not just the new
  // change.
  EXPECT_EQ(store->GetInt("Coins", 0), 1250) << "and so is what was saved before";
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Ways, StoreFileTakenAway,
                         ::testing::Values(MovedFile{"Deleted",
                                                     [](const std::filesystem::path& file) {
                                                       for (const char* suffix : {"", "-wal", "-shm"}) {
                                                         // remove() returns false for a file that is not
                                                         // there, so a missing side file does no harm.
                                                         std::filesystem::remove(file.string() + suffix);
                                                       }
                                                     }},
                                           MovedFile{"ReplacedByAnEmptyFile",
                                                     [](const std::filesystem::path& file) {
                                                       TempFolder::WriteFile(file.string() + ".new", "");
                                                       // Renaming puts a different file at the path,
                                                       // whereas emptying the old one in place would leave
                                                       // the store holding the same file.
                                                       std::filesystem::rename(file.string() + ".new", file);
                                                     }}),
                         [](const ::testing::TestParamInfo<MovedFile>& param) { return param.param.name; });

}  // namespace
}  // namespace sf
