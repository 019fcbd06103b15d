// Opening a settings file that cannot be used: damaged files are moved aside
// and a fresh store starts; a place where no file can be kept at all leaves
// the game running on an in-memory store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>
#include <regex>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/CorruptFileMover.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/SqliteConnection.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

// The result depends on the seed and the count, so each damaged file uses its own seed (1, 2 or 3)
// and a failing case can be run again on the same bytes. Below(256) covers the whole byte range,
// so zero bytes and newlines occur too.
std::string RandomBytes(size_t count, uint64_t seed) {
  Random random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random.Below(256));
  return bytes;
}

/// The bytes of a real settings file with enough rows to span many pages.
std::string RealDatabase(const TempFolder& folder) {
  // The file is called real.db so that it can stay in the test's folder: it is neither the
  // settings file under test nor a match for the "settings.db.corrupt-" prefix counted later.
  const fs::path file = folder / "real.db";
  {
    // The inner block closes the store before the file is read back, so that rows are not still
    // sitting in a log beside it. The 300 values of 200 bytes come to 60000 bytes, at least 15
    // pages of 4096, which leaves room for the callers' cuts and overwrites at fixed offsets.
    auto store = SettingsStore::Open(file);
    for (int i = 0; i < 300; ++i) store->SetString(fmt::format("key{}", i), std::string(200, 'v'));
  }
  return TempFolder::ReadFile(file);
}

/// The bytes of a sound SQLite file made by running `sql`.
std::string DatabaseWith(const TempFolder& folder, const char* sql) {
  const fs::path file = folder / "other.db";
  {
    // The connection must be closed before the bytes are read, hence the block. A failed EXPECT
    // does not stop the helper; it marks the running test failed and the read still happens.
    SqliteConnection db;
    EXPECT_EQ(db.Open(file), SQLITE_OK);
    EXPECT_EQ(db.Exec(sql), SQLITE_OK);
  }
  return TempFolder::ReadFile(file);
}

/// Every entry of `folder` whose name starts with `prefix`.
std::vector<fs::path> EntriesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. A log moved along with a damaged file, "settings.db.corrupt-...-wal",
    // matches as well and counts as an entry of its own.
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// One way of damaging a file. The name becomes the last part of the test's name, so it must be
// unique in the list and hold only letters, digits or underscores. The bytes are made inside the
// test body, in that test's own folder, not when the list is built.
struct DamagedFile {
  const char* name;
  std::function<std::string(const TempFolder&)> bytes;
};

// GoogleTest finds this by argument type and prints the name in its messages in place of a dump of
// the struct's raw bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

class DamagedSettingsFile : public ::testing::TestWithParam<DamagedFile> {
 protected:
  // Must stay declared before the path below, whose initializer uses it. GoogleTest builds a new
  // fixture for each test, so no case sees another's aside files.
  TempFolder folder;
  fs::path file = folder / "settings.db";
};

TEST_P(DamagedSettingsFile, IsMovedAsideAndAFreshStoreStarts) {
  const std::string original = GetParam().bytes(folder);
  // An empty file counts as a new store and is not moved aside, so a helper that produced nothing
  // would make the checks below fail for a misleading reason.
  ASSERT_FALSE(original.empty());
  TempFolder::WriteFile(file, original);

  // Capturing starts only after the bytes are made, because making them may itself open a store;
  // the count of one line below is about this open alone.
  LogCapture log;
  auto store = SettingsStore::Open(file);
  ASSERT_TRUE(store->IsPersistent());

  const std::vector<fs::path> aside = EntriesStartingWith(folder.Path(), "settings.db.corrupt-");
  // Stops the test here unless there is exactly one entry, since the lines below index aside[0].
  // It also shows that no log or index was left under an aside name.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(
      std::regex_match(aside[0].filename().string(), std::regex(R"(settings\.db\.corrupt-\d{8}T\d{6}Z)")))
      << aside[0];
  // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not kilobytes of
  // binary data.
  EXPECT_TRUE(TempFolder::ReadFile(aside[0]) == original) << "the damaged bytes are kept as they were";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(aside[0].string()), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos) << log.Lines()[0];

  // The files built from a real database were saved with a key1, so finding it here would mean
  // that old rows had got into the fresh store.
  EXPECT_FALSE(store->HasKey("key1"));
  store->SetInt("Coins", 42);
  // Closing and reopening proves that the replacement is really on disk and is accepted the second
  // time. The log is cleared in between because it still holds the line about the move.
  store.reset();
  log.Clear();
  store = SettingsStore::Open(file);
  EXPECT_EQ(store->GetInt("Coins", 0), 42);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// Each entry runs the test above once. The cases go from files that are not SQLite at all, through
