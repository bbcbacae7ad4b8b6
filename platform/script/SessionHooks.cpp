#include "platform/script/SessionHooks.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/core/Trace.h"
#include "platform/services/Services.h"

namespace tr {

bool ReadScriptFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  return true;
}

bool OpenTraceSink(const std::optional<std::string>& path, std::ofstream& file, std::ostream*& sink) {
  sink = nullptr;
  if (!path) return true;
  if (*path == "-") {
    sink = &std::cout;
    return true;
  }
  file.open(*path, std::ios::binary | std::ios::trunc);
  if (!file) {
    std::cerr << *path << ": cannot write the trace there\n";
    return false;
  }
  sink = &file;
  return true;
}

SessionHooks::SessionHooks(Services& services, AudioBackend& audio, std::ostream* traceSink) {
  Services::SetCurrent(&services);
  Audio::SetBackend(&audio);
  AudioListener::Reset();
  Trace::Shared().Clear();
  Trace::Shared().sink = traceSink;
}

SessionHooks::~SessionHooks() {
  Trace::Shared().sink = nullptr;
  Audio::SetBackend(nullptr);
  Services::SetCurrent(nullptr);
}

}  // namespace tr
