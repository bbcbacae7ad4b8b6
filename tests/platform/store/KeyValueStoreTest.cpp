/*
 * Exercises a store of int and text values through its public calls, then damages its file from
 * outside and kills processes that are writing to it. Stores are closed by scope and opened again,
 * which separates what reached the disk from what a live object remembers. The damage cases are a
 * table of functions that spoil the file before a store opens it; the test then expects one
 * moved-aside copy with the same bytes and an empty, working store in its place. The kill test
 * forks a writer that reports finished sets through a pipe, and compares the reports with the
 * reopened file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/testing/RawStoreFile.h"
#include "tests/support/FileBytes.h"

namespace tr {
namespace {
namespace fs = std::filesystem;
using Value = KeyValueStore::Value;
using Entries = std::vector<std::pair<std::string, Value>>;

// The stream is a temporary, so the file is flushed and closed when the statement ends and a store
// can open it straight after. Whatever the file held before is dropped.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Picks the setter from the kind the value holds, so one loop can write a table that mixes ints
// and text.
void Set(KeyValueStore& store, const std::string& key, const Value& value) {
  std::visit(
      [&](const auto& held) {
        // The choice has to be made at compile time, because the lambda is built once for each
        // kind and the setter for the other kind need not accept it.
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, int>) {
          store.SetInt(key, held);
        } else {
          store.SetString(key, held);
        }
      },
      value);
}

// Reads the key back as the kind the value has.
Value Get(const KeyValueStore& store, const std::string& key, const Value& like) {
  // The kind matters, since a read of the other kind gives the default: text read as an int comes
  // back as 0.
  if (std::holds_alternative<int>(like)) return store.GetInt(key);
  return store.GetString(key);
}

// Works on a copy and orders it by the bytes of the key, the order in which the reopened store is
// expected to list its entries. Keys must be distinct, because the sort does not keep equal ones
// in their old order.
Entries SortedByKey(Entries entries) {
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

// The text comes to 200 lines of 46 bytes, 9200 in all. That is well past the 100 bytes of a
// SQLite header, so it cannot pass for a file that was merely cut short.
const std::string garbage = [] {
  std::string text;
  for (int line = 0; line < 200; ++line) text += "this is not a database, it is a shopping list\n";
  return text;
}();

// Aside names in the same format the store uses, for the current local time.
std::string AsideSuffixAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  // The pattern gives 8 digits, a dash and 6 digits for a four-digit year: 15 characters and the
  // terminator, which fits in 32.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(".corrupt-") + text;
}

class KeyValueStoreTest : public ::testing::Test {
 protected:
  std::string StorePath() const { return (folder.Path() / "store.db").string(); }

  // The names of moved-aside copies of the store itself, sorted.
  std::vector<std::string> AsideNames() const {
    // The whole name has to match, so the copy of the log, which has "-wal" before ".corrupt", is
    // not counted. The optional last group is the number a copy gets when its plain name is
    // already taken.
    static const std::regex asideName(R"(store\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder.Path())) {
      const std::string name = file.path().filename().string();
      if (std::regex_match(name, asideName)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The fixture outlives the test body, so stores that are local to a test are closed before this
  // member is destroyed.
  TempDataFolder folder;
};

TEST_F(KeyValueStoreTest, MissingKeysReadAsTheDefault) {
  const KeyValueStore store(StorePath());

  EXPECT_FALSE(store.HasKey("bestLap"));
  EXPECT_EQ(store.GetInt("bestLap"), 0);
  EXPECT_EQ(store.GetInt("bestLap", 17), 17);
  EXPECT_EQ(store.GetString("driver"), "");
  EXPECT_EQ(store.GetString("driver", "Player"), "Player");
  // Reading must not write: the defaults handed out above, 17 and "Player" included, may not turn
  // into entries.
  EXPECT_TRUE(store.Entries().empty());
}

TEST_F(KeyValueStoreTest, AKeyOfTheOtherKindReadsAsTheDefault) {
  KeyValueStore store(StorePath());
  store.SetInt("laps", 3);
  // Text that looks like a number is still text.
  store.SetString("coins", "42");

  EXPECT_TRUE(store.HasKey("laps"));
  EXPECT_TRUE(store.HasKey("coins"));
  // A store that converted freely would answer "3" here and 42 below.
  EXPECT_EQ(store.GetString("laps", "none"), "none");
  EXPECT_EQ(store.GetInt("coins", -1), -1);
}

TEST_F(KeyValueStoreTest, SettingTheOtherKindReplacesTheValue) {
  KeyValueStore store(StorePath());
  store.SetInt("intThenText", 5);
  store.SetString("intThenText", "five");
  store.SetString("textThenInt", "six");
  store.SetInt("textThenInt", 6);

  EXPECT_EQ(store.GetInt("intThenText", -1), -1);
  EXPECT_EQ(store.GetString("intThenText"), "five");
  EXPECT_EQ(store.GetString("textThenInt", "none"), "none");
  EXPECT_EQ(store.GetInt("textThenInt"), 6);
  // One pair for each key shows that the old kind was replaced and not kept beside the new one.
  EXPECT_EQ(store.Entries(), (Entries{{"intThenText", "five"}, {"textThenInt", 6}}));
}

TEST_F(KeyValueStoreTest, AwkwardKeysAndValuesSurviveAReopen) {
  // The quotes and the DROP TABLE text would break a store that pasted keys into its SQL. The
  // strings with a zero byte need their explicit lengths (3 + 1 + 6 = 10, and 3), since a plain
  // literal would end at that byte.
  const Entries awkward{
      {"", 1},
      {"it's \"quoted\"", "'single' and \"double\""},
      {"semi;colon", "a;b;c"},
      {"'); DROP TABLE entries; --", "'); DROP TABLE entries; --"},
      {"名前/ключ 🚗", "ünïcödé ✓"},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)},
      {"lowest", INT_MIN},
      {"highest", INT_MAX},
      {"zero", 0},
      {"long", std::string(100000, 'x')},
  };
  {
    KeyValueStore store(StorePath());
    // Written twice so the reopened store must hold the last write, not the first.
    for (const auto& [key, value] : awkward) store.SetString(key, "stale");
    // For the int entries this changes the kind as well, because "stale" was stored as text.
    for (const auto& [key, value] : awkward) Set(store, key, value);
  }

  const KeyValueStore reopened(StorePath());
  EXPECT_EQ(reopened.Entries(), SortedByKey(awkward));
  for (const auto& [key, value] : awkward) {
    EXPECT_TRUE(reopened.HasKey(key)) << key;
    EXPECT_EQ(Get(reopened, key, value), value) << key;
  }
}

TEST_F(KeyValueStoreTest, AnEmptyViewIsTheEmptyKey) {
  KeyValueStore store(StorePath());
  // A default-constructed view has no data pointer at all.
  store.SetInt(std::string_view(), 9);

  EXPECT_TRUE(store.HasKey(std::string_view()));
  // The view without data and the literal "" must name the same entry. SQLite binds a null text
  // pointer as NULL, which equals nothing, so such a key would not be found again.
  EXPECT_EQ(store.GetInt(""), 9);
}

TEST_F(KeyValueStoreTest, ListenerSeesEverySetAfterItLands) {
  KeyValueStore store(StorePath());
  Entries heard;
  store.SetListener([&](std::string_view key, const Value& value) {
    // The key is copied into a string of its own, so the record does not depend on the view after
    // the call.
    heard.emplace_back(key, value);
    // Reads the store from inside the listener, so the value must be visible, and the store
    // usable, by the time it is called.
    EXPECT_EQ(Get(store, std::string(key), value), value) << "told before the value was stored";
  });

  // The second 80 changes nothing and the last two sets change the kind, yet each must be heard:
  // five sets, five calls, in this order.
  const Entries sets{{"volume", 80}, {"driver", "Sam"}, {"volume", 80}, {"volume", "loud"}, {"driver", -1}};
  for (const auto& [key, value] : sets) Set(store, key, value);

  EXPECT_EQ(heard, sets);
}

TEST_F(KeyValueStoreTest, UnwritablePlaceStillWorksForTheSession) {
  // A plain file stands where the path needs a folder. Nothing can be created below it, even by
  // root, whom mere permissions would not stop.
  const fs::path blocker = folder.Path() / "aFile";
  WriteBytes(blocker, "in the way");
  const std::string path = (blocker / "store.db").string();
  {
    KeyValueStore store(path);
    store.SetInt("laps", 4);
    EXPECT_EQ(store.GetInt("laps"), 4);
    EXPECT_EQ(store.Path(), path);
  }
  EXPECT_EQ(testsupport::FileBytes(blocker), "in the way");
  // A second store on the same path finds nothing, which shows that the 4 lived only in the memory
  // of the first.
  EXPECT_FALSE(KeyValueStore(path).HasKey("laps"));
}

// Makes a healthy store big enough to span several pages.
void MakeStore(const std::string& path) {
  KeyValueStore store(path);
  // The values alone take 400 * 40 = 16000 bytes. The letter goes round the alphabet, so entry 27
  // holds forty times 'b'. On return the store closes and its entries are in the main file, which
  // the damage steps then edit.
  for (int i = 0; i < 400; ++i) store.SetString("track/" + std::to_string(i), std::string(40, 'a' + i % 26));
}

void Truncate(const std::string& path, std::uintmax_t size) { fs::resize_file(path, size); }

void ExecRaw(const std::string& path, const char* sql) {
  // Empty text counts as success. Any other text is shown in the failure, but the test carries on,
  // since EXPECT only records.
  EXPECT_EQ(tr::storetest::ExecuteOnStoreFile(path, sql), "");
}

// Pages count from 1. With header bytes 0x10 and 0x00 the size is 16 << 8 = 4096, and page 2
// covers bytes 4096 to 8191. The casts to unsigned char keep a byte above 127 from turning
// negative before the shift.
void ScribblePage(const std::string& path, int pageNumber) {
  std::string bytes = testsupport::FileBytes(path);
  // The page size is stored big-endian at offset 16 of the header.
  const auto pageSize = static_cast<std::size_t>(static_cast<unsigned char>(bytes[16]) << 8 |
                                                 static_cast<unsigned char>(bytes[17]));
  // Without this check a page beyond the end would make the fill run past the string.
  ASSERT_GE(bytes.size(), pageSize * pageNumber);
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pageSize * (pageNumber - 1)), pageSize, '\x5a');
  WriteBytes(path, bytes);
}

// Names each parameterised case after its table entry.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& testCase) {
  // GoogleTest accepts only letters, digits and underscores here, and each name must be unique
  // within its table.
  return testCase.param.name;
}

// Renames one key in place, so the file still reads but its keys are out of
// order: only a full integrity check notices.
void MisorderKey(const std::string& path) {
  std::string bytes = testsupport::FileBytes(path);
  const std::size_t at = bytes.find("track/150");
  ASSERT_NE(at, std::string::npos);
  // Five letters replace five, so no length or offset in the file changes. "zzzzz/150" belongs
  // after "track/399" but stays where "track/150" was.
  bytes.replace(at, 5, "zzzzz");
  WriteBytes(path, bytes);
}

struct DamageCase {
  const char* name;
  // Gets the path where the store will be opened, with no file there yet, and must leave a closed,
  // damaged file behind.
  std::function<void(const std::string& path)> damage;
};

// GoogleTest finds this by its argument type and prints the name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const DamageCase& testCase, std::ostream* out) { *out << testCase.name; }

class KeyValueStoreDamageTest : public KeyValueStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(KeyValueStoreDamageTest, DamagedFileIsMovedAsideUntouchedAndReplaced) {
  GetParam().damage(StorePath());
  // Has to be read before the store opens, because opening moves this file away and puts a new one
  // under its name.
  const std::string original = testsupport::FileBytes(StorePath());
  {
    KeyValueStore store(StorePath());
    // Nothing is salvaged: entries that could still be read are left to the copy and do not appear
    // in the new store.
    EXPECT_TRUE(store.Entries().empty());
    store.SetString("after", "recovery");
  }

  const std::vector<std::string> aside = AsideNames();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(testsupport::FileBytes(folder.Path() / aside[0]), original);
  EXPECT_EQ(KeyValueStore(StorePath()).GetString("after"), "recovery");
  EXPECT_EQ(AsideNames(), aside) << "the fresh store was itself judged damaged";
}

INSTANTIATE_TEST_SUITE_P(
    Damage, KeyValueStoreDamageTest,
    ::testing::Values(
        DamageCase{"NotADatabase", [](const std::string& path) { WriteBytes(path, garbage); }},
        DamageCase{"HeaderCutShort",
                   [](const std::string& path) {
                     MakeStore(path);
                     // Less than the 100 bytes of a SQLite header, so not even that is whole.
                     Truncate(path, 60);
                   }},
        DamageCase{"CutMidFile",
                   [](const std::string& path) {
                     MakeStore(path);
                     // The header survives, but pages that it counts are gone.
                     Truncate(path, fs::file_size(path) / 2);
                   }},
        DamageCase{"ScribbledPage",
                   [](const std::string& path) {
                     MakeStore(path);
                     // Page 1 holds the header and the schema, so the file still looks like a
                     // database until its table pages are read.
                     ScribblePage(path, 2);
                   }},
        DamageCase{"KeysOutOfOrder",
                   [](const std::string& path) {
                     MakeStore(path);
                     MisorderKey(path);
                   }},
        DamageCase{"WrongColumns",
                   [](const std::string& path) {
                     // A sound database with a table of the right name; only the columns tell it
                     // from a store.
                     ExecRaw(
                         path,
                         "CREATE TABLE entries(name TEXT, score REAL); INSERT INTO entries VALUES('a', 1.5)");
                   }},
        // Each passes the integrity check with the store's own table intact; a
        // trigger like this one wiped the progress on every save.
        DamageCase{"ExtraTrigger",
                   [](const std::string& path) {
                     MakeStore(path);
                     ExecRaw(path,
                             "CREATE TRIGGER wipe AFTER INSERT ON entries BEGIN DELETE FROM entries; END");
                   }},
        DamageCase{"ExtraView",
                   [](const std::string& path) {
                     MakeStore(path);
                     ExecRaw(path, "CREATE VIEW everything AS SELECT * FROM entries");
                   }},
        DamageCase{"ExtraTable",
                   [](const std::string& path) {
                     MakeStore(path);
                     ExecRaw(path, "CREATE TABLE notes(text TEXT)");
                   }},
        DamageCase{"ExtraIndex",
                   [](const std::string& path) {
                     MakeStore(path);
                     // The index is built on a column of the store's own table and alters no row,
                     // yet the file must still be turned away.
                     ExecRaw(path, "CREATE INDEX byKind ON entries(kind)");
                   }},
        DamageCase{
            "SomeOtherDatabase",
            [](const std::string& path) {
              // Also a sound database, but without the store's table, so it must be kept aside and
              // not have entries added to it.
              ExecRaw(path,
                      "CREATE TABLE lapTimes(track TEXT, ms INTEGER); INSERT INTO lapTimes VALUES('x', 1)");
            }}),
    CaseName<DamageCase>);

TEST_F(KeyValueStoreTest, StaleLogGoesAsideWithTheDamagedFile) {
  const fs::path savedLog = folder.Path() / "saved-log";
  { KeyValueStore(StorePath()).SetInt("checkpointed", 1); }
  {
    // This set sits only in the log until the store closes.
    KeyValueStore store(StorePath());
    store.SetInt("onlyInTheLog", 2);
    // Copied while the store is open, because closing it moves the log's contents into the main
    // file.
    fs::copy_file(StorePath() + "-wal", savedLog);
  }
  WriteBytes(StorePath(), garbage);
  // The log goes back under its live name. If it stayed there while a fresh file was made, SQLite
  // could replay "onlyInTheLog" into the new store.
  fs::copy_file(savedLog, StorePath() + "-wal");
  {
    KeyValueStore store(StorePath());
    EXPECT_TRUE(store.Entries().empty());
    store.SetString("after", "recovery");
  }

  const std::vector<std::string> aside = AsideNames();
  ASSERT_EQ(aside.size(), 1u);
  // Cutting off the 8 characters of "store.db" leaves ".corrupt-" and the time. The log's copy
  // must carry the same ending, so that the two can be matched up later.
  const std::string suffix = aside[0].substr(std::string("store.db").size());
  EXPECT_EQ(testsupport::FileBytes(StorePath() + suffix), garbage);
  EXPECT_EQ(testsupport::FileBytes(StorePath() + "-wal" + suffix), testsupport::FileBytes(savedLog));
  EXPECT_EQ(KeyValueStore(StorePath()).GetString("after"), "recovery");
}

TEST_F(KeyValueStoreTest, TakenAsideNamesAreNeverOverwritten) {
  // Older copies under every name the clock could give during this test.
  std::map<std::string, std::string> older;
  const std::time_t now = std::time(nullptr);
  // Four names are taken, from one second back to two ahead, so the store meets a taken name even
  // if the clock ticks over before it opens.
  for (std::time_t when = now - 1; when <= now + 2; ++when) {
    const std::string name = "store.db" + AsideSuffixAt(when);
    older[name] = "older copy " + name;
    WriteBytes(folder.Path() / name, older[name]);
  }
  WriteBytes(StorePath(), garbage);

  const KeyValueStore store(StorePath());

  std::vector<std::string> fresh;
  for (const std::string& name : AsideNames()) {
    // A known name must still hold its own older text; a name not in the map can only be the copy
    // made just now.
    if (older.count(name) == 0)
      fresh.push_back(name);
    else
      EXPECT_EQ(testsupport::FileBytes(folder.Path() / name), older[name]);
  }
  ASSERT_EQ(fresh.size(), 1u);
  // The third group of digits, after date and time, is the number that sets the new copy apart
  // from the older one.
  EXPECT_THAT(fresh[0], ::testing::MatchesRegex(R"(.*-[0-9]+-[0-9]+-[0-9]+)"));
  EXPECT_EQ(testsupport::FileBytes(folder.Path() / fresh[0]), garbage);
}

TEST_F(KeyValueStoreTest, DamageIsReportedAsAWarningNamingTheCopy) {
  const fs::path logPath = folder.Path() / "game.log";
  struct ConsoleLogAfterwards {
    // Runs however the test ends, also when ASSERT_EQ returns early, so later tests do not log
    // into this test's folder.
    ~ConsoleLogAfterwards() { Log::Init("", false); }
  } restore;
  // Must come before the store opens, since the warning is written during opening.
  Log::Init(logPath.string(), true);
  WriteBytes(StorePath(), garbage);

  { const KeyValueStore store(StorePath()); }

  const std::vector<std::string> aside = AsideNames();
  ASSERT_EQ(aside.size(), 1u);
  const std::string log = testsupport::FileBytes(logPath);
  EXPECT_THAT(log, ::testing::HasSubstr("[warning]"));
  EXPECT_THAT(log, ::testing::HasSubstr(aside[0]));
}

// What the writer below puts under its n-th key.
std::string NumberedKey(int run, int n) { return "run" + std::to_string(run) + "/key" + std::to_string(n); }
// The value follows from n alone, so the parent can work it out from a reported number: 4 gives
// the int 25, 3 gives "value 3".
Value NumberedValue(int n) { return n % 2 == 0 ? Value(n * 7 - 3) : Value("value " + std::to_string(n)); }

// Sets keys one after another, reporting each through `reportFd` only once its
// set has returned, until it is killed.
[[noreturn]] void WriteUntilKilled(const std::string& path, KeyValueStore::Durability durability, int run,
                                   int reportFd) {
  KeyValueStore store(path, durability);
  for (int n = 0; n < 1'000'000; ++n) {
    Set(store, NumberedKey(run, n), NumberedValue(n));
    // A write this small goes into a pipe whole or not at all, so a kill cannot leave half a
    // number behind.
    if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(1);
  }
  // Leaves without running the exit handlers inherited from the test process.
  _exit(0);
}

// Reads until the pipe reports its end, which happens only when no process holds the write end.
// The caller must have closed its own copy and the writer must be gone, or this waits for ever.
std::vector<int> ReadReports(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(got));
  // Numbers are cut out only after all bytes are in, because a read may stop in the middle of one.
  std::vector<int> reports(bytes.size() / sizeof(int));
  if (!reports.empty()) std::memcpy(reports.data(), bytes.data(), reports.size() * sizeof(int));
  return reports;
}

// A store that skips the disk syncs (a throw-away folder's) still keeps
// everything a killed process had finished: only a power cut may cost it.
class KeyValueStoreKillTest : public KeyValueStoreTest,
                              public ::testing::WithParamInterface<KeyValueStore::Durability> {};

TEST_P(KeyValueStoreKillTest, KilledWriterLosesNoFinishedSet) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Grows over all five runs on the same file, so each run also checks that earlier sets survived
  // the later kills.
  std::map<std::string, Value> finished;

  for (int run = 0; run < 5; ++run) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(pipeFds[0]);
      WriteUntilKilled(StorePath(), GetParam(), run, pipeFds[1]);
    }
    // While the parent held this end open, ReadReports would never see the end of the pipe.
    close(pipeFds[1]);
    int first = -1;
    // Only kill once the writer is really writing.
    ASSERT_EQ(read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    // Waits between 0 and 39999 microseconds, so the kill lands at a different point of the
    // writing each time. The seed is shown when a check fails.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    kill(writer, SIGKILL);
    // The writer has to be gone before its reports are read to the end and its file is opened
    // again.
    waitpid(writer, nullptr, 0);
    std::vector<int> reports = ReadReports(pipeFds[0]);
    close(pipeFds[0]);
    // This number was already taken out of the pipe, so it is missing from the rest. Its place
    // does not matter, as the map sorts by key.
    reports.push_back(first);
    for (int n : reports) finished[NumberedKey(run, n)] = NumberedValue(n);

    // No destructor ran in the killed writer, so this opening has to recover whatever it left in
    // the log.
    const KeyValueStore store(StorePath());
    const Entries entries = store.Entries();
    const std::map<std::string, Value> stored(entries.begin(), entries.end());
    for (const auto& [key, value] : finished) {
      const auto found = stored.find(key);
      ASSERT_NE(found, stored.end()) << "lost " << key << " after run " << run;
      EXPECT_EQ(found->second, value) << key;
    }
    // At most the one set in flight per run may have landed unreported.
    EXPECT_LE(stored.size(), finished.size() + static_cast<std::size_t>(run) + 1);
    EXPECT_TRUE(AsideNames().empty()) << "the store was damaged by the kill in run " << run;
  }
}

INSTANTIATE_TEST_SUITE_P(Durability, KeyValueStoreKillTest,
                         ::testing::Values(KeyValueStore::Durability::PowerCut, KeyValueStore::Durability::ThisRun),
                         [](const ::testing::TestParamInfo<KeyValueStore::Durability>& run) {
                           // Without names of their own the two cases would be listed as 0 and 1.
                           return run.param == KeyValueStore::Durability::PowerCut ? "PowerCut" : "ThisRun";
                         });

}  // namespace
}  // namespace tr
