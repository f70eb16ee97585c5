#include <gtest/gtest.h>

#include <string>

#include "app/automation/TapTargets.h"
#include "content/HogSystem.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/gui/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "support/LevelFixture.h"
#include "support/LoopbackServer.h"

using namespace Velgra::Hog;
using peeklet::test::LevelFixture;
using platform::Vec2;

namespace {

// A 192 x 108 foreground (a tenth of the 1920 x 1080 layer): clear but for a hedge over the
// lower half of the first object of LevelFixture::Row (x -660..-540, y -160..-40 in layer units).
std::string HedgePng() {
  platform::Picture pic{192, 108, std::vector<std::uint8_t>(192 * 108 * 4, 0)};
  for (int y = 64; y < 72; ++y) {
    for (int x = 28; x < 44; ++x) {
      std::uint8_t* p = &pic.rgba[(static_cast<std::size_t>(y) * 192 + x) * 4];
      p[1] = 140;
      p[3] = 255;
    }
  }
  auto png = platform::EncodePng(pic);
  return png ? std::string(png->begin(), png->end()) : std::string();
}

// Taps at the upper and lower quarter of an object's rectangle.
Vec2 Upper(LevelFixture& f, const HogGameObject* obj) {
  const platform::Rect r = *f.app.ScreenRectOf(obj->gameObject());
  return {r.x + r.width / 2, r.y + r.height * 0.8f};
}
Vec2 Lower(LevelFixture& f, const HogGameObject* obj) {
  const platform::Rect r = *f.app.ScreenRectOf(obj->gameObject());
  return {r.x + r.width / 2, r.y + r.height * 0.2f};
}

platform::Image* WrongFx(LevelFixture& f) {
  return f.world.Find(level_path::kWrongFx)->GetComponent<platform::Image>();
}

}  // namespace

// The level's foreground comes from the server after its picture, goes into the cache like the
// picture, and takes the taps where it covers an object: they are misses. The automation's point
// for the object is one a tap reaches.
TEST(HogForegroundTest, ADownloadedForegroundCoversPartOfAnObjectAndTakesTapsThere) {
  testsupport::LoopbackServer server;
  const std::string png = HedgePng();
  ASSERT_FALSE(png.empty());
  server.Server().Get(
      "/peeklet/backgrounds/hedge_fg.png",
      [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
  ASSERT_TRUE(server.Start());
  LevelFixture f(1920, 1080, server.Url(""));
  f.SelectOwn("park", "picture", LevelFixture::Row(3), 1);
  f.Content().SelectedGameplay()->levels[0]->fg = "hedge_fg.png";
  f.Content().bgPool->urlSprites.push_back("hedge_fg.png");
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc && gc->fg);
  ASSERT_TRUE(f.StepUntil([&] { return gc->fg->gameObject()->ActiveInHierarchy(); }));
  EXPECT_EQ(gc->fg->GetSprite()->Name(), "hedge_fg.png");
  EXPECT_TRUE(platform::DataFolder::Exists("hedge_fg.png"));
  EXPECT_TRUE(gc->bg->GetSprite());  // the built-in picture under it

  HogGameObject* hidden = gc->HiddenObjects()[0];
  const peeklet::automation::TapTarget t = peeklet::automation::TargetOf(f.app, hidden->gameObject());
  ASSERT_TRUE(t.tapPoint);
  EXPECT_GT(t.tapPoint->y, Lower(f, hidden).y);  // above the hedge

  EXPECT_FALSE(WrongFx(f)->GetSprite());
  f.app.Tap(Lower(f, hidden));
  f.Step();
  EXPECT_EQ(gc->RemainingObjects().size(), 3u);
  EXPECT_TRUE(WrongFx(f)->GetSprite()) << "a tap on the hedge is a miss";
  f.app.Tap(*t.tapPoint);
  f.Step();
  EXPECT_EQ(gc->RemainingObjects().size(), 2u);
  // Another object, not under the hedge, is found wherever its rectangle is tapped.
  f.app.Tap(Lower(f, gc->HiddenObjects()[1]));
  f.Step();
  EXPECT_EQ(gc->RemainingObjects().size(), 1u);
}

// A level that names no foreground, as in every older catalogue, has none in the way.
TEST(HogForegroundTest, NoForegroundNamedMeansNothingAboveTheObjects) {
  LevelFixture f;
  f.SelectOwn("park", "picture", LevelFixture::Row(3), 1);
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc && gc->fg);
  f.Step(5);
  EXPECT_FALSE(gc->fg->gameObject()->ActiveInHierarchy());
  f.app.Tap(Lower(f, gc->HiddenObjects()[0]));
  f.Step();
  EXPECT_EQ(gc->RemainingObjects().size(), 2u);
  f.app.Tap(Upper(f, gc->HiddenObjects()[1]));
  f.Step();
  EXPECT_EQ(gc->RemainingObjects().size(), 1u);
}
