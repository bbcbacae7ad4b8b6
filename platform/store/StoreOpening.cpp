// Opening the store's file: checking it, setting a damaged one aside with its
// journals, and falling back to a read-only copy or a fresh store in memory
// when the file cannot be written.
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/StoreSql.h"

namespace tr::storesql {
namespace fs = std::filesystem;

namespace {

// WAL with synchronous=FULL. A set is one tiny transaction: in WAL mode its
// commit is a single append to the log and one fsync, where the rollback
// journal would create, sync and delete a journal file on every set. FULL
// rather than NORMAL syncs the log at every commit, so a set that returned
// survives a power cut as well as a killed process. SQLite replays or drops
// the log's tail on the next open, so a kill mid-commit never damages the file.
constexpr const char* journalModeSql = "PRAGMA journal_mode=WAL";
constexpr const char* synchronousSql = "PRAGMA synchronous=FULL";
constexpr const char* unsyncedSql = "PRAGMA synchronous=OFF";
constexpr const char* columnsSql = "SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid";
constexpr const char* schemaSql = "SELECT type, name FROM sqlite_schema ORDER BY type, name";
constexpr const char* integritySql = "PRAGMA integrity_check";

// How long a write waits for another user of the file to let go of it. The
// wait polls every millisecond rather than backing off as SQLite's own timeout
// does: against a writer that commits again at once, a backing-off waiter can
// lose every race until its time runs out.
constexpr int busyWaitMs = 10000;

int WaitWhileBusy(void*, int attempts) {
  if (attempts >= busyWaitMs) return 0;
  sqlite3_sleep(1);
  return 1;
}

void WaitForOtherUsers(sqlite3* db) { sqlite3_busy_handler(db, &WaitWhileBusy, nullptr); }

// Files SQLite keeps beside the store. They move aside with a damaged store:
// a stale log left next to a fresh store would be replayed into it.
constexpr std::array<const char*, 4> companionSuffixes{"", "-wal", "-shm", "-journal"};

[[noreturn]] void ThrowDamaged(const std::string& reason) { throw SqliteError(SQLITE_CORRUPT, reason); }

void CheckIntegrity(sqlite3* db) {
  std::string verdict;
  ForEachRow(db, integritySql, [&](const Cursor& row) {
    if (verdict.empty()) verdict = row.Text(0);
  });
  if (verdict != "ok") ThrowDamaged("integrity check: " + verdict);
}

// A brand-new file is empty; anything else must hold our one table as we make
// it and nothing more. A trigger, view or table of its own could change what
// every save does (a trigger that wiped the entries passed a columns-only check).
void CheckShape(sqlite3* db) {
  using Objects = std::vector<std::pair<std::string, std::string>>;
  Objects objects;
  ForEachRow(db, schemaSql, [&](const Cursor& row) { objects.emplace_back(row.Text(0), row.Text(1)); });
  if (objects.empty()) return;
  if (objects != Objects{{"table", "entries"}}) {
    std::string found;
    for (const auto& [type, name] : objects) found += (found.empty() ? "" : ", ") + type + " " + name;
    ThrowDamaged("it holds " + found + " where only the table entries belongs");
  }
  using Columns = std::vector<std::pair<std::string, std::int64_t>>;
  static const Columns expected{{"key", 1}, {"kind", 0}, {"intValue", 0}, {"textValue", 0}};
  Columns columns;
  ForEachRow(db, columnsSql, [&](const Cursor& row) { columns.emplace_back(row.Text(0), row.Int(1)); });
  if (columns != expected) ThrowDamaged("its table entries has columns that are not the store's");
}

void UseWriteAheadLog(sqlite3* db) {
  std::string mode;
  ForEachRow(db, journalModeSql, [&](const Cursor& row) { mode = row.Text(0); });
  // Any other mode is still durable, only slower: worth knowing, not fatal.
  if (mode != "wal") Log::Warn("store: journal mode is '" + mode + "' instead of WAL");
}

void PrepareFile(sqlite3* db, bool syncToDisk) {
  // A damaged file must go aside exactly as it was found, so nothing, not
  // even the checkpoint on close, may write to it until it has passed.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  WaitForOtherUsers(db);
  CheckIntegrity(db);
  CheckShape(db);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // Before the switch to the log, whose own commit would sync otherwise.
  if (!syncToDisk) Exec(db, unsyncedSql);
  UseWriteAheadLog(db);
  if (syncToDisk) Exec(db, synchronousSql);
  Exec(db, createTableSql);
}

enum class OpenOutcome { Ready, Damaged, Unavailable };

struct Opened {
  OpenOutcome outcome;
  Database db;
  std::string reason;
};

OpenOutcome Classify(int errorCode) {
  const int primary = errorCode & 0xff;
  const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  return damaged ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

Opened TryOpen(const std::string& path, bool syncToDisk) {
  // An existing file that cannot even be opened is unreadable: damaged.
  const OpenOutcome openFailure = Exists(path) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (result != SQLITE_OK) return {openFailure, nullptr, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result)};
  // Readable but not writable is the player's choice to make, not damage.
  if (sqlite3_db_readonly(raw, "main") == 1) return {OpenOutcome::Unavailable, nullptr, "the file is read-only"};
  try {
    PrepareFile(raw, syncToDisk);
    return {OpenOutcome::Ready, std::move(db), {}};
  } catch (const SqliteError& error) {
    return {Classify(error.code), nullptr, error.what()};
  }
}

std::string TimestampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return text.data();
}

// Never reuses a name: an older damaged copy is evidence too.
std::string FreeAsideSuffix(const std::string& path) {
  const std::string stamped = ".corrupt-" + TimestampNow();
  for (int counter = 0;; ++counter) {
    const std::string suffix = counter == 0 ? stamped : stamped + "-" + std::to_string(counter);
    const bool taken = std::any_of(companionSuffixes.begin(), companionSuffixes.end(),
                                   [&](const char* companion) { return Exists(path + companion + suffix); });
    if (!taken) return suffix;
  }
}

// The store's new name, or nothing if the store itself could not be moved.
std::optional<std::string> MoveAside(const std::string& path) {
  const std::string suffix = FreeAsideSuffix(path);
  for (const char* companion : companionSuffixes) {
    const std::string from = path + companion;
    if (!Exists(from)) continue;
    std::error_code error;
    fs::rename(from, from + suffix, error);
    if (!error) continue;
    Log::Error("store: could not move '" + from + "' aside: " + error.message());
    if (from == path) return std::nullopt;
  }
  return path + suffix;
}

Opened RecoverDamaged(const std::string& path, const std::string& reason, bool syncToDisk) {
  const std::optional<std::string> aside = MoveAside(path);
  if (!aside) return {OpenOutcome::Damaged, nullptr, "damaged (" + reason + ") and stuck in place"};
  Log::Warn("store: '" + path + "' was damaged (" + reason + "); moved it to '" + *aside +
            "' and started a fresh store");
  return TryOpen(path, syncToDisk);
}

Database OpenInMemory() {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  Check(raw, result, "opening an in-memory store");
  Exec(raw, createTableSql);
  return db;
}

// The path as a file: address, so SQLite can take read-only options with it.
std::string FileUri(const std::string& path, const char* options) {
  static constexpr std::string_view plain = "-._~/";
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || plain.find(static_cast<char>(c)) != std::string_view::npos) {
      uri += static_cast<char>(c);
    } else {
      static constexpr char hex[] = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?" + options;
}

// The file's entries copied into memory, read without writing a byte beside
// it. "immutable" is the last resort for a folder where not even SQLite's
// shared-memory file can be made; it cannot see the log's newest commits.
std::optional<Database> ReadOnlyCopy(const std::string& path) {
  for (const char* options : {"mode=ro", "immutable=1"}) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(FileUri(path, options).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Database file(raw);
    if (opened != SQLITE_OK) continue;
    WaitForOtherUsers(raw);
    try {
      CheckIntegrity(raw);
      CheckShape(raw);
      Database memory = OpenInMemory();
      sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", raw, "main");
      if (backup == nullptr) continue;
      const int copied = sqlite3_backup_step(backup, -1);
      if (sqlite3_backup_finish(backup) != SQLITE_OK || copied != SQLITE_DONE) continue;
      Exec(memory.get(), createTableSql);  // an empty file copies no table
      std::error_code sizeError;
      if (std::string_view(options) != "mode=ro" && fs::file_size(path + "-wal", sizeError) > 0 && !sizeError) {
        Log::Warn("store: read '" + path + "' without its log; the newest saves may not show");
      }
      return memory;
    } catch (const SqliteError& error) {
      if (Classify(error.code) == OpenOutcome::Damaged) return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

OpenedStore OpenStoreFile(const std::string& path, bool syncToDisk) {
  if (path == ":memory:") return {OpenInMemory(), StoreMode::Requested};
  Opened opened = TryOpen(path, syncToDisk);
  if (opened.outcome == OpenOutcome::Damaged) opened = RecoverDamaged(path, opened.reason, syncToDisk);
  if (opened.db) return {std::move(opened.db), StoreMode::File};
  if (opened.outcome == OpenOutcome::Unavailable && Exists(path)) {
    if (std::optional<Database> copy = ReadOnlyCopy(path)) {
      Log::Warn("store: cannot write '" + path + "' (" + opened.reason +
                "); showing the saved progress read-only, nothing new will be saved this session");
      return {std::move(*copy), StoreMode::ReadOnlyCopy};
    }
  }
  Log::Error("store: cannot use '" + path + "' (" + opened.reason + "); nothing will be saved this session");
  return {OpenInMemory(), StoreMode::Memory};
}

}  // namespace tr::storesql
