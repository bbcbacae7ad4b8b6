#pragma once
// The audio backend on SDL2_mixer: music on a reserved looping channel,
// one-shots on a pool of channels, and a reserved channel per open source,
// whose samples are resampled on the fly so engine pitch can follow speed.
// Without an audio device the game runs silent after one log line.
#include <memory>
#include <string>

#include "platform/audio/Audio.h"

namespace tr {

// The mixer backend, or the silent one (said once in the log, and in
// `whySilent` when given) when no device opens.
std::unique_ptr<AudioBackend> OpenSdlAudio(std::string* whySilent = nullptr);

}  // namespace tr
