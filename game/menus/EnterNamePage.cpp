/*
 * Checks the typed name when the continue button is pressed and either shows the error marker or
 * hides the page and stores the name. Awake clears a marker left visible, and Update takes it away
 * once the field has text. The name lives in the key-value store, so MyNameStr can be read without
 * a page instance.
 */
#include "game/menus/EnterNamePage.h"

#include "game/menus/MenuSteps.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

EnterNamePage* EnterNamePage::_instance = nullptr;

namespace {
const char* const kNameKey = "mynamestrdec";
}

std::string EnterNamePage::MyNameStr() { return tr::Store().GetString(kNameKey); }
void EnterNamePage::SetMyNameStr(std::string name) { tr::Store().SetString(kNameKey, name); }

void EnterNamePage::Awake() {
  _instance = this;
  if (errorMsg && errorMsg->activeSelf()) errorMsg->SetActive(false);
}

void EnterNamePage::Update() {
  if (errorMsg && errorMsg->activeSelf() && nameField && !nameField->text().empty()) {
    MenuSteps::SetShown(errorMsg, false);
  }
}

void EnterNamePage::ContinueButtonClicked() {
  // Only an empty string is refused: a field holding a single space passes. A missing field is
  // treated like an empty one.
  if (!nameField || nameField->text().empty()) {
    MenuSteps::SetShown(errorMsg, true);
    return;
  }
  gameObject().SetActive(false);
  MenuSteps::SetShown(errorMsg, false);
  // The displayed text mirrors the field; without a label the field's own text is the name.
  SetMyNameStr(myName ? myName->text : nameField->text());
}

TR_REGISTER(EnterNamePage, tr::Component) {
  r.Instance(&EnterNamePage::_instance);
  r.StaticProperty("MyNameStr", &EnterNamePage::MyNameStr, &EnterNamePage::SetMyNameStr);
  r.Field("nameField", &EnterNamePage::nameField);
  r.Field("myName", &EnterNamePage::myName);
  r.Field("errorMsg", &EnterNamePage::errorMsg);
  r.Op("ContinueButtonClicked", &EnterNamePage::ContinueButtonClicked);
}
