#pragma once
// The garage page as the menu scene builds it (page, 3-D surroundings, sound
// player, event system), on a running engine with an in-memory store after
// the progress defaults of a fresh install. Open() shows the page the way the
// page handler's Open_Upgrade does.
#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

class Upgrade;

namespace garagetest {

inline constexpr double kFrame = 1.0 / 60;

class GarageRig : public ::testing::Test {
 protected:
  GarageRig();
  ~GarageRig() override;

  void Open();
  void Close();
  void Seconds(double seconds);
  // Next (or previous) and the whole dip and camera move after it.
  void StepNext();
  void StepPrevious();
  tr::Object* ShownCar() const;  // the only vehicle shown, null when none or several
  tr::Vec3 CameraPosition() const;

  tr::KeyValueStore store{":memory:"};
  tr::Engine engine;
  tr::Object* page = nullptr;
  tr::Object* environment = nullptr;
  Upgrade* garage = nullptr;
};

}  // namespace garagetest
