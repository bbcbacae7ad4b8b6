/*
 * Builds the small world the script tests run against and drives one script through it.
 * Registration exposes the members of two components to scripts by name, and the scene builders
 * create those components and wire widgets to them, so that a script's input shows up in fields
 * such as clicks. The fixture adds the scenes to its engine, and each Run creates a session on
 * that engine, keeping the exit code and the text printed to stderr. The class-wide fields and the
 * trace outlive a single test, so the fixture resets them before its scripts run.
 */
#include "tests/platform/script/ScriptTestKit.h"

#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Value.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptSession.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace scripttest {

ScriptTarget* ScriptTarget::instance = nullptr;
int ScriptTarget::counter = 0;
std::string ScriptTarget::motto = "steady";

// The latest target to wake becomes the one that scripts reach by class name. awakeNumber keeps
// `number` as it was at this moment, which tells a value set before creation was finished from one
// set later.
void ScriptTarget::Awake() {
  instance = this;
  awakeNumber = number;
}

// Turns input into fields a script can check. A back key held for three frames adds 1 to backDowns
// but 3 to backHeld.
void ScriptTarget::Update() {
  ++ticks;
  if (tr::Input::GetKeyDown(tr::Key::Back)) ++backDowns;
  if (tr::Input::GetKey(tr::Key::Back)) ++backHeld;
  // Indexed by the numeric value of the touch phase, so the order must match that enumeration.
  static constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "cancelled"};
  for (const tr::Touch& t : tr::Input::touches()) {
    touches += std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)] + " " +
               tr::FormatNumber(t.position.x) + "," + tr::FormatNumber(t.position.y) + " " +
               tr::FormatNumber(t.deltaPosition.x) + "," + tr::FormatNumber(t.deltaPosition.y) + " ";
  }
  // Written only for frames with touches, so idle frames leave no mark and the number of
  // semicolons is the number of frames that saw a touch.
  if (tr::Input::touchCount() > 0) touches += ";";
}

// Draws from the shared source, so the traced number depends on the seed and on every draw made
// before it.
void ScriptTarget::Roll() { tr::Trace::Shared().Emit("roll", {tr::Random::Shared().Range(0, 1000000)}); }

void ScriptTarget::Freeze() { tr::Time::SetTimeScale(0); }

void ScriptTarget::OnDestroy() {
  // Clears the reference only if it is still this object. When a new target wakes before the old
  // one is destroyed, the new one must stay reachable.
  if (instance == this) instance = nullptr;
}

void ScriptTarget::Beep(int clip) { tr::Trace::Shared().Emit("sound", {clip}); }

// The strings are the names scripts use, and only what is listed here can be reached by them.
// sliderChanges is left out, so it is visible to C++ tests alone.
TR_REGISTER(ScriptTarget, tr::Component) {
  r.Instance(&ScriptTarget::instance);
  // Registered as class-wide, which is why `scene-set ScriptTarget.counter 3` is refused: that
  // command wants a field each component has for itself.
  r.StaticField("counter", &ScriptTarget::counter);
  r.StaticField("motto", &ScriptTarget::motto);
  r.Field("number", &ScriptTarget::number);
  r.Field("speed", &ScriptTarget::speed);
  r.Field("flag", &ScriptTarget::flag);
  r.Field("title", &ScriptTarget::title);
  r.Field("mood", &ScriptTarget::mood);
  r.Field("offset", &ScriptTarget::offset);
  r.Field("tint", &ScriptTarget::tint);
  r.Field("numbers", &ScriptTarget::numbers);
  r.Field("markers", &ScriptTarget::markers);
  r.Field("ticks", &ScriptTarget::ticks);
  r.Field("panel", &ScriptTarget::panel);
  r.Field("loner", &ScriptTarget::loner);
  r.Field("nothing", &ScriptTarget::nothing);
  r.Field("button", &ScriptTarget::button);
  r.Field("label", &ScriptTarget::label);
  r.Field("slider", &ScriptTarget::slider);
  r.Field("volume", &ScriptTarget::volume);
  r.Field("clicks", &ScriptTarget::clicks);
  r.Field("backDowns", &ScriptTarget::backDowns);
  r.Field("touches", &ScriptTarget::touches);
  r.Field("backHeld", &ScriptTarget::backHeld);
  r.Field("paused", &ScriptTarget::paused);
  r.Field("awakeNumber", &ScriptTarget::awakeNumber);
  r.Op("Roll", &ScriptTarget::Roll);
  r.StaticOp("Freeze", &ScriptTarget::Freeze);
  r.Op("Bump", &ScriptTarget::Bump);
  r.Op("Add", &ScriptTarget::Add);
  r.Op("Scale", &ScriptTarget::Scale);
  r.Op("Rename", &ScriptTarget::Rename);
  r.Op("Beep", &ScriptTarget::Beep);
  r.StaticOp("AddToCounter", &ScriptTarget::AddToCounter);
}

