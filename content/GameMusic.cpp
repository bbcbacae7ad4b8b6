// The two music loops: a calm one for the menus and a driving one for levels.
// Each is eight bars of a four-chord progression; notes that ring past the
// end wrap round to the start, so the loop is seamless.
#include <array>

#include "content/GameSounds.h"
#include "platform/audio/Synth.h"

namespace tr {

namespace {

using Chord = std::array<int, 3>;

struct Song {
  float bpm;
  std::array<Chord, 4> chords;
};

// Seconds per beat: 96 bpm gives 0.625, 128 bpm gives 0.46875. Four of these make a bar throughout
// the file.
float Beat(const Song& song) { return 60.0f / song.bpm; }

// Holds each chord 0.3 seconds past its bar so that it overlaps the next one. In the last bar that
// overhang crosses the end of the buffer and needs the synth's looping mode.
void Pad(Synth& s, const Song& song, int bar, float amplitude) {
  float barLength = Beat(song) * 4;
  for (int note : song.chords[static_cast<size_t>(bar % 4)]) {
    s.Note(bar * barLength, barLength + 0.3f, note, amplitude, Wave::Triangle, {0.25f, 0, 0.35f});
  }
}

void Arpeggio(Synth& s, const Song& song, int bar, int perBeat, float amplitude, Wave wave) {
  const Chord& chord = song.chords[static_cast<size_t>(bar % 4)];
  float step = Beat(song) / static_cast<float>(perBeat);
  for (int i = 0; i < 4 * perBeat; ++i) {
    // Climbs the chord over two octaves in a six-note figure: 60, 64, 67 becomes 72, 76, 79, 84,
    // 88, 91. The count restarts with each bar, so at two notes per beat the second pass stops
    // after two notes.
    int note = chord[static_cast<size_t>(i % 3)] + 12 + (i % 6 >= 3 ? 12 : 0);
    s.Note(bar * Beat(song) * 4 + static_cast<float>(i) * step, step * 1.8f, note, amplitude, wave, {0.004f, step * 0.8f, 0.03f});
  }
}

void Bass(Synth& s, const Song& song, int bar, int perBeat, float amplitude, Wave wave) {
  int root = song.chords[static_cast<size_t>(bar % 4)][0] - 24;
  float step = Beat(song) / static_cast<float>(perBeat);
  for (int i = 0; i < 4 * perBeat; ++i) {
    // Every fourth note jumps seven semitones above the root: a chord on 60 plays 36, 36, 36, 43.
    s.Note(bar * Beat(song) * 4 + static_cast<float>(i) * step, step * 0.9f, root + (i % 4 == 3 ? 7 : 0), amplitude,
           wave, {0.005f, step * 1.5f, 0.03f});
  }
}

void Drums(Synth& s, const Song& song, int bar) {
  float beat = Beat(song);
  for (int i = 0; i < 4; ++i) {
    float at = (bar * 4 + i) * beat;
    s.Kick(at, 0.55f);
    s.Noise(at + beat * 0.5f, 0.05f, 0.12f, 0.3f, {0.001f, 0.015f, 0.02f}, true);
    // The second and fourth beats add a noise burst and a short low tone on top of the kick.
    if (i % 2 == 1) {
      s.Noise(at, 0.14f, 0.3f, 0.55f, {0.001f, 0.05f, 0.04f});
      s.Tone(at, 0.08f, 200, 170, 0.15f, Wave::Sine, {0.001f, 0.03f, 0.02f});
    }
  }
}

}  // namespace

std::vector<float> MenuMusic(int sampleRate) {
  const Song song{96, {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}}};
  // 32 beats are the eight bars written below, 20 seconds at 96 bpm. The length and the bar count
  // must change together, or the loop gains a gap or overlaps itself.
  Synth s(Beat(song) * 32, sampleRate, true);
  for (int bar = 0; bar < 8; ++bar) {
    Pad(s, song, bar, 0.11f);
    Bass(s, song, bar, 1, 0.28f, Wave::Sine);
    if (bar >= 2) Arpeggio(s, song, bar, 2, 0.08f, Wave::Sine);
  }
  return s.Take(0.5f);
}

std::vector<float> LevelMusic(int sampleRate) {
  const Song song{128, {{{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}}};
  Synth s(Beat(song) * 32, sampleRate, true);
  for (int bar = 0; bar < 8; ++bar) {
    Pad(s, song, bar, 0.06f);
    Bass(s, song, bar, 2, 0.22f, Wave::Square);
    Drums(s, song, bar);
    // The arpeggio joins for the second pass through the chords, and drops out again when the loop
    // restarts.
    if (bar >= 4) Arpeggio(s, song, bar, 4, 0.05f, Wave::Square);
  }
  return s.Take(0.5f);
}

}  // namespace tr
