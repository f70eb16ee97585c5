#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/app/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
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

}  // namespace
