/*
 * Plays the splat scene headless at three window sizes, from the countdown through play to the end
 * screen. The fixture points the data folder at a temporary one, loads the scene and keeps its
 * game object; the tests then step fixed frames until the game reports the state they need. One
 * test works out from the object models how far a picture can stray from its lane, one taps
 * pictures and follows the score to the end screen and the saved file, and one checks icons and
 * opacity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "arcade/KArcShootObjectContainer.h"
#include "arcade/KArcShootSystem.h"
#include "arcade/PLSplatGame.h"
#include "arcade/PLSplatObject.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "core/KEngine.h"
#include "platform/app/Application.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/World.h"
#include "scenes/SplatScene.h"
#include "support/TempFolder.h"

using namespace platform;
using Kibero::ArcadeShooting::KArcShootObjectContainer;
using Velgra::Peeklet::PLSplatGame;
using Velgra::Peeklet::PLSplatObject;

namespace {

struct Shape {
  int width, height;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, where it
// would otherwise print the raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class SplatSceneTest : public ::testing::TestWithParam<Shape> {
 protected:
  SplatSceneTest() : data("splat-scene") {}
  void SetUp() override {
    // Set before the scene loads, so that files reached through the data folder during the test
    // land in the temporary one.
    DataFolder::SetPath(data.Path());
    world.RegisterScene(scenes::kSplatScene, scenes::BuildSplat);
    ASSERT_TRUE(app.Open({.headless = true, .width = GetParam().width, .height = GetParam().height}));
    ASSERT_TRUE(world.LoadSceneNow(scenes::kSplatScene));
    app.StepFrames(1, kDt);
    // front() needs a non-empty list. The assertions above leave SetUp when opening or loading
    // fails, so this line runs only with the scene loaded.
    game = world.FindAll<PLSplatGame>().front();
  }
  void TearDown() override { app.Close(); }

  // Uses EXPECT because a fatal assertion cannot return from a function that has a result. After a
  // failure the caller goes on with an empty rectangle.
  Rect ScreenRect(const GameObject* go) {
    auto r = app.ScreenRectOf(go);
    EXPECT_TRUE(r) << go->Name();
    return r.value_or(Rect{});
  }
  float Scale() const { return std::min(GetParam().width / 1920.0f, GetParam().height / 1080.0f); }
  // Takes a pointer to one of the game's state queries and steps until it holds, for at most 6000
  // frames, or 100 seconds of game time. The assertion leaves only this helper, so a caller
  // carries on after a failure.
  void PlayUntil(bool (PLSplatGame::*state)() const) {
    for (int i = 0; i < 6000 && !(game->*state)(); ++i) app.StepFrames(1, kDt);
    ASSERT_TRUE((game->*state)());
  }

  Kibero::Audio::KSfxManager* Sfx() const {
    return Kibero::Core::KEngine::Instance()
        ->GetSystem<Kibero::Audio::KAudioSystem>()
        ->GetManager<Kibero::Audio::KSfxManager>();
  }

  static constexpr float kDt = 1.0f / 60;
  // Declared ahead of world and app: members are destroyed in reverse order, so the folder
  // outlives both.
  peeklet::test::TempFolder data;
  World world;
  Application app{world};
  PLSplatGame* game = nullptr;
};

TEST_P(SplatSceneTest, NoFlyingPictureCanReachUnderTheHudOrOffTheScreen) {
  // Screen y grows upward here, so a rectangle's y is its lower edge, and the smaller of the two
  // is the lowest line the pictures must stay under.
  const float hudBottom = std::min(ScreenRect(world.Find(scenes::splat_path::kHud)).y,
                                   ScreenRect(world.Find(scenes::splat_path::kPause)).y);
  auto lanes = world.FindAll<KArcShootObjectContainer>();
  ASSERT_EQ(lanes.size(), 3u);
  const auto models = PLSplatObject::LoadModels("data/arcade/splat_objects");
  // The exact counts of lanes and models keep the nested loops from passing without having
  // compared anything.
  ASSERT_EQ(models.size(), 10u);
  for (auto* lane : lanes) {
    const float y = ScreenRect(lane->gameObject()).Center().y;
    // The reach is twice the wave's amplitude plus half the largest picture side, turned into
    // pixels. For an amplitude of 50 and a half side of 60 it is 160 units, or 120 pixels at
    // 1440x1080, where the scale is 0.75.
    for (const auto& m : models) {
      // the wave drifts at most twice its amplitude from the lane's line, either way
      const float reach = (2 * PLSplatObject::WaveFrameRate * m.model.magnitude / m.model.frequency +
                           PLSplatObject::MaxPictureSide / 2) *
                          Scale();
      EXPECT_LT(y + reach, hudBottom) << lane->gameObject()->Name() << " " << m.sprite;
      EXPECT_GT(y - reach, 0) << lane->gameObject()->Name() << " " << m.sprite;
    }
  }
}

TEST_P(SplatSceneTest, TapsOnFlyingPicturesScoreAndTheEndShowsTheScore) {
  app.StepFrames(40, kDt);
  EXPECT_TRUE(Sfx()->IsSoundPlaying("ding"));  // each number of the countdown rings
  PlayUntil(&PLSplatGame::IsPlaying);
  // Two and a half seconds of play, which gives pictures time to fly fully into view.
  app.StepFrames(150, kDt);
  int taps = 0;
  for (auto* lane : world.FindAll<KArcShootObjectContainer>()) {
    for (auto* obj : lane->ActiveObjects()) {
      // The tap lands 10 layer units to the right of this rectangle, at mid height: 10 pixels at
      // 1920x1080 and 7.5 at 1440x1080.
      Rect r = ScreenRect(obj->gameObject());
      if (r.x < 0 || r.xMax() > GetParam().width) continue;  // still coming in
      // near the picture's edge counts too: the hit area is larger than the picture
      app.Tap({r.xMax() + 10 * Scale(), r.Center().y});
      ++taps;
      EXPECT_TRUE(Sfx()->IsSoundPlaying("splat") || Sfx()->IsSoundPlaying("splat_bonus"));
      // One tap per lane is enough, and leaving here also avoids walking on through a list that
      // the hit may have changed.
      break;
    }
  }
  ASSERT_GT(taps, 0);
  // A lower bound, which holds as long as each hit is worth at least one point.
  EXPECT_GE(game->CurrentScore.Value(), taps);
  PlayUntil(&PLSplatGame::HasEnded);
  app.StepFrames(40, kDt);
  GameObject* end = world.Find(scenes::splat_path::kEnd);
  ASSERT_TRUE(end->ActiveSelf());
  EXPECT_FALSE(world.Find(scenes::splat_path::kPlay)->ActiveSelf());
  EXPECT_EQ(
      world.Find(std::string(scenes::splat_path::kEndScores) + "/Score")->GetComponent<Text>()->GetText(),
      std::to_string(game->CurrentScore.Value()));
  // The data folder starts out fresh, so this game's score is also the best one. The whole text is
  // compared: a score of 7 must be saved as {"highScore":7}, without spaces.
  EXPECT_EQ(peeklet::test::ReadFile(Kibero::ArcadeShooting::KArcShootSystem::ProgressDataPath()),
            "{\"highScore\":" + std::to_string(game->CurrentScore.Value()) + "}");
}

// Pictures a pre-reader reads: a star by this game's score, a crown by the best, in play and at the
// end; the score in play is drawn at full strength.
TEST_P(SplatSceneTest, TheScoresAreMarkedWithAStarAndACrownAndThePlayScoreIsOpaque) {
  // Reduces a sprite's name to its bare file name, so "some/folder/star.png" becomes "star". An
  // object without an image or sprite gives an empty string, which fails the comparison instead of
  // crashing.
  auto icon = [&](const std::string& path) {
    auto* img = world.Find(path)->GetComponent<Image>();
    return img && img->GetSprite() ? std::filesystem::path(img->GetSprite()->Name()).stem().string() : "";
  };
  EXPECT_EQ(icon(std::string(scenes::splat_path::kScore) + "/Icon"), "star");
  EXPECT_EQ(icon(std::string(scenes::splat_path::kHud) + "/Best/Icon"), "crown");
  EXPECT_EQ(icon(std::string(scenes::splat_path::kEndScores) + "/ScoreIcon"), "star");
  EXPECT_EQ(icon(std::string(scenes::splat_path::kEndScores) + "/BestIcon"), "crown");
  PlayUntil(&PLSplatGame::IsPlaying);
  for (const std::string& path :
       {std::string(scenes::splat_path::kScore), std::string(scenes::splat_path::kScore) + "/Icon"})
    EXPECT_FLOAT_EQ(world.Find(path)->GetComponent<Image>()->GetColor().a, 1.0f) << path;
  EXPECT_FLOAT_EQ(world.Find(scenes::splat_path::kScoreValue)->GetComponent<Text>()->GetColor().a, 1.0f);
  // A canvas group's alpha also fades everything below it, so an opaque colour alone proves
  // little; every ancestor that has a group is checked too.
  for (GameObject* go = world.Find(scenes::splat_path::kScore); go; go = go->Parent())
    if (auto* group = go->GetComponent<CanvasGroup>()) {
      EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << go->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SplatSceneTest,
                         ::testing::Values(Shape{1920, 1080}, Shape{1440, 1080}, Shape{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
