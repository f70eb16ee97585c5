#include <gtest/gtest.h>

#include <cmath>

#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "hog/VGHogGameBg.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/Raycaster.h"
#include "support/LevelFixture.h"

using namespace Velgra::Hog;
using peeklet::test::LevelFixture;
using platform::Vec2;

namespace {

// The level at 1920x1080: the canvas is at scale 1, so screen pixels are panel units and the
// panel's parent is 1920x1080 (half-size 960 by 540); the bar leaves 200 units at the bottom.
struct PanelFixture : LevelFixture {
  HogGameController* gc = nullptr;
  VGHogGameBg* bg = nullptr;
  platform::RectTransform* rt = nullptr;
  explicit PanelFixture(int width = 1920, int height = 1080) : LevelFixture(width, height) {
    SelectOwn("park", "picture", LevelFixture::Row(3));
    gc = Load();
    EXPECT_TRUE(gc);
    bg = world.Find(level_path::kPanel)->GetComponent<VGHogGameBg>();
    rt = platform::RectTransform::Of(bg->gameObject());
  }
  Vec2 Pos() const { return rt->AnchoredPosition(); }
  platform::Rect Picture() const { return *app.ScreenRectOf(bg->gameObject()); }
  // Whether the picture lies under every point of a grid over the screen above `bottom` (nothing
  // clips it).
  bool PictureUnderEveryPoint(float bottom) {
    const Vec2 screen = app.ScreenSize();
    for (float fy = 0.01f; fy < 1; fy += 0.07f) {
      for (float fx = 0.01f; fx < 1; fx += 0.07f) {
        const Vec2 p{screen.x * fx, bottom + (screen.y - bottom) * fy};
        bool under = false;
        for (const auto& hit : platform::RaycastAll(world, p))
          under = under || hit.object == bg->gameObject();
        if (!under) return false;
      }
    }
    return true;
  }
  // One finger from a to b in `steps` frames.
  void Drag(Vec2 a, Vec2 b, int steps = 10, bool release = true) {
    app.PointerDown(a);
    for (int i = 1; i <= steps; ++i) {
      app.PointerMove(a + (b - a) * (static_cast<float>(i) / steps));
      Step();
    }
    if (release) app.PointerUp(b);
    Step();
  }
  // Two fingers from a0/a1 to b0/b1; their drags begin at a0/a1 (pressed a little way off).
  void Pinch(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1, int steps = 10) {
    app.PointerDown(a0 + Vec2{0, 30}, 0);
    app.PointerDown(a1 + Vec2{0, 30}, 1);
    app.PointerMove(a0, 0);
    app.PointerMove(a1, 1);
    Step();
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      app.PointerMove(a0 + (b0 - a0) * t, 0);
      app.PointerMove(a1 + (b1 - a1) * t, 1);
      Step();
    }
    app.PointerUp(b0, 0);
    app.PointerUp(b1, 1);
    Step();
  }
};

TEST(VGHogGameBgTest, TheZoomButtonTweensTwiceAsLargeAndBackToTheCentre) {
  PanelFixture f;
  ASSERT_TRUE(f.bg);
  auto* icon = f.world.Find(level_path::kZoomButton)->GetComponent<platform::Image>();
  auto zoomIn = icon->GetSprite();
  f.Tap(level_path::kZoomButton);
  EXPECT_TRUE(f.gc->IsZoomed.Value());
  EXPECT_EQ(icon->GetSprite()->Name(), "sprites/ui/icon_zoom_out");
  f.Step(5);  // 0.1 s of the 0.2 s tween
  EXPECT_NEAR(f.bg->Scale(), 1.5f, 0.06f);
  f.Step(8);
  EXPECT_FLOAT_EQ(f.bg->Scale(), 2.0f);
  f.Drag({960, 540}, {1260, 340});
  EXPECT_NEAR(f.Pos().x, 300, 30);
  f.Tap(level_path::kZoomButton);
  f.Step(14);
  EXPECT_FALSE(f.gc->IsZoomed.Value());
  EXPECT_EQ(icon->GetSprite()->Name(), zoomIn->Name());
  EXPECT_FLOAT_EQ(f.bg->Scale(), 1.0f);
  EXPECT_NEAR(f.Pos().x, 0, 0.01f);
  EXPECT_NEAR(f.Pos().y, 0, 0.01f);
}

