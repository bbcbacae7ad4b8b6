// The driving sounds: tyres, wind, impacts and the chain. Loops are whole
// seconds of whole-number frequencies, so they repeat without a seam.
#include "content/DrivingSounds.h"

#include "platform/audio/Synth.h"

namespace tr {

std::vector<float> TyreSqueal(int rate) {
  Synth s(1.0f, rate, true);
  // A rubbery whine that wavers, over a hiss.
  for (int i = 0; i < 4; ++i) {
    float base = 900.0f + static_cast<float>(i) * 37;
    s.Tone(static_cast<float>(i) * 0.25f, 0.5f, base, base + 140, 0.22f, Wave::Triangle, {0.08f, 0, 0.08f});
  }
  s.Noise(0, 1.0f, 0.35f, 0.35f, {0, 0, 0}, true);
  return s.Take(0.6f);
}

std::vector<float> Wind(int rate) {
  Synth s(2.0f, rate, true);
  s.Noise(0, 2.0f, 0.8f, 0.04f, {0, 0, 0});
  s.Noise(0, 2.0f, 0.2f, 0.12f, {0, 0, 0});
  return s.Take(0.6f);
}

std::vector<float> Impact(int rate) {
  Synth s(0.45f, rate, false);
  s.Tone(0, 0.3f, 120, 40, 1.0f, Wave::Sine, {0.001f, 0.08f, 0.05f});
  s.Noise(0, 0.2f, 0.7f, 0.2f, {0.001f, 0.05f, 0.05f});
  s.Noise(0, 0.05f, 0.4f, 0.7f, {0.0005f, 0.01f, 0.02f}, true);
  return s.Take(0.9f);
}

std::vector<float> ChainClank(int rate) {
  Synth s(0.35f, rate, false);
  // Steel on steel: two bright partials that do not share a root, and a tick.
  const float hits[] = {0, 0.06f, 0.13f};
  for (float t : hits) {
    s.Tone(t, 0.2f, 2350, 2300, 0.25f, Wave::Sine, {0.0005f, 0.04f, 0.03f});
    s.Tone(t, 0.2f, 3710, 3690, 0.15f, Wave::Sine, {0.0005f, 0.03f, 0.03f});
    s.Noise(t, 0.015f, 0.4f, 0.8f, {0.0003f, 0.004f, 0.005f}, true);
  }
  return s.Take(0.6f);
}

std::vector<float> ChainSnap(int rate) {
  Synth s(1.0f, rate, false);
  s.Noise(0, 0.04f, 1.0f, 0.9f, {0.0002f, 0.008f, 0.01f}, true);
  s.Tone(0, 0.9f, 1850, 1700, 0.4f, Wave::Sine, {0.0005f, 0.25f, 0.2f});
  s.Tone(0, 0.9f, 2960, 2900, 0.25f, Wave::Sine, {0.0005f, 0.18f, 0.2f});
  s.Tone(0.01f, 0.3f, 300, 90, 0.5f, Wave::Saw, {0.001f, 0.05f, 0.05f});
  return s.Take(0.9f);
}

}  // namespace tr
