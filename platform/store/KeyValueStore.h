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
// finished set and never damages the file. A change that reads and writes
// (a purchase, a coin credit) runs in `Update` as one transaction, so it lands
// whole or not at all, even with another process on the same file. A damaged
// file (one that fails its integrity check, or holds anything beyond the
// store's own table: a trigger, a view, another table) is never fatal and never
// silently lost: it is moved aside with its journals as
// "<path>.corrupt-YYYYMMDD-HHMMSS" (with "-N" added if that name is taken), a
// warning is logged and a fresh store takes its place. A file that can be read
// but not written (read-only file, folder or mount, a full disk) is copied
// into memory and shown as saved: the session plays on, and every write it
// makes is logged and counted in FailedWrites. With no readable file either,
// the store starts fresh in memory the same way.
//
// Owned by the game thread: one store must not be used from two threads.
class KeyValueStore {
 public:
  // How far a finished set survives. A store in a throw-away folder (a
  // scripted session's) is gone when the run ends, so it keeps only what a
  // killed process keeps and skips the disk syncs a power cut would need.
  enum class Durability { PowerCut, ThisRun };
  using Value = std::variant<int, std::string>;
  // Called after every successful set, so a session trace can see each change.
  using Listener = std::function<void(std::string_view key, const Value& value)>;

  explicit KeyValueStore(const std::string& path, Durability durability = Durability::PowerCut);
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

  // Runs `body` as one transaction: every set inside lands together when it
  // returns true, none when it returns false, throws or a write fails. The
  // listener hears of the sets once they have landed. False when nothing landed.
  bool Update(const std::function<bool()>& body);
  // Adds `amount` to the int under `key` in one transaction, staying at the
  // end of the 32-bit range rather than wrapping (logged); the new value.
  int AddInt(std::string_view key, int amount);

  // The file cannot be written this session: what it shows is a copy.
  bool ReadOnly() const;
  // Writes (sets or whole transactions) that did not reach the file.
  int FailedWrites() const;

  void SetListener(Listener listener);
  const std::string& Path() const;
  // Every key with its value, sorted by key.
  std::vector<std::pair<std::string, Value>> Entries() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace tr
