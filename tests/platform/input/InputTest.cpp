// Input as game code reads it: held keys and one-frame edges, buttons, axes.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace tr {
namespace {

TEST(InputTest, KeyEdgesLastExactlyOneFrame) {
  Engine engine;
  Input& input = engine.input();
  // A key set here counts from the next Frame on, which also works out the down and up edges.
  input.SetKey(Key::Space, true);
  engine.Frame(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  // No new SetKey call comes before this frame, so the key stays held while its down edge ends.
  engine.Frame(1.0 / 60);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  input.SetKey(Key::Space, false);
  engine.Frame(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
  engine.Frame(1.0 / 60);
  EXPECT_FALSE(Input::GetKeyUp(Key::Space));
}

TEST(InputTest, APressForOneFrameIsDownThenUp) {
  Engine engine;
  // The release needs no second call: the frame after the press reports it by itself.
  engine.input().PressForOneFrame(Key::Back);
  engine.Frame(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  engine.Frame(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  EXPECT_FALSE(Input::GetKey(Key::Back));
}

TEST(InputTest, MouseButtonsOutsideTheThreeReadAsUp) {
  Engine engine;
  engine.input().SetMouseButton(0, true);
  // A button number out of range is ignored when set and reads as up, as does a negative one.
  engine.input().SetMouseButton(7, true);
  engine.Frame(1.0 / 60);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST(InputTest, AxesClampAndUnknownAxesReadZero) {
  Engine engine;
  engine.input().SetAxis("Horizontal", 3);
  engine.input().SetAxis("Vertical", -0.5f);
  // Axes are read back without a frame in between, unlike the keys. Values are limited to -1..1,
  // so 3 becomes 1 while -0.5 passes unchanged.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Sideways"), 0);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0) << "a touch that is not there reads as empty";
}

}  // namespace
}  // namespace tr
