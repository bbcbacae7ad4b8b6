#pragma once
// Draws every canvas's widgets over the 3-D view, lowest sortingOrder first:
// images (tinted, with their opacity, simple or filled horizontally,
// vertically or radially), texts, sliders, input fields with a blinking caret
// while focused, toggles' check marks only while on, buttons in their pressed
// and disabled tints, canvas-group opacity down each branch, minimap cameras
// inside their panels, and finally the toasts on top of everything.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiBatch.h"

namespace tr {

class Camera;
class Component;
class Graphic;
class Image;
class Object;
class SceneRenderer;
class Slider;
class Text;
class World;

struct ToastView {
  std::string_view text;
  float opacity = 1;
};

class UiRenderer {
 public:
  explicit UiRenderer(SceneRenderer& scene) : scene_(scene), layout_(font_) {}

  bool Init(bool gles, std::string& error, LoadedFont font);
  // `time` (unscaled seconds) blinks the caret.
  void Draw(const World& world, Vec2 screenSize, float time, std::span<const ToastView> toasts);
  int drawCalls() const { return batch_.drawCalls(); }
  const Font& font() const { return font_; }

 private:
  void Gather(const World& world);
  void Visit(const Object& object, float groupAlpha);
  void DrawGraphics(const Object& object, float groupAlpha);
  void DrawImage(const Image& image, Rect rect, Color color);
  void DrawRadial(const Image& image, Rect rect, Color color, unsigned texture);
  void DrawText(const Text& text, Rect rect, float scale, Color color);
  void DrawSlider(const Slider& slider, Rect rect, float groupAlpha);
  void DrawCaret(const Text& text, Rect rect, float scale, float groupAlpha);
  void DrawPanelCamera(const Object& panel, Rect rect);
  // Into the batch; plain (white) ones are drawn from the font atlas's solid
  // block, so widgets and their captions go out in one draw.
  void Quad(Rect rect, Color color, unsigned texture, UvRect uv = {});
  void Triangle(const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color color, unsigned texture);
  void DrawToasts(std::span<const ToastView> toasts);
  Color Tinted(const Graphic& graphic, float groupAlpha) const;
  bool Hidden(const Graphic& graphic) const;

  SceneRenderer& scene_;
  Font font_;
  TextLayout layout_;
  UiBatch batch_;
  unsigned fontTexture_ = 0;
  Vec2 screen_{1280, 720};
  float time_ = 0;
  std::vector<Component*> scratch_;
  std::vector<const Component*> canvases_;
  std::vector<std::pair<const Graphic*, Color>> tints_;
  std::vector<const Graphic*> hidden_;
  std::vector<const Text*> carets_;
};

}  // namespace tr
