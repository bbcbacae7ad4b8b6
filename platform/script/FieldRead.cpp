/*
 * Looks up the class and field once, on first use, and afterwards reads through the remembered
 * field, asking for a live instance when the field is not static.
 */
#include "platform/script/FieldRead.h"

#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/script/PathResolver.h"
#include "platform/script/ScriptError.h"

namespace tr {

// Keeps a pointer to path, which must outlive this object.
FieldRead::FieldRead(const ScriptPath& path) : path_(&path) {}

// looked_ is set before the tests so that a path that does not apply is not looked up again
// either.
void FieldRead::Find() const {
  if (looked_) return;
  looked_ = true;
  if (path_->steps.size() != 1 || path_->steps.front().IsIndex()) return;
  type_ = ClassRegistry::Get().Find(path_->className);
  if (type_) field_ = type_->FindField(path_->steps.front().name);
}

bool FieldRead::Applies() const {
  Find();
  return field_ != nullptr;
}

const FieldType* FieldRead::Type() const { return Applies() ? &field_->type : nullptr; }

Component& FieldRead::Live(const World& world) const {
  Component* live = live_.Get(world, [this, &world] { return &LiveInstance(*type_, world); });
  // The class-wide reference may name another instance with no change to the scene.
  if (type_->getLive) {
    Component* named = type_->getLive();
    if (named && named != live && !named->IsDestroyed() && !named->gameObject().IsDestroyed()) {
      // Without this, Get could hand back the kept instance again.
      live_.Forget();
      live = live_.Get(world, [this, &world] { return &LiveInstance(*type_, world); });
    }
  }
  return *live;
}

Value FieldRead::Read(const World& world) const {
  if (!Applies()) throw CheckFailure("a field of a registered class", path_->ToString());
  if (field_->isStatic) return field_->getStatic();
  return field_->get(&Live(world));
}

}  // namespace tr