TEST(VGHogGameBgTest, DraggingStopsAtTheEdgesOfThePicture) {
  PanelFixture f;
  ASSERT_TRUE(f.bg);
  // At scale 1 the picture moves neither sideways nor down, and up only by the bar's height.
  f.Drag({960, 700}, {1500, 300});
  EXPECT_FLOAT_EQ(f.Pos().x, 0);
  EXPECT_FLOAT_EQ(f.Pos().y, 0);
  f.Drag({960, 300}, {960, 900});
  EXPECT_FLOAT_EQ(f.Pos().y, 200);

  f.gc->IsZoomed.Next(true);
  f.Step(15);
  ASSERT_FLOAT_EQ(f.bg->Scale(), 2.0f);
  struct Case {
    Vec2 from, to;
    Vec2 expected;
  } cases[] = {
      {{200, 500}, {1900, 500}, {960, -1}},  // right edge: (2 - 1) * 960
      {{1900, 500}, {10, 500}, {-960, -1}},  // left edge
      {{960, 260}, {960, 1070}, {-1, 740}},  // top: 540 + 200
      {{960, 1000}, {960, 10}, {-1, -540}},  // bottom
  };
  for (const Case& c : cases) {
    f.Drag(c.from, c.to, 10);
    f.Drag(c.from, c.to, 10);  // a second pull goes no further
    f.StepSeconds(1.5f);       // nor does the glide after it
    if (c.expected.x != -1) {
      EXPECT_FLOAT_EQ(f.Pos().x, c.expected.x);
    }
    if (c.expected.y != -1) {
      EXPECT_FLOAT_EQ(f.Pos().y, c.expected.y);
    }
  }
}

TEST(VGHogGameBgTest, PinchZoomsAroundItsCentreBetweenOneAndThreeTimes) {
  PanelFixture f;
  ASSERT_TRUE(f.bg);
  int zoomChanges = 0;
  auto sub = f.gc->IsZoomed.Subscribe([&](const bool&) { ++zoomChanges; });
  // Fingers 440 apart around x = 1260 (300 right of the centre) spread to 880.
  f.Pinch({1040, 540}, {1480, 540}, {820, 540}, {1700, 540});
  EXPECT_NEAR(f.bg->Scale(), 2.0f, 0.01f);
  EXPECT_TRUE(f.gc->IsZoomed.Value());
  EXPECT_EQ(zoomChanges, 1);
  // The picture point under the fingers' centre stayed there: c - (c - 0) * 2 = -300.
  EXPECT_NEAR(f.Pos().x, -300, 3);
  f.Pinch({760, 540}, {1160, 540}, {160, 540}, {1760, 540});
  EXPECT_FLOAT_EQ(f.bg->Scale(), 3.0f);
  EXPECT_LE(std::abs(f.Pos().x), 2 * 960.0f);
  // Back down: never below 1, and then the picture is centred and no longer zoomed.
  f.Pinch({160, 540}, {1760, 540}, {900, 540}, {1020, 540});
  EXPECT_FLOAT_EQ(f.bg->Scale(), 1.0f);
  EXPECT_FALSE(f.gc->IsZoomed.Value());
  EXPECT_FLOAT_EQ(f.Pos().x, 0);
  EXPECT_EQ(zoomChanges, 2);
  // The button still means 1x <-> 2x.
  f.Tap(level_path::kZoomButton);
  f.Step(15);
  EXPECT_FLOAT_EQ(f.bg->Scale(), 2.0f);
}

TEST(VGHogGameBgTest, AFlickGlidesOnAndStopsWhileAHeldFingerDoesNot) {
  PanelFixture f;
  ASSERT_TRUE(f.bg);
  f.gc->IsZoomed.Next(true);
  f.Step(15);
  f.Drag({700, 540}, {1000, 540}, 10);  // 30 units a frame
  float atRelease = f.Pos().x;
  f.Step(10);
  EXPECT_GT(f.Pos().x, atRelease + 50);
  f.StepSeconds(3);
  EXPECT_EQ(f.bg->Velocity().x, 0);
  float rest = f.Pos().x;
  EXPECT_LE(rest, 960);
  f.Step(10);
  EXPECT_FLOAT_EQ(f.Pos().x, rest);

  f.Drag({1000, 540}, {800, 540}, 10, false);
  f.Step(12);  // the finger rests 0.2 s before it lifts
  f.app.PointerUp({800, 540});
  f.Step();
  float held = f.Pos().x;
  f.Step(10);
  EXPECT_FLOAT_EQ(f.Pos().x, held);
}

// A drag that starts on a hidden object pans too, and a tap beside the objects is a miss.
TEST(VGHogGameBgTest, DragsFromObjectsPanAndMissesGiveTheWrongFeedback) {
  PanelFixture f;
  ASSERT_TRUE(f.bg);
  f.gc->IsZoomed.Next(true);
  f.Step(15);
  HogGameObject* obj = f.gc->HiddenObjects()[2];  // the one still on screen at 2x
  Vec2 p = f.ScreenPoint(obj->gameObject());
  f.Drag(p, p + Vec2{200, 0});
  EXPECT_GT(f.Pos().x, 100);
  EXPECT_EQ(f.gc->RemainingObjects().size(), 3u);
  f.app.Tap({960, 900});
  f.Step();
  EXPECT_TRUE(f.world.Find(level_path::kWrongFx)->GetComponent<platform::Image>()->GetSprite());
  EXPECT_EQ(f.gc->RemainingObjects().size(), 3u);
}

