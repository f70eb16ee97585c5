#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KCoreExt.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/scene/World.h"
#include "ui/VGLoader.h"
#include "ui/VGSceneLoader.h"
#include "util/ColorExt.h"

using platform::GameObject;

namespace {

constexpr float kDt = 0.1f;

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    auto* go = world.CreateObject("SceneLoader");
    loader = go->AddComponent<Velgra::VGSceneLoader>();
    auto* curtainObj = world.CreateObject("Curtain", go);
    curtain = curtainObj->AddComponent<platform::CanvasGroup>();
    curtain->SetAlpha(0);
    loader->canvasGroup = curtain;
    loader->InitSystem();
  }
  // One frame as the engine runs it: the system's update (its tasks), then the world's step, in
  // which the curtain's fade bound to the loader ticks.
  void Frame() {
    loader->UpdateSystem(kDt);
    world.Step(kDt);
  }
  // Steps until the curtain is gone again (at most 40 frames); records each frame's alpha.
  void Run(int maxFrames = 40) {
    for (int i = 0; i < maxFrames; ++i) {
      ++frame;
      Frame();
      alphas.push_back(Active() ? curtain->Alpha() : -1);
      if (!Active() && !loader->IsBusy() && !loader->IsFading()) return;
    }
  }
  bool Active() const { return curtain->gameObject()->ActiveSelf(); }

  platform::World world;
  Velgra::VGSceneLoader* loader;
  platform::CanvasGroup* curtain;
  std::vector<float> alphas;
  int frame = 0;
};

TEST_F(SceneLoaderTest, CurtainCoversTheTasksAndFadesOutWhenAllAreDone) {
  EXPECT_FALSE(Active());
  std::vector<std::pair<std::string, float>> ran;  // task and the curtain's alpha when it ran
  loader->Load({{[&] {
                  ran.push_back({"a", curtain->Alpha()});
                }},
                {[&] {
                  ran.push_back({"b", curtain->Alpha()});
                }}});
  EXPECT_TRUE(Active());
  EXPECT_FALSE(loader->IsBusy());  // tasks wait for the fade-in
  Run();
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0], (std::pair<std::string, float>{"a", 1.0f}));
  EXPECT_EQ(ran[1], (std::pair<std::string, float>{"b", 1.0f}));
  EXPECT_FALSE(Active());

  // Fade-in: below 0.9 first, then the jump to exactly 1; fade-out starts from 1 and ends at 0.
  ASSERT_GT(alphas.size(), 12u);
  EXPECT_GT(alphas[0], 0.0f);
  EXPECT_LT(alphas[0], 0.9f);
  EXPECT_EQ(alphas[1], 1.0f);
  // The search skips the first entry, which is below 1 because of the fade-in, and so finds the
  // start of the fade-out. The loop after it stops at the -1 marker, which would otherwise pass as
  // one more drop.
  auto firstDrop = std::find_if(alphas.begin() + 1, alphas.end(), [](float a) { return a < 1.0f; });
  ASSERT_NE(firstDrop, alphas.end());
  for (auto it = firstDrop; it + 1 != alphas.end() && *(it + 1) >= 0; ++it) EXPECT_LE(*(it + 1), *it);
  // The curtain is seen at exactly 0 for one recorded frame before it is switched off.
  EXPECT_EQ(alphas[alphas.size() - 2], 0.0f);
  EXPECT_EQ(alphas.back(), -1.0f);  // inactive at the end of the fade-out
  EXPECT_EQ(loader->Progress().Value(), (Kibero::CapacityData(2, 2)));
}

TEST_F(SceneLoaderTest, LoadWhileTasksAreQueuedFadesInButTheBatchIsRefused) {
  std::vector<std::string> ran;
  loader->Load({{[&] { ran.push_back("first"); }}});
  for (int i = 0; i < 7; ++i) Frame();  // fade-in over, the task is queued
  ASSERT_TRUE(loader->IsBusy());
  ASSERT_TRUE(ran.empty());
  loader->Load({{[&] { ran.push_back("second"); }}});
  Run();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  EXPECT_FALSE(Active());
}

TEST_F(SceneLoaderTest, SceneChangeThroughTheCoreHelperLoadsBehindTheCurtain) {
  world.RegisterScene("Menu", [](platform::World& w) { w.CreateObject("MenuRoot"); });
  world.RegisterScene("Game", [](platform::World& w) { w.CreateObject("GameRoot"); });
  // The loader must survive both scene loads below, since it is what carries the change from Menu
  // to Game.
  world.DontDestroyOnLoad(loader->gameObject());
  world.LoadSceneNow("Menu");
  bool actRan = false;
  Kibero::KCoreExt::LoadScene(loader, "Game", [&] { actRan = true; });
  std::string sceneWhileCovered;
  for (int i = 0; i < 30; ++i) {
    // The world steps before the loader in each round. The name is overwritten whenever the
    // curtain is fully opaque, so what remains is the scene that was active in the last covered
    // frame.
    world.Step(kDt);
    loader->UpdateSystem(kDt);
    if (curtain->gameObject()->ActiveSelf() && curtain->Alpha() == 1.0f)
      sceneWhileCovered = world.ActiveScene().name;
  }
  EXPECT_TRUE(actRan);
  EXPECT_EQ(world.ActiveScene().name, "Game");
  EXPECT_EQ(sceneWhileCovered, "Game");  // the new scene was there before the curtain lifted
  EXPECT_FALSE(Active());
}

TEST(VGLoaderTest, DotsFadeInOneAfterAnotherAndHidingKeepsTheAnimation) {
  platform::World world;
  auto* go = world.CreateObject("Loader");
  auto* loader = go->AddComponent<Velgra::VGLoader>();
  auto* canvasObj = world.CreateObject("LoadingCanvas", go);
  loader->loadingCanvas = canvasObj->AddComponent<platform::Canvas>();
  for (int i = 0; i < 3; ++i)
    loader->icons.push_back(
        world.CreateObject("Dot" + std::to_string(i), canvasObj)->AddComponent<platform::Image>());
  loader->InitSystem();
  EXPECT_FALSE(canvasObj->ActiveSelf());
  EXPECT_FALSE(loader->loadingCanvas->Enabled());

  loader->Show(true);
  EXPECT_TRUE(canvasObj->ActiveSelf());
  // the 0.1 s delay ends in frame 2 (it must be exceeded), frames 3 to 5 run 0.3 of 0.5 s
  for (int i = 0; i < 5; ++i) world.Step(kDt);  // the dots' animation is bound to the loader
  float a0 = loader->icons[0]->Alpha(), a1 = loader->icons[1]->Alpha(), a2 = loader->icons[2]->Alpha();
  EXPECT_NEAR(a0, 0.6f, 1e-4);
  EXPECT_NEAR(a1, 0.5f, 1e-4);
  EXPECT_NEAR(a2, 0.4f, 1e-4);
  EXPECT_EQ(loader->icons[0]->GetColor().r, (Kibero::ColorExt::HexToColor("#f5f6fa").r));

  loader->Show(false);
  EXPECT_FALSE(canvasObj->ActiveSelf());
  world.Step(kDt);
  EXPECT_NE(loader->icons[0]->Alpha(), a0);  // still animating behind the hidden canvas
}

}  // namespace
