#pragma once
// The store's own thin layer over SQLite, shared by its .cpp files only.
// SQLite's own header stays in the .cpp files: here its types are only named.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tr::storesql {

// Thrown while opening, where every failure has to be sorted into "the file
// is bad" and "the file cannot be used right now".
struct SqliteError : std::runtime_error {
  SqliteError(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}
  int code;
};

struct CloseDatabase {
  void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const;
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Throws SqliteError naming `what` unless `result` is SQLITE_OK.
void Check(sqlite3* db, int result, const std::string& what);
Statement Prepare(sqlite3* db, const char* sql);

// One use of a statement. Resetting on the way out, whichever way the call
// leaves, keeps the cached statement clean for the next call and releases its
// read lock.
class Cursor {
 public:
  explicit Cursor(const Statement& statement) : stmt(statement.get()) {}
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  Cursor& BindText(int index, std::string_view text);
  Cursor& BindInt(int index, std::int64_t value);
  // SQLITE_ROW, SQLITE_DONE or the error, including one from binding.
  int Step();

  std::int64_t Int(int column) const;
  std::string_view Text(int column) const;

 private:
  void Keep(int result);

  sqlite3_stmt* stmt;
  int bindResult = 0;  // SQLITE_OK
};

// Runs `sql`, handing each row to `onRow`; throws SqliteError on failure.
void ForEachRow(sqlite3* db, const char* sql, const std::function<void(const Cursor&)>& onRow);
void Exec(sqlite3* db, const char* sql);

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
// `syncToDisk` false leaves every write to the system's cache: it survives
// the process, not a power cut.
OpenedStore OpenStoreFile(const std::string& path, bool syncToDisk);

}  // namespace tr::storesql
