#include "platform/window/WindowServices.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/window/WindowToasts.h"

namespace tr {

namespace {

class BrowserLinks : public LinkOpener {
 public:
  explicit BrowserLinks(std::unique_ptr<LinkOpener> recorder) : recorder_(std::move(recorder)) {}
  bool OpenUrl(const std::string& address) override {
    if (recorder_ && !recorder_->OpenUrl(address)) return false;
    if (SDL_OpenURL(address.c_str()) != 0) {
      Log::Warn("cannot open " + address + ": " + SDL_GetError());
      return false;
    }
    return true;
  }

 private:
  std::unique_ptr<LinkOpener> recorder_;
};

}  // namespace

WindowToasts* AdaptServicesForWindow(Services& services, bool interactive) {
  auto toasts = std::make_unique<WindowToasts>(std::move(services.toast));
  WindowToasts* shown = toasts.get();
  services.toast = std::move(toasts);
  if (interactive) services.links = std::make_unique<BrowserLinks>(std::move(services.links));
  return shown;
}

}  // namespace tr
