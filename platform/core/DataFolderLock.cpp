/*
 * Takes an exclusive lock on a file in the data folder during construction and keeps it until
 * destruction. A busy lock is polled until the deadline; after that the object exists without the
 * lock and carries a message, so callers must check whether it is held.
 */
#include "platform/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace tr {

namespace {

bool TryLock(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0; }

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, double waitSeconds) {
  const std::string path = (folder / kFolderLockName).string();
  // Close-on-exec keeps a program started from this one from inheriting the descriptor and holding
  // the lock on.
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    Log::Warn("data folder: no lock file at '" + path + "' (" + std::strerror(errno) + "); going on without one");
    held_ = true;
    return;
  }
  if (TryLock(fd_)) {
    held_ = true;
    return;
  }
  const std::string waiting = "the data folder '" + folder.string() + "' is in use by another copy of the game";
  std::cerr << "tether: " << waiting << "; waiting for it\n";
  Log::Warn(waiting + "; waiting for it");
  // The steady clock keeps the wait the same length when the system time is changed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (TryLock(fd_)) {
      held_ = true;
      return;
    }
  }
  problem_ = waiting + "; close it, or give this one another --data-dir";
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);  // closing the file lets go of the lock
}

}  // namespace tr
