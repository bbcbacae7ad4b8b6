#pragma once
// The store's own thin layer over SQLite, shared by its .cpp files only
// (this header includes sqlite3.h, so nothing outside platform/store may).
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tr::storesql {

// Thrown while opening, where every failure has to be sorted into "the file
// is bad" and "the file cannot be used right now".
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

inline void Check(sqlite3* db, int result, const std::string& what) {
  if (result != SQLITE_OK) throw SqliteError(result, what + ": " + sqlite3_errmsg(db));
}

inline Statement Prepare(sqlite3* db, const char* sql) {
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

inline void Exec(sqlite3* db, const char* sql) {
  ForEachRow(db, sql, [](const Cursor&) {});
}

inline constexpr const char* createTableSql =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "intValue INTEGER, textValue TEXT) WITHOUT ROWID";

// How the store could open its file.
enum class StoreMode {
  File,          // read and written in place
  ReadOnlyCopy,  // the file could be read, not written: a copy in memory
  Memory,        // nothing could be read or written: a fresh store in memory
  Requested,     // ":memory:" was asked for
};

struct OpenedStore {
  Database db;
  StoreMode mode;
};

// Opens the store at `path`, setting a damaged file aside (with its journals)
// and falling back as StoreMode says. Never throws for the file's sake.
OpenedStore OpenStoreFile(const std::string& path);

}  // namespace tr::storesql
