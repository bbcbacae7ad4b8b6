#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "platform/core/Log.h"
#include "platform/store/StoreSql.h"

namespace tr {

using namespace storesql;

namespace {

// Written into the kind column, so these numbers are part of the file format.
enum class ValueKind : int { Int = 1, Text = 2 };

constexpr const char* getSql = "SELECT kind, intValue, textValue FROM entries WHERE key = ?1";
constexpr const char* hasSql = "SELECT 1 FROM entries WHERE key = ?1";
constexpr const char* setSql =
    "INSERT OR REPLACE INTO entries(key, kind, intValue, textValue) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* allSql = "SELECT key, kind, intValue, textValue FROM entries ORDER BY key";
// IMMEDIATE takes the write lock at the start, so two users of one file can
// never both read the old value and then both write over each other.
constexpr const char* beginSql = "BEGIN IMMEDIATE";
constexpr const char* commitSql = "COMMIT";
constexpr const char* rollbackSql = "ROLLBACK";

struct Connection {
  explicit Connection(Database database)
      : db(std::move(database)),
        get(Prepare(db.get(), getSql)),
        has(Prepare(db.get(), hasSql)),
        set(Prepare(db.get(), setSql)),
        all(Prepare(db.get(), allSql)),
        begin(Prepare(db.get(), beginSql)),
        commit(Prepare(db.get(), commitSql)),
        rollback(Prepare(db.get(), rollbackSql)) {}

  // Declared first so the statements are finalized before it closes.
  Database db;
  Statement get;
  Statement has;
  Statement set;
  Statement all;
  Statement begin;
  Statement commit;
  Statement rollback;
};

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
  Impl(std::string storePath, OpenedStore opened)
      : path(std::move(storePath)), mode(opened.mode), connection(std::move(opened.db)) {}

  std::string path;
  StoreMode mode;
  Connection connection;
  Listener listener;
  int failedWrites = 0;
  int transactionDepth = 0;
  bool transactionFailed = false;
  bool transactionUnsaved = false;
  // Sets inside a transaction, told to the listener once it has committed.
  std::vector<std::pair<std::string, Value>> pendingNews;

  bool Saves() const { return mode == StoreMode::File || mode == StoreMode::Requested; }

  // True for a row, false at the end; a failure is logged and reads as the end.
  bool NextRow(Cursor& cursor, std::string_view key) {
    const int result = cursor.Step();
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) LogFailure("read", key);
    return false;
  }

  bool Run(const Statement& statement, std::string_view what) {
    Cursor cursor(statement);
    if (cursor.Step() == SQLITE_DONE) return true;
    LogFailure("save", what);
    return false;
  }

  bool Commit(Cursor& cursor, std::string_view key) {
    if (cursor.Step() != SQLITE_DONE) {
      LogFailure("save", key);
      return Failed();
    }
    // The copy in memory keeps the session playing; it is still a write the file never got.
    if (!Saves()) {
      Log::Error("store: could not save '" + std::string(key) + "': '" + path + "' cannot be written this session");
      return Failed(true);
    }
    return true;
  }

  // Counts a failed write once, at the transaction's end when inside one. A
  // write that landed in the in-memory copy still counts, but the session
  // goes on with it.
  bool Failed(bool landedInMemory = false) {
    if (transactionDepth == 0) ++failedWrites;
    else if (landedInMemory) transactionUnsaved = true;
    else transactionFailed = true;
    return landedInMemory;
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

  void Tell(std::string_view key, Value value) {
    if (!listener) return;
    if (transactionDepth > 0) pendingNews.emplace_back(key, std::move(value));
    else listener(key, value);
  }
};

KeyValueStore::KeyValueStore(const std::string& path, Durability durability)
    : impl(std::make_unique<Impl>(path, OpenStoreFile(path, durability == Durability::PowerCut))) {}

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
  if (impl->Write(key, value)) impl->Tell(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  if (impl->Write(key, value)) impl->Tell(key, std::string(value));
}

bool KeyValueStore::Update(const std::function<bool()>& body) {
  if (impl->transactionDepth > 0) return body();  // part of the transaction already open
  if (!impl->Run(impl->connection.begin, "a transaction")) {
    ++impl->failedWrites;
    return false;
  }
  impl->transactionDepth = 1;
  impl->transactionFailed = false;
  impl->transactionUnsaved = false;
  bool wanted = false;
  try {
    wanted = body();
  } catch (...) {
    impl->transactionDepth = 0;
    impl->pendingNews.clear();
    if (sqlite3_get_autocommit(impl->connection.db.get()) == 0) impl->Run(impl->connection.rollback, "a transaction");
    throw;
  }
  impl->transactionDepth = 0;
  bool failed = impl->transactionFailed;
  bool committed = wanted && !failed && impl->Run(impl->connection.commit, "a transaction");
  if (!committed) {
    // A commit that failed may have rolled back already, leaving nothing to undo.
    if (sqlite3_get_autocommit(impl->connection.db.get()) == 0) impl->Run(impl->connection.rollback, "a transaction");
    impl->pendingNews.clear();
    if (wanted) ++impl->failedWrites;
    return false;
  }
  if (impl->transactionUnsaved) ++impl->failedWrites;  // landed only in the in-memory copy
  std::vector<std::pair<std::string, Value>> news = std::move(impl->pendingNews);
  impl->pendingNews.clear();
  if (impl->listener) {
    for (const auto& [key, value] : news) impl->listener(key, value);
  }
  return true;
}

int KeyValueStore::AddInt(std::string_view key, int amount) {
  int result = 0;
  Update([&] {
    const int balance = GetInt(key);
    const long long sum = static_cast<long long>(balance) + amount;
    result = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    if (result != sum) {
      Log::Warn("store: " + std::string(key) + " " + std::to_string(balance) + " + " + std::to_string(amount) +
                " leaves the 32-bit range; kept at " + std::to_string(result));
    }
    SetInt(key, result);
    return true;
  });
  return GetInt(key);
}

bool KeyValueStore::ReadOnly() const { return !impl->Saves(); }

int KeyValueStore::FailedWrites() const { return impl->failedWrites; }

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
