#pragma once
// A running engine with one canvas, helpers to put widgets on it, and generic
// reflected reads and writes the way scripts do them.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tr::testing {

inline constexpr double kFrame = 1.0 / 60;

struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
};

class UiScene {
 public:
  UiScene() { canvas = MakeCanvas("Canvas", 0); }

  Object* MakeCanvas(const std::string& name, int sortingOrder) {
    Object* object = engine.world().CreateObject(name);
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return object;
  }

  // An object with a RectTransform placed as given; no graphic.
  Object* Widget(const std::string& name, Object* parent, const Placement& placement = {}) {
    Object* object = engine.world().CreateObject(name, parent ? parent : canvas);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = placement.anchorMin;
    rect->anchorMax = placement.anchorMax;
    rect->pivot = placement.pivot;
    rect->anchoredPosition = placement.anchoredPosition;
    rect->sizeDelta = placement.sizeDelta;
    return object;
  }

  // A widget with an Image, so pointers can hit it.
  Object* Panel(const std::string& name, Object* parent, const Placement& placement = {}) {
    Object* object = Widget(name, parent, placement);
    object->AddComponent<Image>();
    return object;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }

  Engine engine;
  Object* canvas = nullptr;
};

// Writes a reflected field through its coercion, as a script's set line does.
inline void SetReflected(Component& component, const std::string& field, const Value& value) {
  const FieldInfo* info = component.Class().FindField(field);
  ASSERT_NE(info, nullptr) << component.Class().name << " has no field " << field;
  Value coerced;
  std::string error;
  ASSERT_TRUE(CoerceValue(info->type, value, coerced, error)) << error;
  info->set(&component, coerced);
}

inline Value GetReflected(const Component& component, const std::string& field) {
  const FieldInfo* info = component.Class().FindField(field);
  if (!info) {
    ADD_FAILURE() << component.Class().name << " has no field " << field;
    return Value();
  }
  return info->get(&component);
}

inline void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
  constexpr float kTolerance = 1e-3f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << label;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << label;
  EXPECT_NEAR(actual.width, expected.width, kTolerance) << label;
  EXPECT_NEAR(actual.height, expected.height, kTolerance) << label;
}

}  // namespace tr::testing
