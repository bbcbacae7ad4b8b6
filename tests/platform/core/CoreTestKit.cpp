#include "tests/platform/core/CoreTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Object.h"

namespace tr::coretest {

size_t Journal::Count(std::string_view line) const {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

std::vector<std::string> Journal::Only(std::initializer_list<std::string_view> hooks) const {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    // The hook is what follows the first colon, so "A:Ping" gives "Ping" and a label containing a
    // colon would never match. Without a colon, npos + 1 wraps to 0 and the whole line is
    // compared.
    std::string_view hook = std::string_view(line).substr(line.find(':') + 1);
    if (std::find(hooks.begin(), hooks.end(), hook) != hooks.end()) out.push_back(line);
  }
  return out;
}

// Gives the first match, or -1. When comparing positions, check for -1 too, since it sorts before
// every real line.
int Journal::IndexOf(std::string_view line) const {
  auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

std::string Probe::Label() const { return label.empty() ? gameObject().name : label; }

void Probe::Note(std::string_view hook) {
  TheJournal().Add(Label() + ":" + std::string(hook));
  // Runs after the line is added, so whatever the reaction causes is journalled behind it.
  if (react) react(*this, hook);
}

Routine Probe::Blink() {
  Note("Blink");
  co_await NextFrame{};
  Note("Blinked");
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares what the rotations do to three axes, because q and -q are the same rotation with
// different components.
void ExpectSameRotation(Quat actual, Quat expected) {
  for (Vec3 axis : {Vec3::Right(), Vec3::Up(), Vec3::Forward()}) ExpectNear(actual * axis, expected * axis);
}

// Moves nothing; it records the step length and the step's place among the hooks.
void JournalPhysics::Step(float dt) {
  steps.push_back(dt);
  TheJournal().Add("physics:Step");
}

TR_REGISTER(Probe, Component) {
  r.Op("Ping", &Probe::Ping);
  r.Op("Pong", &Probe::Pong);
  r.Op("Count", &Probe::Count);
  r.Op("Scale", &Probe::Scale);
  r.Op("Say", &Probe::Say);
  r.Op("Blink", &Probe::Blink);
}

}  // namespace tr::coretest
