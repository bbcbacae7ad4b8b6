/*
 * Wraps steps that may have nothing to act on: a null reference or an absent sound player turns
 * the call into a no-op.
 */
#include "game/state/SceneSteps.h"

#include "game/state/AudioClipManager.h"
#include "platform/core/Object.h"

namespace SceneSteps {

void SetShown(tr::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const tr::Component* widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

void PlaySound(int soundIndex) {
  if (AudioClipManager* player = AudioClipManager::Instance()) player->Play(soundIndex);
}

}  // namespace SceneSteps
