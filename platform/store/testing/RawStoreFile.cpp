/*
 * Runs raw SQL on a store file over its own short-lived connection and returns SQLite's error
 * text, empty on success.
 */
#include "platform/store/testing/RawStoreFile.h"

#include <sqlite3.h>

namespace tr::storetest {

std::string ExecuteOnStoreFile(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    std::string error = db ? sqlite3_errmsg(db) : "cannot open";
    // A failed open usually still leaves a handle to free; its message is copied first because
    // closing invalidates it.
    sqlite3_close(db);
    return error;
  }
  std::string error;
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) error = sqlite3_errmsg(db);
  sqlite3_close(db);
  return error;
}

}  // namespace tr::storetest
