// place player|ai at tag TAG [N] | at CLASS [N] | at PATH, and break chain-link N.
// A place puts the player's drivable body or the AI vehicle on the target's
// world pose at rest, as if driven there: its triggers and contacts fire on
// the next physics step, nothing else moves, and the trace records
// "place" (player or ai, the target's name). TAG and CLASS count running
// objects and components in scene order from 1. A chain link is counted from
// 1 at the player's end and breaks as an overload would ("joint-break").
#include <string>
#include <vector>

#include "content/script/DrivingTargets.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/physics/ChainBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/script/LineReader.h"
#include "platform/script/PathResolver.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/ScriptValidator.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

namespace {

enum class TargetKind { Tag, Class, Path };

int WhichOne(LineReader& in) {
  if (in.AtEnd()) return 1;
  std::int64_t n = in.Integer("which one, counted from 1");
  if (n < 1) throw ScriptError("expected which one, counted from 1, found " + std::to_string(n));
  return static_cast<int>(n);
}

Object* NthOf(const std::vector<Object*>& found, int n, const std::string& what) {
  if (static_cast<int>(found.size()) < n) {
    throw CheckFailure("at least " + std::to_string(n) + " running " + what, std::to_string(found.size()));
  }
  return found[n - 1];
}

class PlaceCommand : public ScriptCommand {
 public:
  bool ai = false;
  TargetKind kind = TargetKind::Path;
  std::string name;  // the tag or the class
  int n = 1;
  ScriptPath path;

  void Validate(const ScriptValidator& v) const override {
    if (kind == TargetKind::Class) v.Class(name);
    if (kind == TargetKind::Path) v.Path(path);
  }

  void Run(ScriptSession& session) const override {
    const World& world = session.world();
    Object* target = Target(world);
    VehicleController* car = ai ? ScriptAiVehicle(world) : ScriptPlayerVehicle(world);
    if (!car) throw CheckFailure(std::string(ai ? "an AI vehicle" : "the player's vehicle") + " in the scene", "none");
    if (!Physics::Teleport(car->gameObject(), target->transform.position(), target->transform.rotation())) {
      throw CheckFailure("a physics body to place on " + car->gameObject().name, "none");
    }
    Trace::Shared().Emit("place", {Value(ai ? "ai" : "player"), Value(target->name)});
  }

 private:
  Object* Target(const World& world) const {
    std::vector<Object*> found;
    if (kind == TargetKind::Tag) {
      world.FindAllWithTag(name, found);
      return NthOf(found, n, "objects tagged \"" + name + "\"");
    }
    if (kind == TargetKind::Path) return &ResolveObject(path, world);
    std::vector<Component*> components;
    world.ComponentsOfClass(*ClassRegistry::Get().Find(name), components, false);
    for (Component* c : components) found.push_back(&c->gameObject());
    return NthOf(found, n, name + " components");
  }
};

std::unique_ptr<ScriptCommand> ParsePlace(LineReader& in) {
  auto command = std::make_unique<PlaceCommand>();
  std::string who = in.Word("player or ai");
  if (who != "player" && who != "ai") throw ScriptError("expected player or ai, found \"" + who + "\"");
  command->ai = who == "ai";
  if (!in.TakeWord("at")) in.Fail("at");
  if (in.TakeWord("tag")) {
    command->kind = TargetKind::Tag;
    command->name = in.Name("a tag");
    command->n = WhichOne(in);
    return command;
  }
  command->path = in.Path();
  if (command->path.steps.empty()) {
    command->kind = TargetKind::Class;
    command->name = command->path.className;
    command->n = WhichOne(in);
  }
  return command;
}

class BreakLinkCommand : public ScriptCommand {
 public:
  explicit BreakLinkCommand(int linkNumber) : link(linkNumber) {}
  void Run(ScriptSession& session) const override {
    Object* chain = ScriptChainRoot(session.world());
    if (!chain) throw CheckFailure("a chain in the running scene", "none");
    if (!ChainBuilder::BreakLink(*chain, link)) {
      throw CheckFailure("link " + std::to_string(link) + " of the chain to carry a joint", "none");
    }
  }
  int link;
};

std::unique_ptr<ScriptCommand> ParseBreakLink(LineReader& in) {
  std::int64_t n = in.Integer("a link number, counted from 1 at the player's end");
  if (n < 1) throw ScriptError("expected a link number from 1, found " + std::to_string(n));
  return std::make_unique<BreakLinkCommand>(static_cast<int>(n));
}

[[maybe_unused]] const bool registered = [] {
  ScriptRegistry& registry = ScriptRegistry::Get();
  registry.AddCommand("place", &ParsePlace);
  registry.AddCommand("break chain-link", &ParseBreakLink);
  registry.AddTraceKind("place");
  return true;
}();

}  // namespace
}  // namespace tr
