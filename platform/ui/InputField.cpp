/*
 * Each frame step updates focus from the event system's selection, then applies the frame's keys
 * to a copy of the text. Typing and both setters end in ApplyText, which cuts, compares, stores,
 * refreshes the linked widgets and only then notifies. Text is handled as UTF-8 bytes, with the
 * limit and backspace counting whole characters.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace tr {

TR_REGISTER(InputField, Selectable) {
  r.Property("text", &InputField::text, &InputField::SetText);
  r.Field("textComponent", &InputField::textComponent);
  r.Field("placeholder", &InputField::placeholder);
  r.Field("characterLimit", &InputField::characterLimit);
}

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Removes the last UTF-8 character, not just its last byte.
void PopCharacter(std::string& text) {
  while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

void CutToCharacters(std::string& text, int limit) {
  if (limit <= 0) return;
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    if (++count > limit) {
      // Here i is the first byte of the character over the limit: with limit 2, "aéb" (4 bytes) is
      // cut at i = 3, keeping "aé".
      text.resize(i);
      return;
    }
  }
}

// Typed text may carry backspaces; other control characters have no place in a one-line field.
void ApplyTyping(std::string& text, const std::string& typed) {
  for (char c : typed) {
    auto code = static_cast<unsigned char>(c);
    if (c == '\b') {
      PopCharacter(text);
    } else if (code >= 0x20 && code != 0x7F) {
      // Bytes from 0x80 up pass, so multi-byte characters arrive intact.
      text.push_back(c);
    }
  }
}

}  // namespace

void InputField::SetText(std::string value) { ApplyText(std::move(value), true); }

void InputField::SetTextWithoutNotify(std::string value) { ApplyText(std::move(value), false); }

void InputField::ApplyText(std::string value, bool notify) {
  CutToCharacters(value, characterLimit);
  // Compared after the cut, so typing into a full field notifies nobody.
  if (value == text_) return;
  text_ = std::move(value);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

bool InputField::IsSelected() const {
  return EventSystem::current && EventSystem::current->IsSelected(gameObject());
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) focused_ = true;
}

void InputField::Update() {
  bool selected = IsSelected();
  // After Return the field stays selected but unfocused; a new selection or a press focuses it
  // again.
  if (selected && !wasSelected_ && IsInteractable()) focused_ = true;
  wasSelected_ = selected;
  if (!focused_) return;
  if (!selected || !IsInteractable()) {
    EndEdit();
    return;
  }
  TakeKeys();
}

void InputField::TakeKeys() {
  const Input* input = Input::Current();
  if (!input) return;
  std::string edited = text_;
  if (input->IsKeyDown(Key::Backspace)) PopCharacter(edited);
  ApplyTyping(edited, input->TypedText());
  SetText(std::move(edited));
  // Checked last so that onEndEdit receives characters typed in the same frame.
  if (input->IsKeyDown(Key::Return)) EndEdit();
}

void InputField::EndEdit() {
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  // Disabling also happens while a scene unloads, when listeners may already be gone: no onEndEdit.
  Selectable::OnDisable();
  // Forgotten so that a field enabled again while still selected takes focus.
  wasSelected_ = false;
  focused_ = false;
}

}  // namespace tr
