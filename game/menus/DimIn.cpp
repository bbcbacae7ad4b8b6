#include "game/menus/DimIn.h"

#include "platform/core/Object.h"
#include "platform/core/Tween.h"
#include "platform/ui/Image.h"

void DimIn::Awake() {
  image_ = gameObject().GetComponent<tr::Image>();
  if (image_) dim_ = image_->Opacity();
}

void DimIn::OnEnable() {
  if (!image_) return;
  image_->SetOpacity(0);
  tr::Tweens::Alpha(&gameObject(), dim_, time).SetIgnoreTimeScale().SetEase(tr::Ease::OutQuad);
}

// Hidden mid-fade: the next showing starts from clear again, and nothing is left half dim.
void DimIn::OnDisable() {
  if (!image_) return;
  tr::Tweens::Cancel(&gameObject(), tr::TweenKind::Alpha);
  image_->SetOpacity(dim_);
}

TR_REGISTER(DimIn, tr::Component) { r.Field("time", &DimIn::time); }
