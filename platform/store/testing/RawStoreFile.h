#pragma once
// Test support only (built into the test executables, never into the game):
// runs fixed SQL text on a store file, so tests can fabricate store files of
// the wrong shape that the store must recover from.
#include <string>

namespace tr::storetest {

// Returns an empty string on success, else SQLite's error message.
std::string ExecuteOnStoreFile(const std::string& path, const char* sql);

}  // namespace tr::storetest
