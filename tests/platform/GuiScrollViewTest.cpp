#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// A 600x400 viewport in the middle of a 1920x1080 overlay canvas (one unit per pixel) with a row of
// ten 200-wide items 220 apart (2200 units), or a column of them.
class ScrollViewTest : public ::testing::Test {
 protected:
  void Build(bool horizontal) {
    GameObject* canvas = world.CreateObject("Canvas");
    AddRectTransform(canvas);
    canvas->AddComponent<Canvas>();
    GameObject* viewport = world.CreateObject("Viewport", canvas);
    AddRectTransform(viewport)->SetSizeDelta({600, 400});
    viewport->AddComponent<Image>();
    viewport->AddComponent<RectMask>();
    GameObject* contentObj = world.CreateObject("Content", viewport);
    content = AddRectTransform(contentObj);
    // anchored at the start: the left edge, or the top edge
    Vec2 start = horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
    content->SetAnchors(start, start);
    content->SetPivot(start);
    content->SetSizeDelta({0, 0});
    for (int i = 0; i < 10; ++i) {
      auto* item = AddRectTransform(world.CreateObject("Item" + std::to_string(i), contentObj));
      item->SetAnchors(start, start);
      item->SetPivot(horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
      item->SetSizeDelta(horizontal ? Vec2{200, 300} : Vec2{500, 200});
      item->SetAnchoredPosition(horizontal ? Vec2{220.0f * i, 0} : Vec2{0, -220.0f * i});
      item->gameObject()->AddComponent<Image>();
    }
    scroll = viewport->AddComponent<ScrollView>();
    scroll->SetContent(content);
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  // One finger from `from` through the steps, a frame between moves.
  void Swipe(Vec2 from, Vec2 step, int steps, int id = 0, bool release = true) {
    input.PointerDown(id, from);
    Vec2 p = from;
    for (int i = 0; i < steps; ++i) {
      p = p + step;
      input.PointerMove(id, p);
      Frames(1);
    }
    if (release) input.PointerUp(id, p);
  }
  float X() const { return content->AnchoredPosition().x; }
  float Y() const { return content->AnchoredPosition().y; }

  static constexpr float kDt = 1.0f / 60;
  World world;
  EventSystem input{world};
  RectTransform* content = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, DragFollowsTheFingerAndAFlickGlidesToAStop) {
  Build(true);
  // the drag starts past the threshold (at 940); from there the content follows the finger
  input.PointerDown(0, {960, 540});
  input.PointerMove(0, {940, 540});
  for (float x : {900.0f, 860.0f, 820.0f, 780.0f, 740.0f, 700.0f}) {
    input.PointerMove(0, {x, 540});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(X(), 700 - 940);
  EXPECT_LT(scroll->Velocity().x, -1000);  // 40 units a frame
  input.PointerUp(0, {700, 540});

  // it glides on, slower every frame, and stops
  float last = X(), lastStep = 1e9f;
  int moving = 0;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    float step = last - X();
    if (step > 0) {
      ++moving;
      EXPECT_LE(step, lastStep + 1e-3f) << "frame " << i;
      lastStep = step;
    }
    last = X();
  }
  EXPECT_GT(moving, 10);
  EXPECT_LT(X(), 700 - 940 - 100);
  EXPECT_EQ(scroll->Velocity().x, 0);
  EXPECT_EQ(scroll->OutOfBounds(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, EdgesStretchLikeARubberBandAndSpringBack) {
  Build(true);
  // pulling right at the start: the content follows, less and less
  Swipe({960, 540}, {40, 0}, 10, 0, false);
  const float pulled = X();
  EXPECT_GT(pulled, 40);
  EXPECT_LT(pulled, 400 - 40);
  input.PointerUp(0, {1360, 540});
  float last = X();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    EXPECT_LE(X(), last + 1e-3f);
    EXPECT_GE(X(), -0.01f);
    last = X();
  }
  EXPECT_NEAR(X(), 0, 0.01f);

  // the far end: 2200 - 600 = 1600 units in, after a long flick
  Swipe({1200, 540}, {-150, 0}, 8);
  Frames(300);
  EXPECT_NEAR(X(), -(2180 - 600), 0.5f);  // the last item's right edge on the viewport's
}

TEST_F(ScrollViewTest, ASecondFingerIsIgnoredWhileTheFirstScrolls) {
  Build(false);
  input.PointerDown(0, {960, 500});
  input.PointerMove(0, {960, 520});  // the drag begins
  input.PointerDown(1, {960, 600});
  input.PointerMove(1, {960, 400});
  input.PointerMove(1, {960, 300});
  EXPECT_FLOAT_EQ(Y(), 0);
  input.PointerMove(0, {960, 620});
  EXPECT_FLOAT_EQ(Y(), 100);  // up with the first finger only
  input.PointerUp(1, {960, 300});
  input.PointerUp(0, {960, 620});
}

TEST_F(ScrollViewTest, SnapsToRestWithAnItemAtTheStartEdge) {
  Build(true);
  scroll->SetSnapToItems(true);
  Swipe({1000, 540}, {-37, 0}, 9);
  Frames(240);
  EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
  const float x = X();
  EXPECT_LT(x, -100);
  const float items = -x / 220;
  EXPECT_NEAR(items, std::round(items), 0.01f) << x;
  // a slow drag settles on the nearest item
  scroll->ScrollToStart();
  input.PointerDown(0, {1000, 540});
  input.PointerMove(0, {980, 540});
  for (int i = 0; i < 30; ++i) {
    input.PointerMove(0, {980.0f - 5 * (i + 1), 540});  // 150 units in total, slowly
    Frames(1);
  }
  Frames(10);  // the finger rests before it lets go
  input.PointerUp(0, {830, 540});
  Frames(120);
  EXPECT_NEAR(X(), -220, 0.5f);
}

}  // namespace
