#pragma once
// The smallest steps every screen shares: showing or hiding an optional
// scene reference, and playing a clip of the scene's sound clip player.
namespace tr {
class Component;
class Object;
}  // namespace tr

namespace SceneSteps {

// A missing scene reference is skipped: every reference is optional.
void SetShown(tr::Object* object, bool shown);
// Shows or hides the object a widget sits on.
void SetShown(const tr::Component* widget, bool shown);
// Plays a clip of the scene's sound clip player, when there is one.
void PlaySound(int soundIndex);

}  // namespace SceneSteps
