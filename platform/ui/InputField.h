#pragma once
// A one-line text entry. It takes focus when it becomes the event system's
// current selection or is pressed; while focused it takes, in its frame step,
// the Backspace key and the characters typed since the last frame
// (Input::TypedText). Return or losing the selection ends the edit and runs
// onEndEdit; being disabled just drops the focus. It mirrors its text into textComponent and shows
// the placeholder (enables it) only while the text is empty.
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace tr {

class Text;

class InputField : public Selectable {
  TR_COMPONENT(InputField)

 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  int characterLimit = 0;  // in characters; 0: no limit
  WidgetEvent<const std::string&> onValueChanged;
  WidgetEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to characterLimit; runs onValueChanged when the text changes.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  // Selected and taking keys: the renderer draws the caret then.
  bool isFocused() const { return focused_; }
  // Byte offset of the caret in text(); typing always happens at the end.
  int caretPosition() const { return static_cast<int>(text_.size()); }

  void Start() override { ShowText(); }
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void ApplyText(std::string value, bool notify);
  void ShowText();
  void TakeKeys();
  void EndEdit();
  bool IsSelected() const;

  std::string text_;
  bool focused_ = false;
  bool wasSelected_ = false;  // focus comes with becoming selected, not with staying selected
};

}  // namespace tr
