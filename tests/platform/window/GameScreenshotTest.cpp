// The game's own scenes in a real window, the way CI and reviewers see them:
// the menu after the loader hands over, and a level after its countdown.
// Each frame must show content (not one flat colour), and every label on
// screen must stand out from what is behind it. A scene that has nothing to
// draw yet (no camera, no canvas) is reported as skipped rather than passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "content/GameSounds.h"
#include "content/Scenes.h"
#include "game/engagement/PrivacyPolicy.h"
#include "game/level/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Asset.h"
#include "platform/core/DataFolder.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowApp.h"
#include "platform/window/WindowLoops.h"
#include "tests/platform/window/WindowTestKit.h"

namespace tr::testing {
namespace {

class GameScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = OpenTestWindow(error);
    ASSERT_TRUE(window_) << error;
    store_ = std::make_unique<KeyValueStore>((data_.Path() / "progress.sqlite").string());
    services_ = MakeRecordingServices();
    Services::SetCurrent(&services_);
    audio_ = MakeSilentAudio();
    Audio::SetBackend(audio_.get());
    SynthesizeGameSounds(AssetLibrary::Get());
    engine_ = std::make_unique<Engine>();
    engine_->SetStore(store_.get());
    engine_->SetServices(&services_);
    content::AddGameScenes(engine_->scenes());
  }
  void TearDown() override {
    engine_.reset();
    Audio::SetBackend(nullptr);
    Services::SetCurrent(nullptr);
    window_.reset();
  }

