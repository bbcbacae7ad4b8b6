/*
 * Runs the share prompt with the same entrance and exit motion as the rate prompt. ShareClose
 * shrinks the panel and leaves the hiding to a delayed HideSelf, while ShareYes hides the popup
 * directly.
 */
#include "game/engagement/SharePopUp.h"

#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/engagement/PopupMotion.h"
#include "platform/core/Register.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SharePopUp::Start() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  // Without a configuration the text is a single space.
  if (shareDescription) shareDescription->text = (config ? config->ShareDescriptionText : std::string()) + " ";
}

// A close still under way when it reopens must not hide it.
void SharePopUp::OnEnable() {
  CancelInvoke("HideSelf");
  PopupMotion::PlayIn(Bg, popup);
}

// Undoes the zero scale a shrink leaves behind, which the next entrance would otherwise take as
// full size.
void SharePopUp::OnDisable() { PopupMotion::ResetScale(popup); }

void SharePopUp::ShareYes() {
  if (AdScript::_instance) AdScript::_instance->Share();
  // Reached with or without an ad director, so the button closes the popup either way.
  gameObject().SetActive(false);
}

void SharePopUp::ShareClose() { PopupMotion::Close(*this, popup); }

void SharePopUp::HideSelf() { gameObject().SetActive(false); }

TR_REGISTER(SharePopUp, tr::Component) {
  r.Field("Bg", &SharePopUp::Bg);
  r.Field("popup", &SharePopUp::popup);
  r.Field("shareDescription", &SharePopUp::shareDescription);
  r.Op("ShareYes", &SharePopUp::ShareYes);
  r.Op("ShareClose", &SharePopUp::ShareClose);
  r.Op("HideSelf", &SharePopUp::HideSelf);
}
