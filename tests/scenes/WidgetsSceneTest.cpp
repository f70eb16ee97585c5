/*
 * Walks once through the widgets demo, tapping one control after another and checking what each
 * changes: screens, tabs, particles, the alert, the loader, sound and a scene reload. It is a
 * single long test, so each step starts from the state the last one left, and an overlay such as
 * the alert must be closed before the next button is tapped. The reload comes last because it
 * replaces the scene's objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "core/KEngine.h"
#include "effects/KParticlePool.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "scenes/demo/WidgetsScene.h"
#include "ui/KScreenManager.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGLoader.h"
#include "ui/VGSceneLoader.h"

using platform::GameObject;
using platform::Vec2;

namespace {

// Waits are counted in these steps: 20 frames are two thirds of a second of game time.
constexpr float kDt = 1.0f / 30;

// The demo booted headless at 1920x1080, driven by injected pointer events.
class WidgetsSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment. This has to come before the boot,
    // since SDL reads the variable when it starts audio.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(scenes::BootWidgetsHeadless(world, app, 40));  // past the default screen's transition
    engine = Kibero::Core::KEngine::Instance();
    ASSERT_NE(engine, nullptr);
  }
  // A missing object or rectangle yields the point (0, 0), so the test goes on after a bad path;
  // only the missing object is reported here, with its path.
  Vec2 Center(const std::string& path) {
    GameObject* go = world.Find(path);
    EXPECT_NE(go, nullptr) << path;
    auto r = go ? app.ScreenRectOf(go) : std::nullopt;
    return r ? r->Center() : Vec2{};
  }
  // Pictures are saved only when the environment variable is set, whatever its value, so a normal
  // run writes none.
  void Shot(const std::string& name) {
    if (std::getenv("PEEKLET_WIDGETS_SHOTS"))
      app.SaveScreenshot(std::string(PEEKLET_BINARY_DIR) + "/" + name + ".png");
  }

  platform::World world;
  platform::Application app{world};
  Kibero::Core::KEngine* engine = nullptr;
};

TEST_F(WidgetsSceneTest, EveryPieceReactsToTaps) {
  auto* alert = engine->GetSystem<Velgra::VGAlertSystem>();
  auto* loader = engine->GetSystem<Velgra::VGLoader>();
  auto* screens = world.Find(scenes::widgets_path::kScreens)->GetComponent<Kibero::UI::KScreenManager>();
  ASSERT_TRUE(alert && loader && screens);
  Shot("widgets_idle");

  app.Tap(Center(std::string(scenes::widgets_path::kButtons) + "/BtnScreens"));
  // Four frames catch the switch part way for the picture; the 20 that follow let it finish before
  // the checks.
  app.StepFrames(4, kDt);
  Shot("widgets_switching");
  app.StepFrames(20, kDt);
  EXPECT_EQ(screens->Showings().back()->id, "b");
  EXPECT_FALSE(world.Find(scenes::widgets_path::kScreenA)->ActiveSelf());

  app.Tap(Center(std::string(scenes::widgets_path::kTabBars) + "/Tab2"));
  app.StepFrames(1, kDt);
  EXPECT_TRUE(world.Find(std::string(scenes::widgets_path::kTabPages) + "/Page2")->ActiveSelf());
  EXPECT_FALSE(world.Find(std::string(scenes::widgets_path::kTabPages) + "/Page0")->ActiveSelf());

  auto* pool = world.Find(scenes::widgets_path::kParticles)->GetComponent<Kibero::TwoDee::KParticlePool>();
  // These points are fixed for the 1920x1080 window, unlike the taps that look up an object's
  // centre.
  app.Tap({960, 130});
  app.Drag({700, 900}, {1300, 880}, 8, kDt);
  EXPECT_GE(pool->Pool().ActiveObjects().size(), 5u);  // a burst and a trail
  app.StepFrames(3, kDt);
  Shot("widgets_particles");

  app.Tap(Center(std::string(scenes::widgets_path::kButtons) + "/BtnAlert"));
  app.StepFrames(20, kDt);  // past the opening pulse
  EXPECT_TRUE(alert->IsOpen());
  Shot("widgets_alert");
  app.Tap(Center("Engine/Alert/Box/Buttons/No"));
  app.StepFrames(15, kDt);
  EXPECT_FALSE(alert->IsOpen());

  app.Tap(Center(std::string(scenes::widgets_path::kButtons) + "/BtnLoader"));
  app.StepFrames(10, kDt);
  EXPECT_TRUE(loader->IsShown());
  Shot("widgets_loader");
  // With the 10 frames above this makes 85, about 2.8 seconds after the tap, by which time the
  // loader must have hidden itself.
  app.StepFrames(75, kDt);
  EXPECT_FALSE(loader->IsShown());

  auto* sfx = engine->GetSystem<Kibero::Audio::KAudioSystem>()->GetManager<Kibero::Audio::KSfxManager>();
  app.Tap(Center(std::string(scenes::widgets_path::kButtons) + "/BtnSound"));
  EXPECT_FALSE(sfx->CurrentPlaying().empty());

  auto* sceneLoader = engine->GetSystem<Velgra::VGSceneLoader>();
  // Taken before the tap because a reloaded scene can have the same name; the handle tells the new
  // load from the old one.
  const int handle = world.ActiveScene().handle;
  app.Tap(Center(std::string(scenes::widgets_path::kButtons) + "/BtnScene"));
  app.StepFrames(10, kDt);
  Shot("widgets_curtain");
  // Waits for at most 60 frames, or two seconds, so a curtain that never lifts cannot hang the
  // test.
  for (int i = 0; i < 60 && (sceneLoader->IsBusy() || sceneLoader->IsFading()); ++i) app.StepFrames(1, kDt);
  EXPECT_NE(world.ActiveScene().handle, handle);  // reloaded behind the curtain
  EXPECT_EQ(Kibero::Core::KEngine::Instance(), engine);
  // Screen A was hidden by the first tap, so finding it active again shows that the scene started
  // afresh, while the engine stayed the same object.
  EXPECT_TRUE(world.Find(scenes::widgets_path::kScreenA)->ActiveSelf());
}

}  // namespace
