#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <climits>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/core/Log.h"

namespace tr {
namespace fs = std::filesystem;

namespace {

// Written into the kind column, so these numbers are part of the file format.
enum class ValueKind : int { Int = 1, Text = 2 };

// WAL with synchronous=FULL. A set is one tiny transaction: in WAL mode its
// commit is a single append to the log and one fsync, where the rollback
// journal would create, sync and delete a journal file on every set. FULL
// rather than NORMAL syncs the log at every commit, so a set that returned
// survives a power cut as well as a killed process. SQLite replays or drops
// the log's tail on the next open, so a kill mid-commit never damages the file.
constexpr const char* journalModeSql = "PRAGMA journal_mode=WAL";
constexpr const char* synchronousSql = "PRAGMA synchronous=FULL";
constexpr const char* createTableSql =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "intValue INTEGER, textValue TEXT) WITHOUT ROWID";
constexpr const char* getSql = "SELECT kind, intValue, textValue FROM entries WHERE key = ?1";
constexpr const char* hasSql = "SELECT 1 FROM entries WHERE key = ?1";
constexpr const char* setSql =
    "INSERT OR REPLACE INTO entries(key, kind, intValue, textValue) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* allSql = "SELECT key, kind, intValue, textValue FROM entries ORDER BY key";
constexpr const char* columnsSql = "SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid";
constexpr const char* objectCountSql = "SELECT count(*) FROM sqlite_schema";
constexpr const char* integritySql = "PRAGMA integrity_check";

// How long a set waits for another running copy of the game to let go of the file.
constexpr int busyTimeoutMs = 2000;

// Files SQLite keeps beside the store. They move aside with a damaged store:
// a stale log left next to a fresh store would be replayed into it.
constexpr std::array<const char*, 4> companionSuffixes{"", "-wal", "-shm", "-journal"};

// Only thrown while opening, where every failure has to be sorted into
// "the file is bad" and "the file cannot be used right now".
struct SqliteError : std::runtime_error {
  SqliteError(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}
  int code;
};

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

void Check(sqlite3* db, int result, const std::string& what) {
  if (result != SQLITE_OK) throw SqliteError(result, what + ": " + sqlite3_errmsg(db));
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // Persistent: these live as long as the store, so SQLite keeps them out of
  // the scratch memory it reserves for short-lived statements.
  Check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), sql);
  return Statement(statement);
}

