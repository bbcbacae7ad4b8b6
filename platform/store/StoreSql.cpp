#include "platform/store/StoreSql.h"

#include <sqlite3.h>

namespace tr::storesql {

void CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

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

Cursor::~Cursor() {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

Cursor& Cursor::BindText(int index, std::string_view text) {
  // A null pointer would bind SQL NULL, and an empty key is still a key.
  // Static: the text outlives this use, so SQLite need not copy it.
  const char* data = text.empty() ? "" : text.data();
  Keep(sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8));
  return *this;
}

Cursor& Cursor::BindInt(int index, std::int64_t value) {
  Keep(sqlite3_bind_int64(stmt, index, value));
  return *this;
}

int Cursor::Step() { return bindResult == SQLITE_OK ? sqlite3_step(stmt) : bindResult; }

std::int64_t Cursor::Int(int column) const { return sqlite3_column_int64(stmt, column); }

std::string_view Cursor::Text(int column) const {
  // Text before bytes: that order gives the length of the text just fetched.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

void Cursor::Keep(int result) {
  if (bindResult == SQLITE_OK) bindResult = result;
}

void ForEachRow(sqlite3* db, const char* sql, const std::function<void(const Cursor&)>& onRow) {
  const Statement statement = Prepare(db, sql);
  Cursor cursor(statement);
  int result = SQLITE_OK;
  while ((result = cursor.Step()) == SQLITE_ROW) onRow(cursor);
  Check(db, result == SQLITE_DONE ? SQLITE_OK : result, sql);
}

void Exec(sqlite3* db, const char* sql) {
  ForEachRow(db, sql, [](const Cursor&) {});
}

}  // namespace tr::storesql
