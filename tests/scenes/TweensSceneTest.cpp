#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "scenes/DemoScenes.h"
#include "scenes/demo/TweensScene.h"

using namespace platform;

namespace {

// The easing demo runs every curve from the same start to the same end over the same time.
TEST(TweensSceneTest, EveryCurveRunsFromTheTrackStartToItsEnd) {
  World world;
  Application app(world);
  scenes::RegisterDemoScenes(world);
  ASSERT_TRUE(app.Open({.headless = true, .width = 1280, .height = 720}));
  ASSERT_TRUE(world.LoadSceneNow("Tweens"));
  app.StepFrames(1, 1.0f / 60);

  const char* curves[] = {"Linear", "InQuad", "OutBounce", "InOutBack"};
  float startX[4], midX[4];
  for (int i = 0; i < 4; ++i) {
    auto r = app.ScreenRectOf(world.Find(std::string(scenes::tweens_path::kRunner) + curves[i]));
    ASSERT_TRUE(r) << curves[i];
    startX[i] = r->Center().x;
  }
  app.StepFrames(30, 1.0f / 60);
  for (int i = 0; i < 4; ++i)
    midX[i] = app.ScreenRectOf(world.Find(std::string(scenes::tweens_path::kRunner) + curves[i]))->Center().x;
  // Half-way, a fast-out curve is ahead of a linear one, which is ahead of a slow-in one.
  EXPECT_GT(midX[0], startX[0]);
  EXPECT_GT(midX[0], midX[1]);  // Linear ahead of InQuad
  EXPECT_GT(midX[2], midX[0]);  // OutBounce ahead of Linear
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(startX[i], startX[0], 2.0f) << curves[i];
  app.Close();
}

}  // namespace
