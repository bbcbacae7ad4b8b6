#pragma once
// Fades, freezes or lets pointers pass through a whole branch of widgets at
// once. Groups multiply down the tree: a widget's drawn opacity is its own
// times the alpha of every enabled group on it and its ancestors; one enabled
// group that is not interactable (or does not block raycasts) on the way up is
// enough to switch that off for the branch.
#include "platform/core/Component.h"
#include "platform/core/Fadable.h"
#include "platform/core/Register.h"
#include "platform/ui/CheckedNumber.h"

namespace tr {

class CanvasGroup : public Component, public Fadable {
  TR_COMPONENT(CanvasGroup)

 public:
  bool interactable = true;
  bool blocksRaycasts = true;

  float alpha() const { return alpha_; }
  void SetAlpha(float value) { alpha_ = Clamp01(CheckedNumber(value, 0, "canvas group alpha")); }
  float Opacity() const override { return alpha_; }
  void SetOpacity(float value) override { SetAlpha(value); }

  // The product of the group alphas on the object and its ancestors.
  static float GroupAlpha(const Object& object);
  // What the renderer draws: the object's own Graphic opacity (1 without one) times GroupAlpha.
  static float EffectiveOpacity(const Object& object);
  static bool AllowsInteraction(const Object& object);
  static bool AllowsRaycasts(const Object& object);

 private:
  float alpha_ = 1;
};

}  // namespace tr
