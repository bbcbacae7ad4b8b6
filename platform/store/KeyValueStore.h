#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tr {

// The player's persistent settings and progress: string keys holding either a
// 32-bit int or a string, saved to one file in the data folder.
//
// A set is on disk when it returns, so killing the game at any moment loses no
// finished set and never damages the file. A damaged file is never fatal and
// never silently lost: it is moved aside as "<path>.corrupt-YYYYMMDD-HHMMSS"
// (with "-N" added if that name is taken), a warning is logged and a fresh
// store takes its place. When no file can be written at all the store lives in
// memory for the session and an error is logged.
//
// Owned by the game thread: one store must not be used from two threads.
class KeyValueStore {
 public:
  using Value = std::variant<int, std::string>;
  // Called after every successful set, so a session trace can see each change.
  using Listener = std::function<void(std::string_view key, const Value& value)>;

  explicit KeyValueStore(const std::string& path);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool HasKey(std::string_view key) const;
  // A missing key, or one holding the other kind of value, reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Replaces whatever the key held, whatever its kind.
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);

  void SetListener(Listener listener);
  const std::string& Path() const;
  // Every key with its value, sorted by key.
  std::vector<std::pair<std::string, Value>> Entries() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace tr
