/*
 * Guards which names may be written into the data folder and replaces a file in one step. The new
 * text goes to a neighbouring file first, so the target changes only at the final rename.
 */
#include "platform/core/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tr {

bool IsWritableDataFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // The cast keeps bytes of 0x80 and above, as in UTF-8 names, from turning negative and
    // counting as control characters.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  std::string_view store = kStoreFileName;
  if (name.substr(0, store.size()) == store) return false;  // the store and its -wal, -shm, -journal
  return name != kLogFileName && name != kFolderLockName && name != kAnalyticsFileName && name != kSettingsFileName;
}

namespace {

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool WriteFileDurably(const std::filesystem::path& path, std::string_view text, std::string& error) {
  std::filesystem::path temporary = path;
  temporary += ".partial";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  // The sync must come before the rename, or a crash could leave the new name on incomplete data.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  error = "cannot write " + path.string() + ": " + std::strerror(ok ? errno : savedErrno);
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace tr
