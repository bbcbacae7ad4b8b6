// Placeholder until the tween engine lands.
#include "platform/core/Tween.h"

namespace tr {

struct TweenManager::Impl {};
struct TweenManager::Record {};
namespace {
TweenManager* currentTweens = nullptr;
}
TweenManager* TweenManager::Current() { return currentTweens; }
void TweenManager::SetCurrent(TweenManager* manager) { currentTweens = manager; }
TweenManager::TweenManager() : impl_(nullptr) {}
TweenManager::~TweenManager() = default;
void TweenManager::Advance(double, double) {}
void TweenManager::OnObjectDestroyed(const Object&) {}
void TweenManager::Clear() {}

}  // namespace tr
