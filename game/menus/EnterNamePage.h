#pragma once
// The name-entry page: refuses an empty name with an error marker and
// stores a typed one. Its stored name is separate from the main menu's.
#include <string>

#include "platform/core/Component.h"

namespace tr {
class InputField;
class Text;
}  // namespace tr

class EnterNamePage : public tr::Component {
  TR_COMPONENT(EnterNamePage)

 public:
  static EnterNamePage* _instance;

  tr::InputField* nameField = nullptr;
  tr::Text* myName = nullptr;  // the field's displayed text
  tr::Object* errorMsg = nullptr;

  // The stored name ("mynamestrdec").
  static std::string MyNameStr();
  static void SetMyNameStr(std::string name);

  void ContinueButtonClicked();

  void Awake() override;
  // The error is about an empty field: it goes as soon as anything is typed.
  void Update() override;
};