// One use of a statement. Resetting on the way out, whichever way the call
// leaves, keeps the cached statement clean for the next call and releases its
// read lock.
class Cursor {
 public:
  explicit Cursor(const Statement& statement) : stmt(statement.get()) {}
  ~Cursor() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  Cursor& BindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, and an empty key is still a key.
    // Static: the text outlives this use, so SQLite need not copy it.
    const char* data = text.empty() ? "" : text.data();
    Keep(sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
  }
  Cursor& BindInt(int index, sqlite3_int64 value) {
    Keep(sqlite3_bind_int64(stmt, index, value));
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or the error, including one from binding.
  int Step() { return bindResult == SQLITE_OK ? sqlite3_step(stmt) : bindResult; }

  sqlite3_int64 Int(int column) const { return sqlite3_column_int64(stmt, column); }
  std::string_view Text(int column) const {
    // Text before bytes: that order gives the length of the text just fetched.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
  }

 private:
  void Keep(int result) {
    if (bindResult == SQLITE_OK) bindResult = result;
  }

  sqlite3_stmt* stmt;
  int bindResult = SQLITE_OK;
};

template <typename OnRow>
void ForEachRow(sqlite3* db, const char* sql, OnRow onRow) {
  const Statement statement = Prepare(db, sql);
  Cursor cursor(statement);
  int result = SQLITE_OK;
  while ((result = cursor.Step()) == SQLITE_ROW) onRow(cursor);
  Check(db, result == SQLITE_DONE ? SQLITE_OK : result, sql);
}

void Exec(sqlite3* db, const char* sql) {
  ForEachRow(db, sql, [](const Cursor&) {});
}

[[noreturn]] void ThrowDamaged(const std::string& reason) { throw SqliteError(SQLITE_CORRUPT, reason); }

void CheckIntegrity(sqlite3* db) {
  std::string verdict;
  ForEachRow(db, integritySql, [&](const Cursor& row) {
    if (verdict.empty()) verdict = row.Text(0);
  });
  if (verdict != "ok") ThrowDamaged("integrity check: " + verdict);
}

// A brand-new file is empty; anything else must hold our table as we make it.
void CheckShape(sqlite3* db) {
  using Columns = std::vector<std::pair<std::string, sqlite3_int64>>;
  static const Columns expected{{"key", 1}, {"kind", 0}, {"intValue", 0}, {"textValue", 0}};
  Columns columns;
  ForEachRow(db, columnsSql, [&](const Cursor& row) { columns.emplace_back(row.Text(0), row.Int(1)); });
  if (columns == expected) return;
  sqlite3_int64 objects = 0;
  ForEachRow(db, objectCountSql, [&](const Cursor& row) { objects = row.Int(0); });
  if (objects != 0) ThrowDamaged("it holds tables that are not the store's");
}

void UseWriteAheadLog(sqlite3* db) {
  std::string mode;
  ForEachRow(db, journalModeSql, [&](const Cursor& row) { mode = row.Text(0); });
  // ":memory:" stores have no file to log to. Any other mode is still
  // durable, only slower: worth knowing, not fatal.
  if (mode != "wal" && mode != "memory") Log::Warn("store: journal mode is '" + mode + "' instead of WAL");
}

void PrepareFile(sqlite3* db) {
  // A damaged file must go aside exactly as it was found, so nothing, not
  // even the checkpoint on close, may write to it until it has passed.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, busyTimeoutMs);
  CheckIntegrity(db);
  CheckShape(db);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  UseWriteAheadLog(db);
  Exec(db, synchronousSql);
  Exec(db, createTableSql);
}

struct Connection {
  explicit Connection(Database database)
      : db(std::move(database)),
        get(Prepare(db.get(), getSql)),
        has(Prepare(db.get(), hasSql)),
        set(Prepare(db.get(), setSql)),
        all(Prepare(db.get(), allSql)) {}

