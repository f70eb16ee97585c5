#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/app/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// A full-screen picture is drawn where it belongs everywhere on the screen: the software
// rasteriser once mapped one of the two big triangles of such a quad to the wrong texels.
TEST(RenderBigPicture, FullScreenPictureLandsOnItsPixels) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  World world;
  Application app(world);
  ASSERT_TRUE(app.Open({.headless = true, .width = 1920, .height = 1080}));
  // red grows to the right, green grows upwards (rows run top to bottom)
  Picture pic{1920, 1080, std::vector<std::uint8_t>(1920 * 1080 * 4)};
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) {
      std::uint8_t* p = &pic.rgba[(static_cast<std::size_t>(y) * 1920 + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / 1919);
      p[1] = static_cast<std::uint8_t>((1079 - y) * 255 / 1079);
      p[2] = 0;
      p[3] = 255;
    }
  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* go = world.CreateObject("Picture", canvas);
  AddRectTransform(go)->Stretch();
  go->AddComponent<RawImage>()->SetTexture(std::make_shared<Texture>(std::move(pic), "gradient"));
  app.Frame(1.0f / 60);
  app.Render();

  SDL_Surface* s = app.Backend()->ReadPixels();
  ASSERT_TRUE(s);
  // both triangles of the quad: points above and below its diagonal, and near every corner
  const int points[][2] = {{100, 100},  {1800, 100}, {100, 980}, {1800, 980},
                           {1400, 300}, {500, 800},  {960, 540}};
  for (const auto& pt : points) {
    const int x = pt[0], ySdl = pt[1];  // SDL rows run top to bottom
    const auto* px = static_cast<const Uint8*>(s->pixels) + ySdl * s->pitch + x * 4;
    EXPECT_NEAR(px[0], x * 255 / 1919, 3) << x << "," << ySdl;
    EXPECT_NEAR(px[1], (1079 - ySdl) * 255 / 1079, 3) << x << "," << ySdl;
  }
  SDL_FreeSurface(s);
  app.Close();
}

// A large picture decoded from a file lets its pixels go once drawn, keeping its alpha; a later
// renderer (a new window) still draws it, from the pixels decoded again.
TEST(RenderBigPicture, DrawnPictureReleasesItsPixelsAndStillDrawsAndAnswersAlpha) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  constexpr int W = 1024, H = 512;
  Picture pic{W, H, std::vector<std::uint8_t>(W * H * 4)};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      std::uint8_t* p = &pic.rgba[(static_cast<std::size_t>(y) * W + x) * 4];
      p[0] = static_cast<std::uint8_t>(x / 4);
      p[1] = static_cast<std::uint8_t>(y / 2);
      p[2] = 90;
      p[3] = x < W / 2 ? 0 : static_cast<std::uint8_t>(y / 2);  // the left half clear
    }
  const std::vector<std::uint8_t> original = pic.rgba;
  auto png = EncodePng(pic);
  ASSERT_TRUE(png);
  TexturePtr tex = Texture::Decode(png->data(), png->size(), "big");
  ASSERT_TRUE(tex);
  const int points[][2] = {{0, 0}, {100, 300}, {511, 511}, {512, 0}, {700, 200}, {1023, 511}, {2000, -5}};
  std::vector<std::uint8_t> drawn[2];
  for (int round = 0; round < 2; ++round) {
    World world;
    Application app(world);
    ASSERT_TRUE(app.Open({.headless = true, .width = W, .height = H}));
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = world.CreateObject("Picture", canvas);
    AddRectTransform(go)->Stretch();
    go->AddComponent<RawImage>()->SetTexture(tex);
    app.Frame(1.0f / 60);
    app.Render();
    EXPECT_FALSE(tex->HoldsPixels()) << round;
    for (const auto& pt : points) {
      const int x = std::clamp(pt[0], 0, W - 1), y = std::clamp(pt[1], 0, H - 1);
      EXPECT_EQ(tex->AlphaAt(pt[0], pt[1]), original[(static_cast<std::size_t>(y) * W + x) * 4 + 3])
          << pt[0] << "," << pt[1];
    }
    SDL_Surface* s = app.Backend()->ReadPixels();
    ASSERT_TRUE(s);
    for (const auto& pt : points) {
      const int x = std::clamp(pt[0], 0, W - 1), y = std::clamp(pt[1], 0, H - 1);
      const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      drawn[round].insert(drawn[round].end(), px, px + 4);
    }
    SDL_FreeSurface(s);
    app.Close();
  }
  EXPECT_EQ(drawn[0], drawn[1]);
  // the opaque half shows its colour (the clear half shows the empty target)
  EXPECT_NE(drawn[0][4 * 4 + 2], drawn[0][0 * 4 + 2]);
  EXPECT_EQ(tex->Pixels().rgba, original);
  EXPECT_TRUE(tex->HoldsPixels());
  // a picture made from pixels (nothing to decode again from) keeps them
  auto made = std::make_shared<Texture>(Picture{W, H, original}, "made");
  made->ReleasePixels();
  EXPECT_TRUE(made->HoldsPixels());
}

}  // namespace
