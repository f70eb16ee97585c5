#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "hog/HogGameController.h"
#include "hog/VGHogGameBg.h"
#include "kids/PLHogBackdrop.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "support/LevelFixture.h"

using peeklet::test::LevelFixture;
using platform::Picture;
using Velgra::Peeklet::Hog::PLHogBackdrop;
using Side = PLHogBackdrop::Side;

namespace {

struct Rgb {
  int r, g, b;
};

Rgb At(const Picture& p, int x, int y) {
  const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {px[0], px[1], px[2]};
}

// Sky over grass, with a red square touching the middle of each edge: the shape a copy would show.
Picture Landscape() {
  Picture p;
  p.width = 960;
  p.height = 540;
  p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const bool square = (std::abs(x - 480) < 30 && (y < 60 || y >= 480)) ||
                          (std::abs(y - 270) < 30 && (x < 60 || x >= 900));
      Rgb c = square ? Rgb{230, 40, 40} : y < 270 ? Rgb{120, 190, 240} : Rgb{110, 200, 90};
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
      px[0] = static_cast<std::uint8_t>(c.r);
      px[1] = static_cast<std::uint8_t>(c.g);
      px[2] = static_cast<std::uint8_t>(c.b);
      px[3] = 255;
    }
  }
  return p;
}