  // Runs frames as the window would, drawing each, for that much game time or until `done`.
  void Play(double seconds, const std::function<bool()>& done = nullptr) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !(done && done()); ++frame) {
      window_->PumpEvents(&engine_->input());
      engine_->Frame(1.0 / 60);
      window_->Render(engine_->world());
      window_->Present();
    }
  }
  Picture Capture() {
    Picture picture = RenderAndRead(*window_, engine_->world());
    std::filesystem::path saved = std::filesystem::temp_directory_path() / (engine_->scenes().ActiveSceneName() + ".png");
    WritePng(saved.string(), picture.width, picture.height, picture.rgba);
    RecordProperty("screenshot", saved.string());
    return picture;
  }
  // Clicks every button on screen whose label reads `label`, as a player would; returns how many.
  int ClickButtonsLabelled(const std::string& label) {
    std::vector<Component*> buttons;
    engine_->world().ComponentsOfClass(Button::StaticClass(), buttons, false);
    int clicked = 0;
    for (Component* c : buttons) {
      auto* button = static_cast<Button*>(c);
      Text* caption = button->gameObject().GetComponentInChildren<Text>();
      if (!caption || caption->text != label || !button->IsInteractable() || !EventSystem::current) continue;
      EventSystem::current->Click(button->gameObject());
      ++clicked;
    }
    return clicked;
  }
  bool HasSomethingToDraw() {
    std::vector<Camera*> cameras;
    Camera::AllCameras(cameras);
    std::vector<Component*> canvases;
    engine_->world().ComponentsOfClass(Canvas::StaticClass(), canvases, false);
    return !cameras.empty() || !canvases.empty();
  }
  void ExpectContent(const Picture& frame) {
    EXPECT_GT(DistinctColours(frame), 24) << "the frame is (nearly) one flat colour";
    EXPECT_GT(SpreadIn(frame, 0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)).Range(), 0.15f);
  }
  // Where a label's glyphs land, laid out as the renderer lays it out.
  Rect InkBox(const Text& text, const RectTransform::Space& space) {
    static Font font;
    static bool loaded = [] {
      std::string error;
      return font.Load(Font::kDefaultPath, error);
    }();
    if (!loaded) return space.ScreenRect();
    TextLayout layout(font);
    TextStyle style;
    float scale = std::fabs(space.scale.y);
    style.pixelSize = static_cast<float>(text.fontSize) * scale;
    style.minPixelSize = static_cast<float>(text.minFontSize) * scale;
    style.bestFit = text.bestFit;
    style.horizontal = static_cast<int>(text.alignment) % 3;
    style.vertical = static_cast<int>(text.alignment) / 3;
    layout.Place(text.text, space.ScreenRect(), style);
    if (layout.glyphs().empty()) return space.ScreenRect();
    Rect box{layout.glyphs()[0].x0, layout.glyphs()[0].y0, 0, 0};
    Vec2 high{box.x, box.y};
    for (const PlacedGlyph& g : layout.glyphs()) {
      box.x = std::min(box.x, g.x0), box.y = std::min(box.y, g.y0);
      high = {std::max(high.x, g.x1), std::max(high.y, g.y1)};
    }
    return Rect::FromCorners({box.x, box.y}, high);
  }
  // Every label drawn on screen must show strokes against what is behind it, where its glyphs are.
  int ExpectReadableLabels(const Picture& frame) {
    std::vector<Component*> texts;
    engine_->world().ComponentsOfClass(Text::StaticClass(), texts, false);
    int checked = 0;
    Vec2 screen = window_->screenSize();
    for (Component* c : texts) {
      auto* text = static_cast<Text*>(c);
      if (!text->enabled() || text->text.find_first_not_of(" \n") == std::string::npos) continue;
      if (CanvasGroup::EffectiveOpacity(text->gameObject()) < 0.5f) continue;
      Rect r = InkBox(*text, RectTransform::SpaceOf(text->gameObject(), screen));
      if (r.x < 0 || r.y < 0 || r.x + r.width > screen.x || r.y + r.height > screen.y || r.width < 4 || r.height < 4) continue;
      EXPECT_GT(SpreadIn(frame, r.x, r.y, r.width, r.height).Range(), 0.2f)
          << "label \"" << text->text << "\" on " << text->gameObject().name << " does not stand out";
      ++checked;
    }
    return checked;
  }

  // Runs `frames` frames after `change` has asked for another scene, reading each drawn frame back.
  struct SceneChangeSeen {
    float darkest = 1;               // the lowest mean luma of any frame
    float firstFrameDifference = 1;  // mean luma change from the last frame before to the first after
  };
  SceneChangeSeen WatchSceneChange(const std::function<void()>& change, int frames) {
    SceneChangeCrossFade crossFade(*window_, *engine_);
    SceneChangeSeen seen;
    change();
    float before = MeanLuma(RenderAndRead(*window_, engine_->world()));
    std::string from = engine_->scenes().ActiveSceneName();
    bool changed = false;
    for (int frame = 0; frame < frames; ++frame) {
      window_->PumpEvents(&engine_->input());
      engine_->Frame(1.0 / 60);
      float luma = MeanLuma(RenderAndRead(*window_, engine_->world()));
      window_->Present();
      seen.darkest = std::min(seen.darkest, luma);
      if (!changed && engine_->scenes().ActiveSceneName() != from) seen.firstFrameDifference = std::fabs(luma - before);
      changed = changed || engine_->scenes().ActiveSceneName() != from;
      before = luma;
    }
    return seen;
  }
  static float MeanLuma(const Picture& picture) {
    double sum = 0;
    int samples = 0;
    for (int y = 0; y < picture.height; y += 8) {
      for (int x = 0; x < picture.width; x += 8, ++samples) sum += LumaAt(picture, x, y);
    }
    return samples ? static_cast<float>(sum / samples) : 0;
  }
  void EnterLevel() {
    GameManager::cameFromMenu = true;  // as when the player picked the level in the menu
    ASSERT_TRUE(engine_->scenes().LoadSceneNow("InGame"));
    for (int tries = 0; tries < 20 && ClickButtonsLabelled("OK") == 0; ++tries) Play(0.5);
    Play(2);
  }

  TempDataFolder data_;
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<KeyValueStore> store_;
  Services services_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(GameScreenshotTest, MenuAfterTheLoaderShowsContentAndReadableLabels) {
  ASSERT_TRUE(engine_->scenes().LoadSceneNow(engine_->scenes().BuildList().front().name));
  Play(12, [&] { return engine_->scenes().ActiveSceneName() == "MyMenuScene"; });
  ASSERT_EQ(engine_->scenes().ActiveSceneName(), "MyMenuScene") << "the loader never opened the menu";
  Play(0.5);
  // A first launch opens on the privacy page; the player accepts it.
  RecordProperty("privacy accepted", ClickButtonsLabelled("ACCEPT"));
  Play(1.5);
  if (!HasSomethingToDraw()) GTEST_SKIP() << "the menu scene has no camera or canvas yet";
  Picture frame = Capture();
  ExpectContent(frame);
  RecordProperty("labels", ExpectReadableLabels(frame));
}

