#pragma once
// The files the game keeps in its data folder, and how a downloaded copy is
// written there without ever leaving a half-written file in its place.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/DataFolder.h"

namespace tr {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";
inline constexpr const char* kSettingsFileName = "settings.ini";

// Whether `name` may name a file the game writes into the data folder from
// outside input: a plain file name (no separator, not "." or "..", not
// empty, no control character) that is none of the folder's own files
// (the store and its journals, the log, the folder lock, the analytics
// file, the settings).
bool IsWritableDataFileName(std::string_view name);

// Writes `text` to a temporary file beside `path`, syncs it to disk, then
// renames it into place. False with the reason in `error`; the earlier file
// at `path`, if any, is then untouched.
bool WriteFileDurably(const std::filesystem::path& path, std::string_view text, std::string& error);

}  // namespace tr
