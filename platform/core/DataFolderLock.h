#pragma once
// One running copy of the game per data folder. Two copies writing one store
// would each read a balance, add to it and write it back over the other's
// work; the lock makes the second copy wait for the first to finish, and give
// up with a clear message when it does not within the wait.
//
// The lock is an advisory lock on <folder>/tether.lock, held while this lives.
// The system drops it when the process ends, so a killed copy never leaves
// the folder locked.
#include <filesystem>
#include <string>

namespace tr {

class DataFolderLock {
 public:
  // How long a copy waits for another by default before it gives up.
  static constexpr double kDefaultWaitSeconds = 30;

  // Takes the lock, waiting up to `waitSeconds`; says on stderr and in the
  // log that it waits. A folder where no lock file can be made (read-only)
  // is taken without one: nothing there can be written anyway.
  DataFolderLock(const std::filesystem::path& folder, double waitSeconds = kDefaultWaitSeconds);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False when another copy held the folder for the whole wait.
  bool Held() const { return held_; }
  // Why it is not held, for the player.
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  std::string problem_;
};

}  // namespace tr
