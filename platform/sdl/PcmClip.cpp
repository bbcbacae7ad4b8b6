/*
 * Steps through a clip's mono samples at the ratio of the two rates, blends neighbouring samples
 * and writes each result to both sides of a stereo frame.
 */
#include "platform/sdl/PcmClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Asset.h"

namespace tr {

PcmClip ConvertClip(const AudioClip& clip, int deviceRate) {
  PcmClip pcm;
  int sourceRate = clip.sampleRate > 0 ? clip.sampleRate : deviceRate;
  double seconds = clip.samples.empty() ? std::max(clip.lengthSeconds, 0.01f)
                                        : static_cast<double>(clip.samples.size()) / sourceRate;
  auto frames = static_cast<size_t>(std::max(1.0, std::round(seconds * deviceRate)));
  pcm.frames.assign(frames * 2, 0);
  if (clip.samples.empty()) return pcm;
  double step = static_cast<double>(sourceRate) / deviceRate;
  size_t last = clip.samples.size() - 1;
  for (size_t i = 0; i < frames; ++i) {
    double at = static_cast<double>(i) * step;
    // A 22050 Hz clip at 44100 has a step of 0.5, so frame 3 reads at 1.5, halfway between samples
    // 1 and 2. Past the end the last sample is held.
    auto index = std::min(static_cast<size_t>(at), last);
    auto frac = static_cast<float>(at - static_cast<double>(index));
    float a = clip.samples[index], b = clip.samples[std::min(index + 1, last)];
    float v = std::clamp(a + (b - a) * frac, -1.0f, 1.0f);
    auto sample = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    pcm.frames[i * 2] = sample;
    pcm.frames[i * 2 + 1] = sample;
  }
  return pcm;
}

}  // namespace tr