// A band carries on the colours of the edge it touches (sky beside sky, grass beside grass), with
// no sharp step anywhere in it, and the square at the edge is no more than a soft tint that has
// nearly faded out at the screen's edge.
TEST(PLHogBackdropTest, ABandCarriesTheEdgeOnWithoutItsShapes) {
  const Picture picture = Landscape();
  const struct {
    Side side;
    bool vertical, pictureFirst;  // along the picture's height; its near side is at x or y 0
  } sides[] = {{Side::Left, true, false},
               {Side::Right, true, true},
               {Side::Top, false, false},
               {Side::Bottom, false, true}};
  for (const auto& c : sides) {
    SCOPED_TRACE(static_cast<int>(c.side));
    const Picture band = PLHogBackdrop::BandPicture(picture, c.side, platform::Color::White());
    ASSERT_FALSE(band.Empty());
    EXPECT_EQ(c.vertical, band.height > band.width) << "long along the edge it touches";
    const int along = c.vertical ? band.height : band.width, across = c.vertical ? band.width : band.height;
    auto cell = [&](int a, int d) {  // d: 0 beside the picture, across - 1 at the screen's edge
      const int j = c.pictureFirst ? d : across - 1 - d;
      return c.vertical ? At(band, j, a) : At(band, a, j);
    };
    int step = 0, nearRed = 0, farRed = 0;
    for (int a = 0; a < along; ++a) {
      for (int d = 0; d < across; ++d) {
        const Rgb p = cell(a, d);
        if (a + 1 < along) {
          const Rgb q = cell(a + 1, d);
          step = std::max({step, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
        if (d + 1 < across) {
          const Rgb q = cell(a, d + 1);
          step = std::max({step, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
      }
      nearRed = std::max(nearRed, cell(a, 0).r - cell(a, 0).g);
      farRed = std::max(farRed, cell(a, across - 1).r - cell(a, across - 1).g);
    }
    EXPECT_LE(step, 24) << "a sharp edge in the band";
    EXPECT_GT(nearRed, 0) << "the square's colour shows beside it";
    EXPECT_LT(farRed, (230 - 40) / 4) << "the square's colour carried to the screen's edge";
    if (c.vertical) {
      // Beside the sky and the grass, away from the square: their colours, a little shaded.
      const Rgb sky = cell(along / 8, 0), grass = cell(along * 7 / 8, 0);
      EXPECT_GT(sky.b, sky.g);
      EXPECT_GT(grass.g, grass.b);
      EXPECT_NEAR(sky.b, 240 * 0.88, 12);
      EXPECT_NEAR(grass.g, 200 * 0.88, 12);
    }
  }
}

// Unzoomed at every screen shape, the bands that show are those beside the picture's free sides;
// with the picture they fill the screen, and none is a copy of the picture. They follow a picture
// that arrives later.
TEST(PLHogBackdropTest, BandsFillTheScreenAroundThePictureAtEveryShape) {
  struct Shape {
    int w, h;
    bool sides, topAndBottom;
  } shapes[] = {{1920, 1080, false, false}, {1024, 768, false, true}, {2340, 1080, true, false}};
  for (const Shape& sh : shapes) {
    SCOPED_TRACE(std::to_string(sh.w) + "x" + std::to_string(sh.h));
    LevelFixture f(sh.w, sh.h);
    ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
    Velgra::Hog::HogGameController* gc = f.Load();
    ASSERT_TRUE(gc);
    f.Step(2);
    const platform::Rect picture = *f.app.ScreenRectOf(gc->bg->gameObject());
    float area = picture.width * picture.height;
    const struct {
      const char* name;
      Side side;
      bool shows;
    } bands[] = {{"Left", Side::Left, sh.sides},
                 {"Right", Side::Right, sh.sides},
                 {"Top", Side::Top, sh.topAndBottom},
                 {"Bottom", Side::Bottom, sh.topAndBottom}};
    for (const auto& b : bands) {
      SCOPED_TRACE(b.name);
      platform::GameObject* go = f.world.Find(std::string(level_path::kBackdrop) + "/" + b.name);
      ASSERT_TRUE(go);
      EXPECT_EQ(go->ActiveSelf(), b.shows);
      if (!b.shows) continue;
      const platform::Rect r = *f.app.ScreenRectOf(go);
      area += r.width * r.height;
      // its side that touches the picture, by Side
      const float gap[] = {r.xMax() - picture.xMin(), picture.xMax() - r.xMin(), picture.yMax() - r.yMin(),
                           r.yMax() - picture.yMin()};
      EXPECT_NEAR(gap[static_cast<int>(b.side)], 0, 0.5f);
      const platform::SpritePtr& sprite = go->GetComponent<platform::Image>()->GetSprite();
      ASSERT_TRUE(sprite);
      EXPECT_NE(sprite->GetTexture(), gc->bg->GetSprite()->GetTexture());
      EXPECT_LE(std::max(sprite->GetTexture()->Width(), sprite->GetTexture()->Height()), 256);
    }
    EXPECT_NEAR(area, static_cast<float>(sh.w * sh.h), sh.w * 1.0f);

    // Lifted as far as it goes, unzoomed and zoomed, the picture has ground under it down to the
    // screen's bottom edge (behind and beside the bar).
    auto* panel = gc->bg->gameObject()->GetComponent<Velgra::Hog::VGHogGameBg>();
    auto* apron = f.world.Find(level_path::kApron);
    ASSERT_TRUE(panel && apron);
    for (bool zoomed : {false, true}) {
      SCOPED_TRACE(zoomed ? "zoomed" : "unzoomed");
      gc->IsZoomed.Next(zoomed);
      f.Step(15);
      platform::RectTransform::Of(panel->gameObject())->SetAnchoredPosition({0, 1e4f});
      panel->Clamp();
      f.Step();
      const platform::Rect lifted = *f.app.ScreenRectOf(gc->bg->gameObject());
      const platform::Rect under = *f.app.ScreenRectOf(apron);
      EXPECT_LE(under.yMin(), 0.5f);
      EXPECT_NEAR(under.yMax(), lifted.yMin(), 0.5f);
      EXPECT_TRUE(apron->GetComponent<platform::Image>()->GetSprite());
    }
    if (!sh.sides && !sh.topAndBottom) continue;
    gc->bg->SetSprite(platform::Sprite::FromTexture(platform::Texture::Solid(64, 36, 200, 30, 120)));
    f.Step();
    const Picture& band = f.world.Find(std::string(level_path::kBackdrop) + (sh.sides ? "/Left" : "/Top"))
                              ->GetComponent<platform::Image>()
                              ->GetSprite()
                              ->GetTexture()
                              ->Pixels();
    const Rgb mid = At(band, band.width / 2, band.height / 2);
    EXPECT_NEAR(mid.r, 200 * 0.9, 20);
    EXPECT_NEAR(mid.g, 30 * 0.9, 8);
  }
}

}  // namespace
