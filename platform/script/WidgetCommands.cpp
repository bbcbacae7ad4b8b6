// click PATH and press NAME: the player's taps, delivered the way the event
// system and the active screen's named-button dispatcher would get them.
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/script/BuiltinCommands.h"
#include "platform/script/LineReader.h"
#include "platform/script/PathResolver.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/ScriptValidator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace tr {

namespace {

// A widget switched off through a registered `interactable` field of any of its components.
bool Interactable(const Object& widget) {
  if (const Selectable* selectable = widget.GetComponent<Selectable>()) return selectable->IsInteractable();
  for (const auto& component : widget.components()) {
    if (component->IsDestroyed()) continue;
    const FieldInfo* field = component->Class().FindField("interactable");
    if (field && !field->isStatic) {
      Value value = field->get(component.get());
      if (value.Is<bool>() && !value.As<bool>()) return false;
    }
  }
  return true;
}

class ClickCommand : public ScriptCommand {
 public:
  explicit ClickCommand(ScriptPath target) : path(std::move(target)) {}
  void Validate(const ScriptValidator& v) const override { v.Path(path); }
  void Run(ScriptSession& session) const override {
    Object& widget = ResolveObject(path, session.world());
    std::string name = path.ToString() + " (\"" + widget.name + "\")";
    if (widget.IsDestroyed() || !widget.activeInHierarchy()) throw CheckFailure(name + " to be active", "inactive");
    if (!Interactable(widget)) throw CheckFailure(name + " to be interactable", "not interactable");
    EventSystem* events = EventSystem::current;
    if (!events || !events->IsActiveAndEnabled()) throw CheckFailure("a running EventSystem to click with", "none");
    events->Click(widget);
  }
  ScriptPath path;
};

std::unique_ptr<ScriptCommand> ParseClick(LineReader& in) { return std::make_unique<ClickCommand>(in.Path()); }

// The active screen's dispatcher of named buttons. It comes with the menus, so
// its absence is something the running game decides, not a script error.
constexpr const char* kDispatcherClass = "UIInputHandler";
constexpr const char* kDispatcherOp = "StringName";

class PressCommand : public ScriptCommand {
 public:
  explicit PressCommand(std::string buttonName) : button(std::move(buttonName)) {}
  void Run(ScriptSession& session) const override {
    const ClassInfo* type = ClassRegistry::Get().Find(kDispatcherClass);
    if (!type) throw CheckFailure(std::string("a registered ") + kDispatcherClass + " to press \"" + button + "\"", "none");
    const OpInfo* op = type->FindOp(kDispatcherOp);
    if (!op || op->arg != ArgKind::String) {
      throw CheckFailure(std::string(kDispatcherClass) + "." + kDispatcherOp + " taking a text", type->DescribeOps());
    }
    if (op->isStatic) op->invokeStatic(Value(button));
    else op->invoke(&LiveInstance(*type, session.world()), Value(button));
  }
  std::string button;
};

std::unique_ptr<ScriptCommand> ParsePress(LineReader& in) {
  return std::make_unique<PressCommand>(in.Name("a button name"));
}

}  // namespace

void AddWidgetCommands(ScriptRegistry& registry) {
  registry.AddCommand("click", &ParseClick);
  registry.AddCommand("press", &ParsePress);
}

}  // namespace tr
