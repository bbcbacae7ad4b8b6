#pragma once
// A clip converted to what the mixer plays: 16-bit stereo frames at the
// device rate, kept for the whole time the device is open so the audio
// thread may read it without locks.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tr {

class AudioClip;

struct PcmClip {
  std::vector<std::int16_t> frames;  // interleaved left, right
  size_t FrameCount() const { return frames.size() / 2; }
};

// Linear resampling of the clip's mono samples; a clip without samples
// becomes silence of its stated length, so it still takes its time to play.
PcmClip ConvertClip(const AudioClip& clip, int deviceRate);

}  // namespace tr
