/*
 * Draws a world's canvases, then the toasts, through one UiBatch. Each frame Gather collects the
 * enabled canvases in sorting order, along with the tints, hidden graphics and focused text
 * fields; Visit then walks each canvas's objects from parent to child, so children paint over
 * their parents. Images, texts, sliders and camera panels become quads or triangles on the way.
 * The single text layout is shared by labels, carets and toasts, so its result is used up before
 * the next text is placed. Plain white shapes are drawn from the font atlas to keep the batch from
 * breaking.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Textures.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tr {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Fits a picture's aspect inside the rectangle, centred.
Rect FitAspect(Rect rect, const Sprite& sprite) {
  if (sprite.width <= 0 || sprite.height <= 0 || rect.height <= 0) return rect;
  float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
  // A square picture in a 200x100 rectangle is limited by the height: w is 100 and the left edge
  // moves in by 50.
  if (rect.width / rect.height > aspect) {
    float w = rect.height * aspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
  }
  float h = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

TextStyle StyleOf(const Text& text, float scale) {
  TextStyle style;
  style.pixelSize = static_cast<float>(text.fontSize) * scale;
  style.minPixelSize = static_cast<float>(text.minFontSize) * scale;
  style.bestFit = text.bestFit;
  // Anchors count along rows of three from the top left: 5 gives horizontal 2 (right) and vertical
  // 1 (middle).
  auto anchor = static_cast<int>(text.alignment);
  style.horizontal = anchor % 3;
  style.vertical = anchor / 3;
  return style;
}

}  // namespace

bool UiRenderer::Init(bool gles, std::string& error, LoadedFont font) {
  if (!batch_.Init(gles, error)) return false;
  // A damaged default font falls back to any other installed one, never to a crash.
  if (font.font.loaded()) {
    // Only the font member is moved out, so the error text can still be read below. A loaded font
    // with an error text is a fallback and just earns a warning; with no font at all Init still
    // succeeds, and the code that draws text checks the atlas texture first.
    font_ = std::move(font.font);
    fontTexture_ = Textures::UploadAlpha(font_.atlasWidth(), font_.atlasHeight(), font_.atlas().data());
    if (!font.error.empty()) Log::Warn("font: " + font.error + "; using another installed font");
  } else {
    Log::Error("font: " + font.error + "; texts are not drawn (reinstall fonts-dejavu-core)");
  }
  return true;
}

// Rebuilds the per-frame lists of plain pointers into the world. They are valid only while the
// world's components stay put, which is why Draw calls this right before visiting.
void UiRenderer::Gather(const World& world) {
  canvases_.clear();
  scratch_.clear();
  world.ComponentsOfClass(Canvas::StaticClass(), scratch_, false);
  for (const Component* c : scratch_) {
    if (c->enabled()) canvases_.push_back(c);
  }
  // Insertion sort keeps equal orders in scene order without std::stable_sort's scratch buffer.
  auto order = [](const Component* c) { return static_cast<const Canvas*>(c)->sortingOrder; };
  for (size_t i = 1; i < canvases_.size(); ++i) {
    // The strict comparison stops at an equal neighbour: orders 2, 1, 1 become 1, 1, 2 with the
    // two ones still in their first order.
    for (size_t j = i; j > 0 && order(canvases_[j]) < order(canvases_[j - 1]); --j) std::swap(canvases_[j], canvases_[j - 1]);
  }
  tints_.clear();
  hidden_.clear();
  carets_.clear();
  scratch_.clear();
  world.ComponentsOfClass(Selectable::StaticClass(), scratch_, false);
  for (const Component* c : scratch_) {
    const auto* selectable = static_cast<const Selectable*>(c);
    // A control without an explicit target tints the graphic on its own object.
    const Graphic* target = selectable->targetGraphic ? selectable->targetGraphic : c->gameObject().GetComponent<Graphic>();
    if (target) tints_.emplace_back(target, selectable->TransitionColor());
    // A toggle that is off hides its mark through this list, leaving the graphic's own enabled
    // flag untouched.
    if (const auto* toggle = dynamic_cast<const Toggle*>(c); toggle && toggle->graphic && !toggle->isOn()) {
      hidden_.push_back(toggle->graphic);
    }
    if (const auto* field = dynamic_cast<const InputField*>(c); field && field->isFocused() && field->textComponent) {
      carets_.push_back(field->textComponent);
    }
  }
}

void UiRenderer::Draw(const World& world, Vec2 screenSize, float time, std::span<const ToastView> toasts) {
  screen_ = Canvas::UsableScreen(screenSize);
  time_ = time;
  batch_.ResetCount();
  Gather(world);
  // Gather has to be done by now: Visit looks up tints, hidden graphics and carets in its lists.
  // Toasts are added last so that they lie on top.
  batch_.Begin(screen_);
  for (const Component* canvas : canvases_) Visit(canvas->gameObject(), 1.0f);
  DrawToasts(toasts);
  batch_.Flush();
}

// groupAlpha is a copy, so a group's fading reaches this object and its descendants but not its
// siblings. Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Once the product is practically
// zero the whole subtree is skipped.
void UiRenderer::Visit(const Object& object, float groupAlpha) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
    if (group && group->enabled() && !group->IsDestroyed()) groupAlpha *= group->alpha();
  }
  if (groupAlpha <= 0.002f) return;
  DrawGraphics(object, groupAlpha);
  for (const Object* child : object.children()) {
    if (!child->GetComponent<Canvas>()) Visit(*child, groupAlpha);  // a nested canvas draws in its own turn
  }
}

// Fades the graphic's colour by its groups, then applies the first tint recorded for it; if
// several controls share a target, the earliest gathered one wins.
Color UiRenderer::Tinted(const Graphic& graphic, float groupAlpha) const {
  Color color = WithAlpha(graphic.color(), groupAlpha);
  for (const auto& [target, tint] : tints_) {
    if (target == &graphic) return Multiply(color, tint);
  }
  return color;
}

bool UiRenderer::Hidden(const Graphic& graphic) const {
  return std::find(hidden_.begin(), hidden_.end(), &graphic) != hidden_.end();
}

// All graphics on an object share its one screen rectangle and are drawn in component order. The
// built-in slider and any camera view follow, and so cover them.
void UiRenderer::DrawGraphics(const Object& object, float groupAlpha) {
  RectTransform::Space space = RectTransform::SpaceOf(object, screen_);
  Rect rect = space.ScreenRect();
  // The sign is dropped because a mirrored object has a negative scale, while a font size must be
  // positive.
  float scale = std::fabs(space.scale.y);
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->enabled() || graphic->IsDestroyed() || Hidden(*graphic)) continue;
    if (const auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(*image, rect, Tinted(*image, groupAlpha));
    if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      DrawText(*text, rect, scale, Tinted(*text, groupAlpha));
      if (std::find(carets_.begin(), carets_.end(), text) != carets_.end()) DrawCaret(*text, rect, scale, groupAlpha);
    }
  }
  // Only a slider without child objects gets the built-in look; otherwise its children supply the
  // picture.
  if (const auto* slider = object.GetComponent<Slider>(); slider && slider->enabled() && object.children().empty()) {
    DrawSlider(*slider, rect, groupAlpha);
  }
  for (const Camera* camera : scene_.cameras()) {
    if (camera->viewportPanel == &object) DrawPanelCamera(object, rect);
  }
}

void UiRenderer::DrawImage(const Image& image, Rect rect, Color color) {
  const Sprite* sprite = image.sprite;
  if (sprite) color = Multiply(color, sprite->tint);
  if (sprite && image.preserveAspect) rect = FitAspect(rect, *sprite);
  unsigned texture = scene_.textures().Get(sprite);
  // A full image takes this path whatever its fill method, so the code below, the radial fan
  // included, deals only with amounts under 1.
  if (image.type == ImageType::Simple || image.fillAmount() >= 1.0f) {
    Quad(rect, color, texture);
    return;
  }
  float f = image.fillAmount();
  if (f <= 0) return;
  bool fromEnd = image.fillOrigin == 1;
  switch (image.fillMethod) {
    case FillMethod::Horizontal: {
      // The picture is cropped, not squeezed, so rectangle and texture shrink together. A width of
      // 200 filled to 0.25 from the end gives a 50 wide strip starting 150 in, with u from 0.75 to
      // 1.
      float w = rect.width * f;
      Rect part{fromEnd ? rect.x + rect.width - w : rect.x, rect.y, w, rect.height};
      Quad(part, color, texture, fromEnd ? UvRect{1 - f, 1, 1, 0} : UvRect{0, 1, f, 0});
      break;
    }
    case FillMethod::Vertical: {
      float h = rect.height * f;
      Rect part{rect.x, fromEnd ? rect.y + rect.height - h : rect.y, rect.width, h};
      // v is 1 at the picture's bottom and 0 at its top. At 0.25 the strip at the top shows v from
      // 0.25 to 0, the one at the bottom v from 1 to 0.75.
      Quad(part, color, texture, fromEnd ? UvRect{0, f, 1, 0} : UvRect{0, 1, 1, 1 - f});
      break;
    }
    case FillMethod::Radial360: DrawRadial(image, rect, color, texture); break;
  }
}

// Covers the filled sector with a fan of triangles from the centre to points on the rectangle's
// edge. The angles of those points are collected first, then sorted, and each neighbouring pair
// makes one triangle.
void UiRenderer::DrawRadial(const Image& image, Rect rect, Color color, unsigned texture) {
  // Clockwise from the origin side: 0 bottom, 1 right, 2 top, 3 left.
  static constexpr Vec2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  Vec2 start = kStarts[std::clamp(image.fillOrigin, 0, 3)];
  Vec2 centre = rect.center();
  float halfW = rect.width * 0.5f, halfH = rect.height * 0.5f;
  float sweep = 360.0f * image.fillAmount();
  auto clockwiseAngle = [start](Vec2 d) {  // degrees from start, turning clockwise
    // atan2 of the cross and dot products gives the counterclockwise angle, hence the minus. From
    // the bottom, the left side comes out as -90 and becomes 90.
    float a = std::atan2(start.x * d.y - start.y * d.x, start.x * d.x + start.y * d.y) * kRadToDeg;
    return WrapAngle360(-a);
  };
  // Room enough: at most 64 regular steps, four corners and the final sweep angle make 69.
  std::array<float, 72> angles{};
  size_t count = 0;
  for (int k = 0; k <= 64 && k * 360.0f / 64 < sweep; ++k) angles[count++] = k * 360.0f / 64;
  // Corners need points of their own, or a triangle would cut them off. In a rectangle twice as
  // wide as high, the first corner from the bottom lies at about 63.4 degrees, between the steps
  // 61.875 and 67.5.
  for (Vec2 corner : {Vec2{halfW, halfH}, Vec2{halfW, -halfH}, Vec2{-halfW, halfH}, Vec2{-halfW, -halfH}}) {
    float a = clockwiseAngle(corner);
    if (a < sweep) angles[count++] = a;
  }
  angles[count++] = sweep;
  std::sort(angles.begin(), angles.begin() + static_cast<long>(count));
  // Turns the start direction clockwise by the angle, then stretches it to whichever side it meets
  // first. A direction parallel to a pair of sides gets a huge distance for them instead of a
  // division by zero, so the other pair decides.
  auto edgePoint = [&](float degrees) {
    float r = degrees * kDegToRad;
    Vec2 d{start.x * std::cos(r) + start.y * std::sin(r), -start.x * std::sin(r) + start.y * std::cos(r)};
    float tx = std::fabs(d.x) > 1e-6f ? halfW / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? halfH / std::fabs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  auto uvOf = [&](Vec2 p) { return Vec2{(p.x - rect.x) / rect.width, 1 - (p.y - rect.y) / rect.height}; };
  for (size_t i = 0; i + 1 < count; ++i) {
    Vec2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
    const Vec2 points[3] = {centre, a, b};
    const Vec2 uvs[3] = {uvOf(centre), uvOf(a), uvOf(b)};
    Triangle(points, uvs, color, texture);
  }
}

void UiRenderer::DrawText(const Text& text, Rect rect, float scale, Color color) {
  if (!fontTexture_ || text.text.empty()) return;
  layout_.Place(text.text, rect, StyleOf(text, scale));
  for (const PlacedGlyph& g : layout_.glyphs()) {
    batch_.Quad({g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0}, color, fontTexture_, {g.u0, g.v0, g.u1, g.v1}, true);
  }
}

// Places the text again because DrawText returns before any layout when the field is empty, and
// the caret would then take its position from another label. It shows during the first half of
// each second: at 3.2 it is drawn, at 3.7 not.
void UiRenderer::DrawCaret(const Text& text, Rect rect, float scale, float groupAlpha) {
  if (!fontTexture_ || std::fmod(time_, 1.0f) >= 0.5f) return;  // blinks twice a second
  TextStyle style = StyleOf(text, scale);
  float size = layout_.Place(text.text, rect, style);
  // Spans the line from descent to ascent. The width is 8% of the size but at least 1.5 pixels:
  // size 14 gives 1.12 and so uses 1.5, size 50 gives 4.
  Rect caret{layout_.caretX() + 1, layout_.caretBaseline() - font_.Descent(size), std::max(1.5f, size * 0.08f),
             font_.Ascent(size) + font_.Descent(size)};
  Quad(caret, WithAlpha(text.color(), groupAlpha), scene_.textures().white());
}

// Paints track, filled part and knob in that order. For a 200x20 rectangle at 0.25 the track is 6
// high, 50 of it filled, and the 18 wide knob spans 41 to 59. The knob is centred on the value, so
// at either end half of it sticks out.
void UiRenderer::DrawSlider(const Slider& slider, Rect rect, float groupAlpha) {
  Color tint = slider.TransitionColor();
  unsigned white = scene_.textures().white();
  float trackHeight = rect.height * 0.3f;
  Rect track{rect.x, rect.center().y - trackHeight * 0.5f, rect.width, trackHeight};
  Quad(track, {0, 0, 0, 0.4f * groupAlpha}, white);
  float fraction = slider.normalizedValue();
  Quad({track.x, track.y, track.width * fraction, track.height},
              WithAlpha(Multiply({0.30f, 0.70f, 1.0f, 1}, tint), groupAlpha), white);
  float knob = rect.height * 0.9f;
  Rect handle{rect.x + rect.width * fraction - knob * 0.5f, rect.center().y - knob * 0.5f, knob, knob};
  Quad(handle, WithAlpha(tint, groupAlpha), white);
}

// Swaps the white texture for a solid spot in the font atlas, so boxes and text share a texture
// and a mode and need no flush between them. All corners use the same point, which gives an even
// colour. Without a font the white texture itself is used.
void UiRenderer::Quad(Rect rect, Color color, unsigned texture, UvRect uv) {
  if (texture != scene_.textures().white() || !fontTexture_) return batch_.Quad(rect, color, texture, uv);
  float u = Font::SolidU(), v = Font::SolidV();
  batch_.Quad(rect, color, fontTexture_, {u, v, u, v}, true);
}

// The same swap as in Quad; the caller's texture coordinates are dropped, since plain white has no
// picture to map.
void UiRenderer::Triangle(const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color color, unsigned texture) {
  if (texture != scene_.textures().white() || !fontTexture_) return batch_.Triangle(points, uvs, color, texture);
  Vec2 solid{Font::SolidU(), Font::SolidV()};
  const Vec2 atSolid[3] = {solid, solid, solid};
  batch_.Triangle(points, atSolid, color, fontTexture_, true);
}

void UiRenderer::DrawPanelCamera(const Object& panel, Rect rect) {
  // Widgets collected so far must reach the screen before the camera draws, or they would end up
  // on top of its view. Begin then restores the viewport, blending and depth state the widgets
  // need.
  batch_.Flush();
  for (const Camera* camera : scene_.cameras()) {
    if (camera->viewportPanel == &panel) scene_.DrawCamera(*camera, rect);
  }
  batch_.Begin(screen_);
}

void UiRenderer::DrawToasts(std::span<const ToastView> toasts) {
  if (toasts.empty() || !fontTexture_) return;
  float scale = Canvas::ScaleFactor(screen_);
  float size = 24 * scale, padding = 16 * scale, y = 90 * scale;
  TextStyle style;
  style.pixelSize = size;
  style.horizontal = 1;
  style.vertical = 1;
  // Goes from the last toast to the first, so the last one sits lowest and the earlier ones stack
  // above it.
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
    float width = std::min(layout_.Width(it->text, size), screen_.x * 0.8f);
    // The extra pixel is slack, so that a text measured at exactly this width doesn't wrap.
    Rect textBox{(screen_.x - width) * 0.5f, y, width + 1, font_.LineHeight(size)};
    layout_.Place(it->text, textBox, style);
    Rect back{textBox.x - padding, textBox.y - padding * 0.6f, textBox.width + padding * 2, textBox.height + padding * 1.2f};
    Quad(back, {0.08f, 0.08f, 0.1f, 0.85f * it->opacity}, scene_.textures().white());
    for (const PlacedGlyph& g : layout_.glyphs()) {
      batch_.Quad({g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0}, {1, 1, 1, it->opacity}, fontTexture_, {g.u0, g.v0, g.u1, g.v1}, true);
    }
    // Moves up by the full background height plus half the padding, leaving a gap of 8 pixels
    // between backgrounds at scale 1.
    y += back.height + padding * 0.5f;
  }
}

}  // namespace tr
