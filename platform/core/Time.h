#pragma once
// Frame time, scaled and unscaled. Scaled time freezes at time scale 0:
// physics steps, delayed calls, timed waits and scaled tweens stand still.
#include <cstdint>

namespace tr {

class Time {
 public:
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kMaximumDeltaTime = 0.3333;

  // Read-outs for game code (the current engine's clock).
  static float deltaTime();           // 0.02 inside a physics step
  static float unscaledDeltaTime();
  static float time();                // scaled seconds since start
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
  static float timeSinceLevelLoad();
  static std::int64_t frameCount();

  // Clock mechanics, driven by the engine.
  void BeginFrame(double realDelta);
  int FixedStepsDue() const;  // how many physics steps this frame owes
  void BeginFixedStep();
  void EndFixedStep();
  void OnSceneLoaded() { levelLoadTime_ = scaledTime_; }
  void SetScale(float scale);  // negative, infinite or NaN: 0

  double scaledTime() const { return inFixedStep_ ? fixedTime_ : scaledTime_; }
  double frameScaledTime() const { return scaledTime_; }
  double realTime() const { return realTime_; }
  double scaledDelta() const { return inFixedStep_ ? kFixedDeltaTime : scaledDelta_; }
  double realDelta() const { return realDelta_; }
  double fixedTime() const { return fixedTime_; }
  float scale() const { return scale_; }
  std::int64_t frame() const { return frame_; }
  double levelLoadTime() const { return levelLoadTime_; }

  static Time* Current();
  static void SetCurrent(Time* time);

 private:
  double scaledTime_ = 0;
  double realTime_ = 0;
  double scaledDelta_ = 0;
  double realDelta_ = 0;
  double fixedTime_ = 0;
  double levelLoadTime_ = 0;
  float scale_ = 1;
  std::int64_t frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace tr
