/*
 * Keeps the notification schedule as a JSON document with one "pending" array, converting each
 * entry to an object and back. Saving builds the whole text first and then replaces the file and
 * syncs its folder; loading parses everything or starts empty. The two converters must agree on
 * member names and types, because reading requires every member that writing produces.
 */
#include "platform/services/NotificationFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/DataFiles.h"
#include "platform/core/Log.h"

namespace tr {

namespace {

using Json = nlohmann::json;

// A member added here must also be read in FromJson, and once it is required there, files saved
// without it no longer load.
Json ToJson(const ScheduledEntry& entry) {
  const NotificationRequest& r = entry.request;
  const Color& c = r.smallIconColor;
  return Json{{"id", r.id},
              {"title", r.title},
              {"text", r.text},
              {"delay", r.delaySeconds},
              {"due", entry.dueUtcTicks},
              {"smallIcon", r.smallIcon},
              {"color", {c.r, c.g, c.b, c.a}},
              {"largeIcon", r.largeIcon},
              {"ticker", r.ticker},
              {"sound", r.sound},
              {"vibration", r.vibration},
              {"light", r.light}};
}

// Throws nlohmann's exceptions for a missing or mistyped member.
ScheduledEntry FromJson(const Json& json) {
  ScheduledEntry entry;
  NotificationRequest& r = entry.request;
  r.id = json.at("id").get<int>();
  r.title = json.at("title").get<std::string>();
  r.text = json.at("text").get<std::string>();
  r.delaySeconds = json.at("delay").get<double>();
  entry.dueUtcTicks = json.at("due").get<std::int64_t>();
  r.smallIcon = json.at("smallIcon").get<std::string>();
  const Json& color = json.at("color");
  // The colour is an array in the order red, green, blue, alpha; fewer than four numbers make at()
  // throw.
  r.smallIconColor = {color.at(0).get<float>(), color.at(1).get<float>(), color.at(2).get<float>(),
                      color.at(3).get<float>()};
  r.largeIcon = json.at("largeIcon").get<std::string>();
  r.ticker = json.at("ticker").get<std::string>();
  r.sound = json.at("sound").get<bool>();
  r.vibration = json.at("vibration").get<bool>();
  r.light = json.at("light").get<bool>();
  return entry;
}

bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// The rename itself is durable only once the folder is synced too.
bool ReplaceDurably(const std::filesystem::path& path, const std::string& text, std::string& error) {
  if (!WriteFileDurably(path, text, error)) return false;
  std::filesystem::path folder = path.parent_path();
  // A bare file name has an empty parent path, which stands for the current folder, so "." is
  // synced instead.
  if (SyncFolder(folder.empty() ? std::filesystem::path(".") : folder)) return true;
  error = "the folder of " + path.string() + " could not be synced: " + std::strerror(errno);
  return false;
}

void MoveAside(const std::filesystem::path& path, const std::string& why) {
  std::filesystem::path aside = path;
  // Appends to the full name and keeps the extension: "a.json" becomes "a.json.unreadable".
  aside += ".unreadable";
  std::error_code failed;
  // The error_code overload reports a failed rename without throwing, so loading still goes on
  // with an empty schedule.
  std::filesystem::rename(path, aside, failed);
  Log::Warn("notification schedule " + path.string() + " cannot be read (" + why + "); " +
            (failed ? "it stays where it is" : "kept as " + aside.string()) + " and the schedule starts empty");
}

}  // namespace

std::vector<ScheduledEntry> NotificationFile::Load() const {
  std::ifstream file(path_, std::ios::binary);
  // A file that does not open, as on a first run, gives an empty schedule with no log line.
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  file.close();
  std::vector<ScheduledEntry> entries;
  try {
    Json json = Json::parse(text.str());
    // One bad entry rejects the whole file: the exception leaves the loop, and entries already
    // read are dropped.
    for (const Json& item : json.at("pending")) entries.push_back(FromJson(item));
  } catch (const Json::exception& error) {
    MoveAside(path_, error.what());
    return {};
  }
  return entries;
}

bool NotificationFile::Save(const std::vector<ScheduledEntry>& entries) const {
  // Starting from an explicit array makes an empty schedule save as [] and not as null.
  Json pending = Json::array();
  for (const ScheduledEntry& entry : entries) pending.push_back(ToJson(entry));
  std::string error;
  if (ReplaceDurably(path_, Json{{"pending", pending}}.dump(1) + "\n", error)) return true;
  Log::Error("notification schedule " + path_.string() + " could not be saved: " + error);
  return false;
}

}  // namespace tr