  // Declared first so the statements are finalized before it closes.
  Database db;
  Statement get;
  Statement has;
  Statement set;
  Statement all;
};

enum class OpenOutcome { Ready, Damaged, Unavailable };

struct Opened {
  OpenOutcome outcome;
  std::optional<Connection> connection;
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

Opened TryOpen(const std::string& path) {
  // An existing file that cannot even be opened is unreadable: damaged.
  const OpenOutcome openFailure = Exists(path) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (result != SQLITE_OK)
    return {openFailure, std::nullopt, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result)};
  // Readable but not writable is the player's choice to make, not damage.
  if (sqlite3_db_readonly(raw, "main") == 1)
    return {OpenOutcome::Unavailable, std::nullopt, "the file is read-only"};
  try {
    PrepareFile(raw);
    return {OpenOutcome::Ready, Connection(std::move(db)), {}};
  } catch (const SqliteError& error) {
    return {Classify(error.code), std::nullopt, error.what()};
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

Opened RecoverDamaged(const std::string& path, const std::string& reason) {
  const std::optional<std::string> aside = MoveAside(path);
  if (!aside) return {OpenOutcome::Unavailable, std::nullopt, "damaged (" + reason + ") and stuck in place"};
  Log::Warn("store: '" + path + "' was damaged (" + reason + "); moved it to '" + *aside +
            "' and started a fresh store");
  return TryOpen(path);
}

Connection OpenInMemory() {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  Check(raw, result, "opening an in-memory store");
  Exec(raw, createTableSql);
  return Connection(std::move(db));
}

Connection OpenStore(const std::string& path) {
  Opened opened = TryOpen(path);
  if (opened.outcome == OpenOutcome::Damaged) opened = RecoverDamaged(path, opened.reason);
  if (opened.connection) return std::move(*opened.connection);
  Log::Error("store: cannot use '" + path + "' (" + opened.reason + "); nothing will be saved this session");
  return OpenInMemory();
}

int ClampToInt(sqlite3_int64 value) {
  return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

// Rows hold kind, intValue and textValue side by side, starting at `first`.
ValueKind KindAt(const Cursor& row, int first) { return static_cast<ValueKind>(row.Int(first)); }

// Nothing for a kind this build does not know.
std::optional<KeyValueStore::Value> ValueAt(const Cursor& row, int first) {
  switch (KindAt(row, first)) {
    case ValueKind::Int:
      return ClampToInt(row.Int(first + 1));
    case ValueKind::Text:
      return std::string(row.Text(first + 2));
  }
  return std::nullopt;
}

constexpr sqlite3_int64 KindNumber(ValueKind kind) { return static_cast<sqlite3_int64>(kind); }

}  // namespace

struct KeyValueStore::Impl {
  std::string path;
  Connection connection;
  Listener listener;

  // True for a row, false at the end; a failure is logged and reads as the end.
  bool NextRow(Cursor& cursor, std::string_view key) {
    const int result = cursor.Step();
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) LogFailure("read", key);
    return false;
  }

  bool Commit(Cursor& cursor, std::string_view key) {
    if (cursor.Step() == SQLITE_DONE) return true;
    LogFailure("save", key);
    return false;
  }

  void LogFailure(const char* action, std::string_view key) {
    Log::Error("store: could not " + std::string(action) + " '" + std::string(key) + "' in '" + path +
               "': " + sqlite3_errmsg(connection.db.get()));
  }

  // Checks the kind first so reading an int never builds a string only to drop it.
  std::optional<Value> Read(std::string_view key, ValueKind wanted) {
    Cursor cursor(connection.get);
    cursor.BindText(1, key);
    if (!NextRow(cursor, key) || KindAt(cursor, 0) != wanted) return std::nullopt;
    return ValueAt(cursor, 0);
  }

  bool Write(std::string_view key, int value) {
    Cursor cursor(connection.set);
    cursor.BindText(1, key).BindInt(2, KindNumber(ValueKind::Int)).BindInt(3, value);
    return Commit(cursor, key);
  }

  bool Write(std::string_view key, std::string_view value) {
    Cursor cursor(connection.set);
    cursor.BindText(1, key).BindInt(2, KindNumber(ValueKind::Text)).BindText(4, value);
    return Commit(cursor, key);
  }
};

KeyValueStore::KeyValueStore(const std::string& path)
    : impl(std::make_unique<Impl>(Impl{path, OpenStore(path), {}})) {}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::HasKey(std::string_view key) const {
  Cursor cursor(impl->connection.has);
  cursor.BindText(1, key);
  return impl->NextRow(cursor, key);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const std::optional<Value> value = impl->Read(key, ValueKind::Int);
  const int* number = value ? std::get_if<int>(&*value) : nullptr;
  return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<Value> value = impl->Read(key, ValueKind::Text);
  std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? std::move(*text) : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  if (impl->Write(key, value) && impl->listener) impl->listener(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  if (impl->Write(key, value) && impl->listener) impl->listener(key, std::string(value));
}

void KeyValueStore::SetListener(Listener listener) { impl->listener = std::move(listener); }

const std::string& KeyValueStore::Path() const { return impl->path; }

std::vector<std::pair<std::string, KeyValueStore::Value>> KeyValueStore::Entries() const {
  std::vector<std::pair<std::string, Value>> entries;
  Cursor cursor(impl->connection.all);
  while (impl->NextRow(cursor, "every key")) {
    if (std::optional<Value> value = ValueAt(cursor, 1))
      entries.emplace_back(cursor.Text(0), std::move(*value));
  }
  return entries;
}

}  // namespace tr
