#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app/Application.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/World.h"
#include "scenes/DemoScenes.h"
#include "scenes/demo/ShowcaseScene.h"
#include "scenes/demo/ShowcaseWidgets.h"

using namespace platform;

namespace {

class Showcase : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes::RegisterDemoScenes(world);
    ASSERT_TRUE(app.Open({true, 1280, 720, "test"}));
    ASSERT_TRUE(world.LoadSceneNow("Showcase"));
  }
  void TearDown() override { app.Close(); }
  Vec2 CentreOf(const char* path) {
    auto r = app.ScreenRectOf(world.Find(path));
    EXPECT_TRUE(r.has_value()) << path;
    return r ? r->Center() : Vec2{};
  }

  World world;
  Application app{world};
};

TEST_F(Showcase, ButtonCountsTapsAndListScrollsWithinItsEnds) {
  app.StepFrames(2, 1.0f / 60);
  auto* label = world.Find(scenes::showcase_path::kButtonLabel)->GetComponent<Text>();
  app.Tap(CentreOf(scenes::showcase_path::kButton));
  app.Tap(CentreOf(scenes::showcase_path::kButton));
  EXPECT_EQ(label->GetText(), "Taps: 2");
  // a drag that starts on the button is no tap
  Vec2 c = CentreOf(scenes::showcase_path::kButton);
  app.Drag(c, c + Vec2{0, 60}, 6, 1.0f / 60);
  EXPECT_EQ(label->GetText(), "Taps: 2");

  auto* content = world.Find(scenes::showcase_path::kListContent)->GetComponent<RectTransform>();
  float start = content->AnchoredPosition().y;
  Vec2 list = CentreOf(scenes::showcase_path::kListViewport);
  // 100 px up on a 2/3 scale screen: 150 units less the drag threshold, and it glides on a little
  app.Drag(list, list + Vec2{0, 100}, 5, 1.0f / 60);
  EXPECT_GT(content->AnchoredPosition().y, start + 100);
  // flung far past either end, it comes back to that end
  app.Drag(list, list + Vec2{0, 3000}, 5, 1.0f / 60);
  app.StepFrames(120, 1.0f / 60);
  float overflow = content->Height() -
                   world.Find(scenes::showcase_path::kListViewport)->GetComponent<RectTransform>()->Height();
  EXPECT_NEAR(content->AnchoredPosition().y, overflow, 0.01f);
  app.Drag(list, list - Vec2{0, 3000}, 5, 1.0f / 60);
  app.StepFrames(120, 1.0f / 60);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
}

TEST_F(Showcase, AnimatorEventsReachTheCounter) {
  auto* counter =
      world.Find(scenes::showcase_path::kDancer)->GetComponent<scenes::showcase::ShowcaseBounceCounter>();
  app.StepFrames(130, 1.0f / 60);  // a little over two seconds: events at 1 s and 2 s
  EXPECT_EQ(counter->Count(), 2);
}

// Compares the showcase at 1280x720 with tests/scenes/golden/showcase_1280x720.png.
// After an intended change of the look, regenerate it with PEEKLET_UPDATE_GOLDEN=1 and look at it.
TEST_F(Showcase, MatchesTheGoldenImage) {
  app.StepFrames(30, 1.0f / 60);
  const std::filesystem::path golden =
      std::filesystem::path(PEEKLET_SOURCE_DIR) / "tests/scenes/golden/showcase_1280x720.png";
  const std::filesystem::path actual =
      std::filesystem::path(PEEKLET_BINARY_DIR) / "showcase_1280x720.actual.png";
  ASSERT_TRUE(app.SaveScreenshot(actual.string()));
  if (const char* update = std::getenv("PEEKLET_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::filesystem::copy_file(actual, golden, std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "golden image rewritten: " << golden;
  }
  SDL_Surface* want = IMG_Load(golden.string().c_str());
  SDL_Surface* got = IMG_Load(actual.string().c_str());
  ASSERT_NE(want, nullptr) << "missing " << golden << " (run with PEEKLET_UPDATE_GOLDEN=1)";
  ASSERT_NE(got, nullptr);
  SDL_Surface* a = SDL_ConvertSurfaceFormat(want, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(got, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(want);
  SDL_FreeSurface(got);
  ASSERT_EQ(a->w, b->w);
  ASSERT_EQ(a->h, b->h);
  // per pixel: every channel within 24 levels; up to 0.2% of the pixels may differ more
  const int tolerance = 24;
  long differing = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
      auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
      for (int ch = 0; ch < 4; ++ch)
        if (std::abs(pa[ch] - pb[ch]) > tolerance) {
          ++differing;
          break;
        }
    }
  long total = static_cast<long>(a->w) * a->h;
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  EXPECT_LE(differing, total / 500) << differing << " pixels differ; compare " << actual << " with "
                                    << golden;
}

}  // namespace
