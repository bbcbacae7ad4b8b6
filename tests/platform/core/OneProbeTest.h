#pragma once
// The fixture of the routine and delayed-call tests: a running engine with a
// single probe on the object "p", whose first frame (Awake, Start) has run,
// so each test starts from an object that is already live.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/platform/core/CoreTestKit.h"

namespace tr::coretest {

class OneProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheJournal().Clear();
    probe = engine.world().CreateObject("p")->AddComponent<Probe>();
    engine.Frame(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }

  Engine engine;
  Probe* probe = nullptr;
};

}  // namespace tr::coretest
