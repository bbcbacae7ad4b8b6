/*
 * Builds sounds by adding waves and filtered noise into one sample buffer. Note and Kick go
 * through Tone; Tone and Noise shape each sample with Level and mix it in through Add, so
 * overlapping sounds sum. Nothing is limited on the way: Take scales the finished mix to the
 * wanted peak and hands the buffer over, so it comes last.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tr {

// Note 69 is 440 Hz and twelve notes make an octave, so note 81 gives 880 Hz.
float MidiToHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// At least one sample is allocated, even for a zero length, which keeps the modulo in Add from
// dividing by zero.
Synth::Synth(float seconds, int sampleRate, bool looping)
    : samples_(static_cast<size_t>(std::max(1.0f, seconds * static_cast<float>(sampleRate))), 0.0f),
      rate_(sampleRate),
      looping_(looping) {}

void Synth::Add(std::int64_t index, float value) {
  auto size = static_cast<std::int64_t>(samples_.size());
  // The second modulo handles negative indexes: with 100 samples, -3 becomes 97 and 205 becomes 5.
  if (looping_) index = ((index % size) + size) % size;
  if (index < 0 || index >= size) return;  // past the end of a one-shot: dropped
  samples_[static_cast<size_t>(index)] += value;
}

float Synth::Shape(Wave wave, double phase) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * p));
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    // Rounded edges keep the square and saw from buzzing harshly.
    case Wave::Square: return static_cast<float>(std::tanh(4 * std::sin(2 * std::numbers::pi * p)) * 0.8);
    // Over the last fortieth of the cycle the wave is scaled down to 0 instead of jumping straight
    // from its top to -1.
    case Wave::Saw: return static_cast<float>((2 * p - 1) * std::min(1.0, (1 - p) * 40));
  }
  return 0;
}

// The three stages multiply. The release ends at the duration and does not extend it: with
// duration 0.16 and release 0.02, the factor at 0.15 s is one half.
float Synth::Level(const Envelope& envelope, float t, float duration) {
  float level = envelope.attack > 0 ? std::min(t / envelope.attack, 1.0f) : 1.0f;
  if (envelope.decay > 0) level *= std::exp(-t / envelope.decay);
  if (envelope.release > 0) level *= std::clamp((duration - t) / envelope.release, 0.0f, 1.0f);
  return level;
}

void Synth::Tone(float start, float duration, float from, float to, float amplitude, Wave wave, Envelope envelope) {
  auto first = static_cast<std::int64_t>(std::lround(start * static_cast<float>(rate_)));
  auto count = static_cast<std::int64_t>(duration * static_cast<float>(rate_));
  double phase = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate_);
    float hz = from + (to - from) * (t / duration);
    // Phase is summed sample by sample so a glide stays continuous; multiplying the current
    // frequency by t would bend the pitch too far.
    phase += hz / rate_;
    Add(first + i, amplitude * Level(envelope, t, duration) * Shape(wave, phase));
  }
}

void Synth::Note(float start, float duration, int midiNote, float amplitude, Wave wave, Envelope envelope) {
  float hz = MidiToHz(midiNote);
  Tone(start, duration, hz, hz, amplitude, wave, envelope);
}

void Synth::Noise(float start, float duration, float amplitude, float cutoff, Envelope envelope, bool highPass) {
  auto first = static_cast<std::int64_t>(std::lround(start * static_cast<float>(rate_)));
  auto count = static_cast<std::int64_t>(duration * static_cast<float>(rate_));
  float low = 0;
  float k = std::clamp(cutoff, 0.001f, 1.0f);
  for (std::int64_t i = 0; i < count; ++i) {
    // The state carries over between calls, so adding or reordering Noise calls changes the
    // samples of those that follow.
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    // The top 24 bits are scaled to the range from -1 up to just below 1.
    float white = static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    low += (white - low) * k;
    float t = static_cast<float>(i) / static_cast<float>(rate_);
    Add(first + i, amplitude * Level(envelope, t, duration) * (highPass ? white - low : low));
  }
}

void Synth::Kick(float start, float amplitude) {
  Tone(start, 0.16f, 130, 42, amplitude, Wave::Sine, {0.002f, 0.07f, 0.02f});
}

std::vector<float> Synth::Take(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // A silent buffer is left as it is, since the gain would divide by zero.
  if (loudest > 0) {
    float gain = peak / loudest;
    for (float& s : samples_) s *= gain;
  }
  return std::move(samples_);
}

}  // namespace tr