// cut and overwritten real ones, to sound databases that are not a settings store. In
// HeaderThenGarbage the length 16 is given explicitly because the header string ends in a zero
// byte, which a plain C string conversion would drop.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsFile,
    ::testing::Values(
        DamagedFile{"RandomBytes", [](const TempFolder&) { return RandomBytes(4096, 1); }},
        DamagedFile{"OneByte", [](const TempFolder&) { return std::string("x"); }},
        DamagedFile{
            "HeaderThenGarbage",
            [](const TempFolder&) { return std::string("SQLite format 3\0", 16) + RandomBytes(8192, 2); }},
        DamagedFile{"TruncatedHeader", [](const TempFolder& f) { return RealDatabase(f).substr(0, 60); }},
        DamagedFile{"TruncatedToOnePage",
                    [](const TempFolder& f) { return RealDatabase(f).substr(0, 4096); }},
        DamagedFile{"TruncatedInTheMiddle",
                    [](const TempFolder& f) {
                      const std::string real = RealDatabase(f);
                      // The extra 1000 bytes make the cut fall inside a page. With 20 pages of
                      // 4096, 81920 bytes, the result is 41960 bytes: ten whole pages and 1000
                      // bytes of the next.
                      return real.substr(0, real.size() / 2 + 1000);
                    }},
        DamagedFile{"PagesOverwritten",
                    [](const TempFolder& f) {
                      std::string real = RealDatabase(f);
                      const std::string noise = RandomBytes(4096, 3);
                      // Replaces bytes 8192 to 12287, the third page, with noise of the same
                      // length. The file size, the header and the first two pages stay intact, so
                      // looking at the header alone would not reveal the damage.
                      return real.replace(2 * 4096, noise.size(), noise);
                    }},
        DamagedFile{"SettingsTableOfAnotherShape",
                    [](const TempFolder& f) {
                      // SQLite opens this without complaint; only the table's columns give it
                      // away. It shows that a table of the right name is not enough.
                      return DatabaseWith(f,
                                          "CREATE TABLE settings (name TEXT, value REAL);"
                                          "INSERT INTO settings VALUES ('Coins', 1.5);");
                    }},
        // Header fields SQLite refuses: it would never open such a file for writing.
        DamagedFile{"SchemaFormatOverwritten",
                    [](const TempFolder& f) { return RealDatabase(f).replace(44, 4, 4, '\xff'); }},
        DamagedFile{"WriteVersionOverwritten",
                    [](const TempFolder& f) { return RealDatabase(f).replace(18, 1, 1, '\x7f'); }},
        DamagedFile{"HeaderMiddleOverwritten",
                    [](const TempFolder& f) { return RealDatabase(f).replace(24, 64, 64, '\xff'); }},
        DamagedFile{"ViewNamedSettings",
                    [](const TempFolder& f) {
                      // The name is taken by something that can be queried like a table, but
                      // SQLite refuses inserts into a plain view.
                      return DatabaseWith(f, "CREATE VIEW settings AS SELECT 'Coins' AS key;");
                    }},
        DamagedFile{"DatabaseOfSomethingElse",
                    [](const TempFolder& f) {
                      // A healthy database without any settings table is expected to be moved
                      // aside whole, not to have a table added to it.
                      return DatabaseWith(f,
                                          "CREATE TABLE scores (who TEXT, points INTEGER);"
                                          "INSERT INTO scores VALUES ('me', 10);");
                    }}),
    [](const ::testing::TestParamInfo<DamagedFile>& param) { return param.param.name; });

TEST(SettingsRecovery, AnEmptyFileIsANewStore) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  // SQLite treats a file of no bytes as an empty database, so there is nothing to rescue and
  // nothing to report.
  TempFolder::WriteFile(file, "");
  LogCapture log;
  auto store = SettingsStore::Open(file);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_TRUE(EntriesStartingWith(folder.Path(), "settings.db.corrupt-").empty());
  store->SetString("Name", "Ada");
  store.reset();
  EXPECT_EQ(SettingsStore::Open(file)->GetString("Name", ""), "Ada");
}

