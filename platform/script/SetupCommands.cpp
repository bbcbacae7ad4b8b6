// seed N, store int|str KEY VALUE, set PATH VALUE, scene-set CLASS.FIELD VALUE.
#include <limits>

#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/script/BuiltinCommands.h"
#include "platform/script/LineReader.h"
#include "platform/script/PathResolver.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/ScriptValidator.h"
#include "platform/store/KeyValueStore.h"

namespace tr {

namespace {

// Each command here has two halves: a parse function that reads the line and refuses bad values
// with a ScriptError, and a class that keeps the parsed values and applies them in Run.
class SeedCommand : public ScriptCommand {
 public:
  explicit SeedCommand(std::uint64_t value) : seed(value) {}
  void Run(ScriptSession& session) const override { session.Seed(seed); }
  std::uint64_t seed;
};

std::unique_ptr<ScriptCommand> ParseSeed(LineReader& in) {
  // Read as a signed number so that a negative seed can be named in the error; once it is known to
  // be 0 or more, the cast to unsigned keeps its value.
  std::int64_t seed = in.Integer("a seed (a whole number, 0 or more)");
  if (seed < 0) throw ScriptError("expected a seed of 0 or more, found " + std::to_string(seed));
  return std::make_unique<SeedCommand>(static_cast<std::uint64_t>(seed));
}

class StoreCommand : public ScriptCommand {
 public:
  StoreCommand(std::string storeKey, Value storeValue) : key(std::move(storeKey)), value(std::move(storeValue)) {}
  void Run(ScriptSession&) const override {
    if (value.Is<std::string>()) Store().SetString(key, value.As<std::string>());
    else Store().SetInt(key, static_cast<int>(value.As<std::int64_t>()));
  }
  std::string key;
  Value value;
};

std::unique_ptr<ScriptCommand> ParseStore(LineReader& in) {
  std::string kind = in.Word("int or str");
  // Checked before the key is read, so a mistyped kind is reported as such and not as a problem
  // with what follows.
  if (kind != "int" && kind != "str") throw ScriptError("expected int or str, found \"" + kind + "\"");
  std::string key = in.Name("a store key");
  if (kind == "str") return std::make_unique<StoreCommand>(key, Value(in.Name("the text to store")));
  std::int64_t number = in.Integer("a whole number to store");
  // Compared as 64-bit before any cast: 2147483648 is refused here, where a cast to int would have
  // changed it.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    throw ScriptError("expected a 32-bit whole number to store, found " + std::to_string(number));
  }
  return std::make_unique<StoreCommand>(key, Value(number));
}

class SetCommand : public ScriptCommand {
 public:
  SetCommand(ScriptPath target, Value newValue) : path(std::move(target)), value(std::move(newValue)) {}
  void Validate(const ScriptValidator& v) const override {
    // A bare class name parses as a path but has no field to write to, so it is refused before the
    // type check.
    if (path.steps.empty()) throw ScriptError("expected CLASS.FIELD to set, found \"" + path.className + "\"");
    v.Fits(path, v.Path(path), value);
  }
  // The path is resolved each time the command runs, against the world as it is then, so it finds
  // objects that did not exist when the script was read.
  void Run(ScriptSession& session) const override { ResolvePath(path, session.world()).Set(value); }
  ScriptPath path;
  Value value;
};

std::unique_ptr<ScriptCommand> ParseSet(LineReader& in) {
  // Read in its own statement because the order in which function arguments are evaluated is
  // unspecified, and the path comes before the value on the line.
  ScriptPath path = in.Path();
  return std::make_unique<SetCommand>(std::move(path), in.ReadValue(true));
}

// Unlike set, this writes to no object: it leaves a preset with the world, keyed by class and
// field name.
class SceneSetCommand : public ScriptCommand {
 public:
  SceneSetCommand(ScriptPath target, Value presetValue) : path(std::move(target)), value(std::move(presetValue)) {}
  void Validate(const ScriptValidator& v) const override {
    const FieldInfo& field = v.InstanceField(path);
    v.Fits(path, field.type, value);
  }
  void Run(ScriptSession& session) const override {
    // Only the first step of the path goes into the preset, so the field is named directly on the
    // class.
    session.world().AddPreset(FieldPreset{path.className, path.steps.front().name, value});
  }
  ScriptPath path;
  Value value;
};

std::unique_ptr<ScriptCommand> ParseSceneSet(LineReader& in) {
  ScriptPath path = in.Path();
  return std::make_unique<SceneSetCommand>(std::move(path), in.ReadValue(true));
}

}  // namespace

// The names registered here are the words that start a script line. "store" is also the name of a
// condition, which is registered separately through AddCondition.
void AddSetupCommands(ScriptRegistry& registry) {
  registry.AddCommand("seed", &ParseSeed);
  registry.AddCommand("store", &ParseStore);
  registry.AddCommand("set", &ParseSet);
  registry.AddCommand("scene-set", &ParseSceneSet);
}

}  // namespace tr