TEST_F(GameScreenshotTest, LevelAfterTheCountdownShowsContentAndReadableHud) {
  GameManager::cameFromMenu = true;  // as when the player picked the level in the menu
  ASSERT_TRUE(engine_->scenes().LoadSceneNow("InGame"));
  // The mission card comes up once the level has loaded; the player presses OK.
  int pressed = 0;
  for (int tries = 0; tries < 20 && pressed == 0; ++tries) {
    Play(0.5);
    pressed = ClickButtonsLabelled("OK");
  }
  RecordProperty("mission dismissed", pressed);
  Play(6);  // the first-run help, then 3, 2, 1, GO
  if (!HasSomethingToDraw()) GTEST_SKIP() << "the level scene has no camera or canvas yet";
  Picture frame = Capture();
  ExpectContent(frame);
  RecordProperty("labels", ExpectReadableLabels(frame));
}

// A change of scene opens out of the last picture of the scene it replaces
// (dimmed under the loading card), never out of black, both ways between
// the menu and a level.
// Home from the pause popup opens the main menu, whose screen fade plays too.
TEST_F(GameScreenshotTest, ChangingScenesNeverPassesThroughBlack) {
  store_->SetInt(PrivacyPolicy::firstTime, 1);  // the privacy page was accepted before
  EnterLevel();
  ASSERT_NE(GameManager::_instance, nullptr);
  SceneChangeSeen home = WatchSceneChange([] { GameManager::_instance->HomeClick(); }, 120);
  ASSERT_EQ(engine_->scenes().ActiveSceneName(), "MyMenuScene");
  EXPECT_GT(home.darkest, 0.05f) << "a frame going home from the level was (nearly) black";
  EXPECT_LT(home.firstFrameDifference, 0.02f) << "the menu's first frame does not open out of the level's last";
  Play(1);
  SceneChangeSeen play = WatchSceneChange([this] { engine_->scenes().LoadScene("InGame"); }, 60);
  ASSERT_EQ(engine_->scenes().ActiveSceneName(), "InGame");
  EXPECT_GT(play.darkest, 0.05f) << "a frame going from the menu into the level was (nearly) black";
  EXPECT_LT(play.firstFrameDifference, 0.02f) << "the level's first frame does not open out of the menu's last";
}

// The command-line path: --screenshot FILE --after SECONDS writes a PNG of the window and quits.
TEST(WindowRunTest, ScreenshotOptionSavesTheWindowAndQuits) {
  UseHeadlessFriendlyDrivers();
  TempDataFolder folder;
  WindowOptions options;
  options.screenshotPath = (folder.Path() / "shot.png").string();
  options.screenshotAfter = 0.5;
  options.seed = 1;
  ASSERT_EQ(RunWindowed(options, &content::AddGameScenes), 0);
  Picture shot = LoadPng(*options.screenshotPath);
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
}

TEST(WindowRunTest, ScriptsRunInTheWindowAndTakeScreenshots) {
  UseHeadlessFriendlyDrivers();
  TempDataFolder folder;
  std::filesystem::path script = folder.Path() / "shots.tscript";
  std::filesystem::path first = folder.Path() / "loader.png";
  std::ofstream(script) << "start\nwait 0.5\nscreenshot \"" << first.string() << "\"\nexpect scene Loader\n";
  WindowOptions options;
  options.scriptPath = script.string();
  EXPECT_EQ(RunWindowed(options, &content::AddGameScenes), 0);
  EXPECT_FALSE(LoadPng(first).Empty());
  std::ofstream(script) << "start\nscreenshot \"" << (folder.Path() / "missing" / "x.png").string() << "\"\n";
  EXPECT_EQ(RunWindowed(options, &content::AddGameScenes), 1) << "an unwritable screenshot fails its line";
}

TEST(WindowRunTest, WithoutADisplayItSaysSoInOneLineAndExits) {
  std::optional<std::string> driver, display;
  if (const char* d = std::getenv("SDL_VIDEODRIVER")) driver = d;
  if (const char* d = std::getenv("DISPLAY")) display = d;
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Should a window open after all, this run ends at its first frame and keeps away from the player's data.
  TempDataFolder folder;
  WindowOptions options;
  options.dataDir = folder.Path().string();
  options.screenshotPath = (folder.Path() / "unexpected.png").string();
  ::testing::internal::CaptureStderr();
  int code = RunWindowed(options, &content::AddGameScenes);
  std::string said = ::testing::internal::GetCapturedStderr();
  if (driver) setenv("SDL_VIDEODRIVER", driver->c_str(), 1);
  if (display) setenv("DISPLAY", display->c_str(), 1);
  EXPECT_EQ(code, kNoWindowExitCode);
  EXPECT_NE(said.find("--headless"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace tr::testing
