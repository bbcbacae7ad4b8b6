#pragma once
// Easing curves by the standard equations, shared by tweens and anything else
// that shapes a 0..1 progress (t in 0..1; out-of-range t is clamped first).
// Every curve starts at 0 and ends at 1; back, elastic and spring overshoot
// in between.
namespace tr {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Spring,
};

// An unknown curve (a bad number from data) evaluates as linear.
float Evaluate(Ease ease, float t);

// False for numbers outside the enumeration, so callers can log bad data once.
bool IsKnownEase(Ease ease);

}  // namespace tr
