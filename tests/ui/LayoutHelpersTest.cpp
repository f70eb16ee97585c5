/*
 * Checks the scales and match modes that the layout components set for given screen sizes, parents
 * and canvases. Each test sets a screen size, builds a small object tree, steps the world and
 * compares the result with numbers worked out by hand. The screen size is shared global state, so
 * when it is set relative to adding a component matters.
 */
#include <gtest/gtest.h>

#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/RectTransform.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/World.h"
#include "ui/KScaleFitCanvas.h"
#include "ui/VGAspectScaler.h"
#include "ui/VGCanvasScalerAdjuster.h"
#include "ui/VGFitToParent.h"
#include "ui/VGRootCanvasScaler.h"

using platform::GameObject;
using platform::RectTransform;

namespace {

struct LayoutHelpersTest : ::testing::Test {
  // Writes to the process-wide PlatformInfo and nothing here restores it, so a test must set its
  // own size before building objects.
  void Screen(int w, int h) {
    platform::PlatformInfo::Get().screenWidth = w;
    platform::PlatformInfo::Get().screenHeight = h;
  }
  RectTransform* Rect(GameObject* go, platform::Vec2 size) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
  }
  platform::World world;
};

TEST_F(LayoutHelpersTest, FitToParentSkipsTabletsOnlyWhenAskedTo) {
  // The offset is taken once from each side length of the parent: (1000 - 20) / 500 = 1.96 across
  // and (600 - 20) / 300 = 1.933 down. The axes are fitted separately, so the child's proportions
  // may change.
  struct Case {
    int w, h;
    bool ignoreOnIpad;
    float sx, sy;
  } cases[] = {
      {2048, 1536, true, 1, 1},                  // ratio 1.33: left alone
      {2048, 1536, false, 1.96f, 580.0f / 300},  // fitted anyway
      {2436, 1125, true, 1.96f, 580.0f / 300},   // ratio 2.17: fitted
  };
  for (const Case& c : cases) {
    Screen(c.w, c.h);
    GameObject* parent = world.CreateObject("Parent");
    Rect(parent, {1000, 600});
    GameObject* child = world.CreateObject("Child", parent);
    RectTransform* rt = Rect(child, {500, 300});
    {
      platform::World::BuildScope scope(world);
      auto* fit = child->AddComponent<Velgra::VGFitToParent>();
      fit->offset = 20;
      fit->ignoreOnIpad = c.ignoreOnIpad;
    }
    world.Step(0.1f);
    EXPECT_NEAR(rt->LocalScale().x, c.sx, 1e-4) << c.w << "x" << c.h << " " << c.ignoreOnIpad;
    EXPECT_NEAR(rt->LocalScale().y, c.sy, 1e-4) << c.w << "x" << c.h << " " << c.ignoreOnIpad;
    // Removes this case's parent so that the next case starts with a new one.
    world.DestroyImmediate(parent);
  }
}

TEST_F(LayoutHelpersTest, AspectScalerCanvasAdjusterAndScaleCopy) {
  Screen(2048, 1536);
  GameObject* a = world.CreateObject("Wide");
  RectTransform* rt = Rect(a, {2272, 100});
  a->AddComponent<Velgra::VGAspectScaler>();

  GameObject* canvas = world.CreateObject("Canvas");
  auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
  GameObject* phoneCanvas = world.CreateObject("PhoneCanvas");
  auto* phoneScaler = phoneCanvas->AddComponent<platform::CanvasScaler>();
  canvas->transform().SetLocalScale({0.5f, 0.5f, 1});
  GameObject* root = world.CreateObject("Root");
  {
    platform::World::BuildScope scope(world);
    canvas->AddComponent<Velgra::VGCanvasScalerAdjuster>()->canvasScaler = scaler;
    auto* copy = root->AddComponent<Kibero::TwoDee::KScaleFitCanvas>();
    copy->canvasObject = &canvas->transform();
    copy->rootObject = &root->transform();
  }
  // Changed before the only step, yet the first scaler must still end up with Expand. Its adjuster
  // therefore has to choose by the 2048x1536 screen before this line, and only the phone canvas
  // sees the wider one.
  Screen(2436, 1125);
  {
    platform::World::BuildScope scope(world);
    phoneCanvas->AddComponent<Velgra::VGCanvasScalerAdjuster>()->canvasScaler = phoneScaler;
  }
  world.Step(0.1f);
  EXPECT_FLOAT_EQ(rt->LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(rt->LocalScale().y, 2.0f);
  EXPECT_EQ(scaler->MatchMode(), platform::CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_EQ(phoneScaler->MatchMode(), platform::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  EXPECT_EQ(root->transform().LocalScale(), (platform::Vec3{0.5f, 0.5f, 1}));
}

TEST_F(LayoutHelpersTest, RootCanvasScalerUndoesTheCanvasScale) {
  Screen(1920, 1080);
  GameObject* canvas = world.CreateObject("Canvas");
  {
    platform::World::BuildScope scope(world);
    canvas->AddComponent<platform::Canvas>();
    // 1920 / 960 and 1080 / 540 both give 2, so width and height agree on the factor.
    canvas->AddComponent<platform::CanvasScaler>()->SetReferenceResolution({960, 540});  // scale factor 2
  }
  GameObject* panel = world.CreateObject("Panel", canvas);
  GameObject* badge = world.CreateObject("Badge", panel);
  RectTransform* rt = Rect(badge, {100, 100});
  // This step lets the canvas take its scale of 2 before the badge gets its component. The badge,
  // two levels down, then needs 1 / 2 = 0.5 to come out at a net scale of 1.
  world.Step(0.1f);
  ASSERT_FLOAT_EQ(canvas->transform().LocalScale().x, 2.0f);
  badge->AddComponent<Velgra::VGRootCanvasScaler>();
  world.Step(0.1f);
  EXPECT_FLOAT_EQ(rt->LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(rt->LocalScale().y, 0.5f);
}

}  // namespace