TR_REGISTER(ScriptLoner, tr::Component) {
  r.Field("level", &ScriptLoner::level);
  r.Field("name", &ScriptLoner::name);
  r.Field("back", &ScriptLoner::back);
}

namespace {

tr::Object* Widget(tr::World& world, const std::string& name, tr::Object* canvas, tr::Vec2 at) {
  tr::Object* object = world.CreateObject(name, canvas);
  auto* rect = object->AddComponent<tr::RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = {200, 60};
  object->AddComponent<tr::Image>();
  return object;
}

void AddWidgets(tr::World& world, ScriptTarget& target) {
  tr::Object* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<tr::Canvas>();
  world.CreateObject("EventSystem")->AddComponent<tr::EventSystem>();
  tr::Object* play = Widget(world, "PlayButton", canvas, {0, 100});
  target.button = play->AddComponent<tr::Button>();
  // The listener holds the target by reference, so the target must live as long as the button can
  // be clicked. Both are created in the same world.
  target.button->onClick.AddListener([&target] { ++target.clicks; });
  tr::Object* label = world.CreateObject("Label", play);
  target.label = label->AddComponent<tr::Text>();
  target.label->text = "Level 12";
  // Both widgets are 60 high and placed 200 apart, so they do not overlap and a touch on one
  // cannot land on the other.
  tr::Object* volume = Widget(world, "Volume", canvas, {0, -100});
  target.volume = volume;
  target.slider = volume->AddComponent<tr::Slider>();
  target.slider->onValueChanged.AddListener([&target](float v) { target.sliderChanges.push_back(v); });
}

void BuildLab(tr::World& world) {
  tr::Object* holder = world.CreateObject("Target");
  auto* target = holder->AddComponent<ScriptTarget>();
  target->panel = world.CreateObject("Panel", holder);
  // Three different numbers, so a mix-up of x, y and z would show.
  target->panel->transform.SetLocalPosition({1, 2, 3});
  target->numbers = {10, 20, 30};
  target->markers = {world.CreateObject("MarkerA"), world.CreateObject("MarkerB")};
  target->tint = tr::Color{0.25f, 0.5f, 0.75f, 1};
  tr::Object* lonerObject = world.CreateObject("Loner");
  lonerObject->tag = "Lonely";
  target->loner = lonerObject->AddComponent<ScriptLoner>();
  // Closes a loop between the two components, which lets a path such as
  // ScriptTarget.loner.back.offset.x pass through two references and end at the target again.
  target->loner->back = target;
  tr::Object* hidden = world.CreateObject("Hidden", holder);
  hidden->SetActive(false);
  AddWidgets(world, *target);
}

// With two loners there is no single live one to pick, and with no target the class-wide reference
// stays unset.
void BuildCrowd(tr::World& world) {
  world.CreateObject("LonerOne")->AddComponent<ScriptLoner>();
  world.CreateObject("LonerTwo")->AddComponent<ScriptLoner>();
}

}  // namespace

// The order of adding is the order of the build list, and a plain `start` in the tests relies on
// Lab coming first.
void AddLabScenes(tr::SceneManager& scenes) {
  scenes.AddScene("Lab", &BuildLab);
  scenes.AddScene("Crowd", &BuildCrowd);
}

// Must repeat the initial values given at the top of the file, or a test would start differently
// depending on whether another ran before it.
void ResetStatics() {
  ScriptTarget::instance = nullptr;
  ScriptTarget::counter = 0;
  ScriptTarget::motto = "steady";
}

// The trace is shared by the whole process, so events of an earlier test are dropped here. The
// store is declared before the engine and therefore destroyed after it, which keeps the pointer
// given to SetStore valid for the engine's whole life.
ScriptFixture::ScriptFixture() {
  ResetStatics();
  tr::Trace::Shared().Clear();
  engine.SetStore(&store);
  AddLabScenes(engine.scenes());
}

// This body runs before the engine member is destroyed, so the reference is cleared while the last
// scene's objects still exist.
ScriptFixture::~ScriptFixture() { ResetStatics(); }

int ScriptFixture::Run(const std::string& text, std::uint64_t seed) {
  ::testing::internal::CaptureStderr();
  {
    // A new session for each call, on the same engine and store, so a test that calls Run twice
    // keeps those between its scripts. The inner block destroys the session before the capture
    // ends, so anything printed while it shuts down is still part of `errors`.
    tr::ScriptSession session(engine, seed);
    exitCode = session.Run(text, "lab.tscript");
  }
  errors = ::testing::internal::GetCapturedStderr();
  return exitCode;
}

std::vector<std::string> ScriptFixture::TraceLines(std::string_view kind) const {
  std::vector<std::string> lines;
  for (const tr::TraceEvent& event : tr::Trace::Shared().Events()) {
    // An empty kind, the default, keeps all events.
    if (kind.empty() || event.kind == kind) lines.push_back(tr::Trace::ToJson(event));
  }
  return lines;
}

}  // namespace scripttest
