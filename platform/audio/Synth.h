#pragma once
// A small synthesiser for the game's own sounds: tones, sweeps, noise and
// drums written into a buffer. A looping buffer wraps what runs past its end
// round to the start, so music loops without a seam. Everything is
// deterministic: the same calls give the same samples.
#include <cstdint>
#include <vector>

namespace tr {

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0;        // exponential fall time constant in seconds; 0 holds the level
  float release = 0.02f;  // fade over the last seconds of the note
};

class Synth {
 public:
  Synth(float seconds, int sampleRate, bool looping);

  // A note gliding from `from` to `to` Hz over its duration.
  void Tone(float start, float duration, float from, float to, float amplitude, Wave wave, Envelope envelope);
  void Note(float start, float duration, int midiNote, float amplitude, Wave wave, Envelope envelope);
  // Noise through a one-pole low-pass (cutoff 0..1 of the band); highPass keeps what the filter removes.
  void Noise(float start, float duration, float amplitude, float cutoff, Envelope envelope, bool highPass = false);
  void Kick(float start, float amplitude);

  // The samples scaled so the loudest is at `peak`.
  std::vector<float> Take(float peak);
  int sampleRate() const { return rate_; }

 private:
  void Add(std::int64_t index, float value);
  static float Shape(Wave wave, double phase);
  static float Level(const Envelope& envelope, float t, float duration);

  std::vector<float> samples_;
  int rate_;
  bool looping_;
  std::uint32_t noiseState_ = 0x2545F491u;
};

float MidiToHz(int note);

}  // namespace tr