TEST(SettingsRecovery, MovingAsideTakesTheLogAlongAndDropsItsIndex) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  TempFolder::WriteFile(file, "broken");
  TempFolder::WriteFile(folder / "settings.db-wal", "its log");
  TempFolder::WriteFile(folder / "settings.db-shm", "its index");
  // A fixed time, the Unix epoch, makes the aside name predictable: 19700101T000000Z.
  const auto when = std::chrono::system_clock::from_time_t(0);

  fs::path movedTo;
  std::string error;
  ASSERT_TRUE(CorruptFileMover::MoveAside(file, when, movedTo, error)) << error;
  EXPECT_EQ(movedTo, folder / "settings.db.corrupt-19700101T000000Z");
  EXPECT_EQ(TempFolder::ReadFile(movedTo), "broken");
  // The suffix follows the complete aside name because SQLite looks for a log at the database's
  // name plus "-wal"; named this way, the moved pair still belongs together.
  EXPECT_EQ(TempFolder::ReadFile(folder / "settings.db.corrupt-19700101T000000Z-wal"), "its log");
  // A log or index left behind would sit beside the next settings.db under the names SQLite looks
  // for. The index can be dropped because SQLite can rebuild it from the log.
  for (const char* gone : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
    EXPECT_FALSE(fs::exists(folder / gone)) << gone << " would leak into the fresh store";
  }
}

TEST(SettingsRecovery, AsideNamesCarryTheUtcTimeAndNeverReuseAName) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  const auto when = std::chrono::system_clock::from_time_t(1709618828);  // 2024-03-05 06:07:08 UTC
  const fs::path first = folder / "settings.db.corrupt-20240305T060708Z";
  // AsideName only picks a name: settings.db does not exist yet at this point, and asking creates
  // nothing.
  EXPECT_EQ(CorruptFileMover::AsideName(file, when), first);

  TempFolder::WriteFile(first, "older");
  EXPECT_EQ(CorruptFileMover::AsideName(file, when), folder / "settings.db.corrupt-20240305T060708Z-2");
  // Only the log of "-2" exists here, not "-2" itself, and the name still counts as taken. A
  // database moved there would otherwise be paired with a log that belongs to another one.
  TempFolder::WriteFile(folder / "settings.db.corrupt-20240305T060708Z-2-wal", "older log");
  EXPECT_EQ(CorruptFileMover::AsideName(file, when), folder / "settings.db.corrupt-20240305T060708Z-3");

  TempFolder::WriteFile(file, "broken");
  fs::path movedTo;
  std::string error;
  // MoveAside must reach the same choice as AsideName, so with the first two names taken the file
  // lands on "-3".
  ASSERT_TRUE(CorruptFileMover::MoveAside(file, when, movedTo, error)) << error;
  EXPECT_EQ(movedTo, folder / "settings.db.corrupt-20240305T060708Z-3");
  EXPECT_EQ(TempFolder::ReadFile(movedTo), "broken");
  EXPECT_EQ(TempFolder::ReadFile(first), "older") << "an earlier aside file is never overwritten";
  EXPECT_FALSE(fs::exists(file));
}

struct UnusablePlace {
  const char* name;
  // True for places that rely on missing write permission, which root bypasses; the test skips
  // those when run as root. The other places fail for any user.
  bool needsPermissions;
  /// Prepares the folder and returns the settings path that cannot be used.
  std::function<fs::path(const TempFolder&)> prepare;
};

void PrintTo(const UnusablePlace& place, std::ostream* out) { *out << place.name; }

class UnusableSettingsPlace : public ::testing::TestWithParam<UnusablePlace> {};

TEST_P(UnusableSettingsPlace, FallsBackToMemoryAndSaysNothingIsSaved) {
  if (GetParam().needsPermissions && geteuid() == 0) {
    GTEST_SKIP() << "file permissions are not enforced for root";
  }
  TempFolder folder;
  const fs::path file = GetParam().prepare(folder);

  // Starts after the place is prepared and before the open, so the single line expected below
  // comes from the store.
  LogCapture log;
  auto store = SettingsStore::Open(file);
  EXPECT_FALSE(store->IsPersistent());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("in memory"), std::string::npos) << log.Lines()[0];

  store->SetInt("Coins", 600);
  store->SetString("Name", "Ada");
  // The fallbacks, 500 and "Player", differ from the values set, so a Set that was silently
  // dropped would show.
  EXPECT_EQ(store->GetInt("Coins", 500), 600);
  EXPECT_EQ(store->GetString("Name", "Player"), "Ada");
  EXPECT_NE(store->UnsavedReason("Coins"), "") << "a change kept in memory only is never told saved";
}

