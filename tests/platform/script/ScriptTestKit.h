#pragma once
// Reflection targets and scenes for the scripted-session tests, and a fixture
// that runs a script text against them and keeps what it printed and traced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace tr {
class Button;
class Slider;
class Text;
}  // namespace tr

namespace scripttest {

enum class Mood { Calm = 0, Angry = 3 };

class ScriptLoner;

// A component with one field of every kind a script reads and writes.
class ScriptTarget : public tr::Component {
  TR_COMPONENT(ScriptTarget)

 public:
  static ScriptTarget* instance;
  static int counter;  // class-wide
  static std::string motto;

  int number = 0;
  float speed = 0;
  bool flag = false;
  std::string title;
  Mood mood = Mood::Calm;
  tr::Vec3 offset;
  tr::Color tint;
  std::vector<int> numbers;
  std::vector<tr::Object*> markers;
  int ticks = 0;  // frames run
  tr::Object* panel = nullptr;
  ScriptLoner* loner = nullptr;
  ScriptTarget* nothing = nullptr;
  tr::Button* button = nullptr;
  tr::Text* label = nullptr;
  tr::Slider* slider = nullptr;
  tr::Object* volume = nullptr;  // the slider's object
  int clicks = 0;
  std::vector<float> sliderChanges;
  int backDowns = 0;  // frames that saw the back key go down
  int backHeld = 0;   // frames that saw it held
  std::string touches;  // per frame with touches: "id:phase x,y dx,dy" of each, ';' between frames
  bool paused = false;
  int awakeNumber = -1;  // `number` as the created hook saw it

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override { paused = isPaused; }
  void Bump() { ++number; }
  void Add(int amount) { number += amount; }
  void Scale(float factor) { speed *= factor; }
  void Rename(std::string text) { title = std::move(text); }
  void Beep(int clip);  // emits a "sound" event
  void Roll();  // emits a "roll" event with a number from the shared random source
  static void AddToCounter(int amount) { counter += amount; }
  static void Freeze();  // time scale 0
};

// No class-wide live reference: scripts find it as the only live component.
class ScriptLoner : public tr::Component {
  TR_COMPONENT(ScriptLoner)

 public:
  int level = 0;
  std::string name = "registered";  // a field that shadows the built-in property
  ScriptTarget* back = nullptr;
};

// Scenes: "Lab" (index 0): the target, one loner, a canvas with an event
// system, a button, a label and a slider; "Crowd": two loners and no target.
void AddLabScenes(tr::SceneManager& scenes);
void ResetStatics();

class ScriptFixture : public ::testing::Test {
 protected:
  ScriptFixture();
  ~ScriptFixture() override;

  // Runs a script (its lines joined with newlines); returns the exit code.
  int Run(const std::string& text, std::uint64_t seed = 0);
  // The trace lines of the last run, as JSON.
  std::vector<std::string> TraceLines(std::string_view kind = {}) const;

  tr::KeyValueStore store{":memory:"};
  tr::Engine engine;
  std::string errors;  // what the run printed to stderr
  int exitCode = -1;
};

}  // namespace scripttest

TR_ENUM(scripttest::Mood, {"Calm", 0}, {"Angry", 3})