// On screens wider (19.5:9) or taller (4:3) than the picture: unzoomed the whole picture shows and
// moves only up by the bar's height, less the room already below it; zoomed it covers the whole
// screen wherever it is dragged or pinched, its edges stopping at the screen's (the bottom one up to
// the bar's height above it).
TEST(VGHogGameBgTest, AtEveryScreenShapeDraggingAndPinchingShowNothingButThePicture) {
  struct Shape {
    int w, h;
    float lift;  // how far the unzoomed picture may rise, in panel units
  } shapes[] = {{1920, 1080, 200}, {1024, 768, 20}, {2340, 1080, 200}};
  for (const Shape& sh : shapes) {
    SCOPED_TRACE(std::to_string(sh.w) + "x" + std::to_string(sh.h));
    PanelFixture f(sh.w, sh.h);
    ASSERT_TRUE(f.bg);
    const float w = static_cast<float>(sh.w), h = static_cast<float>(sh.h);
    const Vec2 mid{w / 2, h / 2};
    f.Drag(mid + Vec2{-200, -100}, mid + Vec2{300, 300});
    EXPECT_NEAR(f.Pos().x, 0, 0.01f);
    EXPECT_NEAR(f.Pos().y, sh.lift, 0.01f);
    f.Drag(mid, mid + Vec2{0, -h / 2});
    EXPECT_NEAR(f.Pos().y, 0, 0.01f);

    f.Tap(level_path::kZoomButton);
    f.Step(15);
    ASSERT_FLOAT_EQ(f.bg->Scale(), 2.0f);
    const float unit = f.Picture().width / (2 * 1920);  // screen pixels per panel unit
    const float bar = f.bg->bottomOffset * unit;
    struct Pull {
      const char* name;
      Vec2 by;
    } pulls[] = {{"right", {w, 0}}, {"left", {-w, 0}}, {"up", {0, h}}, {"down", {0, -h}}, {"corner", {w, h}}};
    for (const Pull& pull : pulls) {
      SCOPED_TRACE(pull.name);
      // from clear of the HUD and the bar, three times: more than enough to reach the edge
      for (int i = 0; i < 3; ++i) f.Drag(mid - pull.by * 0.3f, mid + pull.by * 0.3f, 10);
      f.StepSeconds(1.5f);
      const platform::Rect r = f.Picture();
      EXPECT_TRUE(f.PictureUnderEveryPoint(bar));
      EXPECT_LE(r.xMin(), 0.5f);
      EXPECT_GE(r.xMax(), w - 0.5f);
      EXPECT_GE(r.yMax(), h - 0.5f);
      EXPECT_LE(r.yMin(), bar + 0.5f);
      if (pull.by.x > 0) {
        EXPECT_NEAR(r.xMin(), 0, 0.5f);
      }
      if (pull.by.x < 0) {
        EXPECT_NEAR(r.xMax(), w, 0.5f);
      }
      if (pull.by.y > 0) {
        EXPECT_NEAR(r.yMin(), bar, 0.5f);
      }
      if (pull.by.y < 0) {
        EXPECT_NEAR(r.yMax(), h, 0.5f);
      }
    }
    // Pinched out to 3x off to one side, then in a little: still nothing but the picture.
    f.Pinch(mid + Vec2{w * 0.1f, 0}, mid + Vec2{w * 0.3f, 0}, mid + Vec2{-w * 0.1f, 0},
            mid + Vec2{w * 0.45f, 0});
    EXPECT_FLOAT_EQ(f.bg->Scale(), 3.0f);
    EXPECT_TRUE(f.PictureUnderEveryPoint(bar));
    f.Pinch(mid + Vec2{-w * 0.3f, 0}, mid + Vec2{w * 0.3f, 0}, mid + Vec2{-w * 0.2f, 0},
            mid + Vec2{w * 0.2f, 0});
    EXPECT_NEAR(f.bg->Scale(), 2.0f, 0.02f);
    EXPECT_TRUE(f.PictureUnderEveryPoint(bar));
    // Zoomed out again, it is whole and in the middle.
    f.Tap(level_path::kZoomButton);
    f.Step(15);
    EXPECT_NEAR(f.Picture().Center().x, w / 2, 0.5f);
    EXPECT_NEAR(f.Picture().Center().y, h / 2, 0.5f);
  }
}

}  // namespace
