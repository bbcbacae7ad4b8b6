/*
 * Answers opacity, interaction and raycast questions by walking from an object up through its
 * ancestors at the time of the call. Nothing is cached, so a changed group or parent shows in the
 * next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/Graphic.h"

namespace tr {

TR_REGISTER(CanvasGroup, Component) {
  r.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
  r.Field("interactable", &CanvasGroup::interactable);
  r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

namespace {

// Visits every enabled group from the object up to the root; stops when the visitor says so.
template <class Visit>
void ForEachGroupAbove(const Object& object, Visit visit) {
  for (const Object* o = &object; o; o = o->parent()) {
    for (const auto& component : o->components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      // The visitor is tested last, so a disabled or destroyed group can neither count nor stop
      // the walk.
      if (group && group->enabled() && !group->IsDestroyed() && !visit(*group)) return;
    }
  }
}

}  // namespace

float CanvasGroup::GroupAlpha(const Object& object) {
  float product = 1;
  ForEachGroupAbove(object, [&](const CanvasGroup& group) {
    // Groups of 0.5 and 0.4 on the way up give 0.2.
    product *= group.alpha();
    return true;
  });
  return product;
}

float CanvasGroup::EffectiveOpacity(const Object& object) {
  const Graphic* graphic = object.GetComponent<Graphic>();
  return (graphic ? graphic->Opacity() : 1.0f) * GroupAlpha(object);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  bool allowed = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& group) {
    // Overwriting is enough: the walk ends at the first false, so a group further up cannot turn
    // it back to true.
    allowed = group.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
  bool allowed = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& group) {
    allowed = group.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

}  // namespace tr