/// A file named `name` beside the settings file made a FIFO: opening it would block.
fs::path FifoBeside(const TempFolder& f, const char* name) {
  // Only the neighbour is made; the settings file itself does not exist. The returned path
  // therefore looks like a new store, and the trouble shows only if the files SQLite keeps beside
  // it are checked as well.
  mkfifo((f / name).c_str(), 0600);
  return f / "settings.db";
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnusableSettingsPlace,
    ::testing::Values(UnusablePlace{"FolderPathRunsThroughAFile", false,
                                    [](const TempFolder& f) {
                                      // A regular file stands where a folder is needed, so
                                      // creating the folders below it fails even for root.
                                      TempFolder::WriteFile(f / "file", "not a folder");
                                      return f / "file" / "spinfall" / "settings.db";
                                    }},
                      UnusablePlace{"PathIsAFolder", false,
                                    [](const TempFolder& f) {
                                      fs::create_directories(f / "settings.db");
                                      return f / "settings.db";
                                    }},
                      UnusablePlace{"FolderNotWritable", true,
                                    [](const TempFolder& f) {
                                      fs::create_directories(f / "locked");
                                      // Read and execute without write: the folder can be listed
                                      // and entered, but no file can be created in it.
                                      fs::permissions(f / "locked",
                                                      fs::perms::owner_read | fs::perms::owner_exec);
                                      return f / "locked" / "settings.db";
                                    }},
                      UnusablePlace{"FolderCannotBeCreated", true,
                                    [](const TempFolder& f) {
                                      fs::create_directories(f / "locked");
                                      fs::permissions(f / "locked",
                                                      fs::perms::owner_read | fs::perms::owner_exec);
                                      // Here the settings file's own folder is missing too, so the
                                      // failure comes one step earlier than in the previous case,
                                      // when that folder has to be made.
                                      return f / "locked" / "spinfall" / "settings.db";
                                    }},
                      // Opening either would block or read no data: refused at once.
                      UnusablePlace{"PathIsAFifo", false,
                                    [](const TempFolder& f) {
                                      mkfifo((f / "settings.db").c_str(), 0600);
                                      return f / "settings.db";
                                    }},
                      UnusablePlace{"PathIsASocket", false,
                                    [](const TempFolder& f) {
                                      const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                                      sockaddr_un address{};
                                      address.sun_family = AF_UNIX;
                                      const std::string name = (f / "settings.db").string();
                                      name.copy(address.sun_path, sizeof address.sun_path - 1);
                                      // Binding is what creates the socket file, and closing the
                                      // descriptor does not remove it, so the path still names a
                                      // socket when the store opens it. The address was zeroed and
                                      // the copy stops one byte short, which keeps the name
                                      // terminated.
                                      EXPECT_EQ(
                                          bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                                      close(fd);
                                      return f / "settings.db";
                                    }},
                      UnusablePlace{"PathLinksToDevZero", false,
                                    [](const TempFolder& f) {
                                      // Reads from this device never reach an end, so code that
                                      // read the file whole would not return.
                                      fs::create_symlink("/dev/zero", f / "settings.db");
                                      return f / "settings.db";
                                    }},
                      UnusablePlace{"PathLinksToDevFull", false,
                                    [](const TempFolder& f) {
                                      // Every write to this device fails as if the disk were full.
                                      fs::create_symlink("/dev/full", f / "settings.db");
                                      return f / "settings.db";
                                    }},
                      UnusablePlace{"PathLinksToDevNull", false,
                                    [](const TempFolder& f) {
                                      // This device reads as empty, just like the empty file that
                                      // counts as a new store, and it accepts writes and discards
                                      // them. Judged by content alone it would pass for a store
                                      // that saves.
                                      fs::create_symlink("/dev/null", f / "settings.db");
                                      return f / "settings.db";
                                    }},
                      UnusablePlace{"PathIsALoopingLink", false,
                                    [](const TempFolder& f) {
                                      // The link names itself as its target, so resolving the path
                                      // fails with an error instead of reporting a missing file.
                                      fs::create_symlink(f / "settings.db", f / "settings.db");
                                      return f / "settings.db";
                                    }},
                      UnusablePlace{"JournalIsAFifo", false,
                                    [](const TempFolder& f) { return FifoBeside(f, "settings.db-journal"); }},
                      UnusablePlace{"LogIsAFifo", false,
                                    [](const TempFolder& f) { return FifoBeside(f, "settings.db-wal"); }},
                      UnusablePlace{"IndexIsAFifo", false,
                                    [](const TempFolder& f) { return FifoBeside(f, "settings.db-shm"); }}),
    [](const ::testing::TestParamInfo<UnusablePlace>& param) { return param.param.name; });

}  // namespace
}  // namespace sf
