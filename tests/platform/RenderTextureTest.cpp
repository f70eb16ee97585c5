/*
 * Draws small pictures through the decoder, sprites, raw images and the draw list, and compares
 * pixels, uv corners and screen corners with values worked out by hand. The decode test starts
 * from a PNG made in memory, so it needs no asset file. The two layout tests set a screen size,
 * build a canvas in a fresh World, and read the resulting quads from BuildDrawList. The screen
 * size lives in the shared PlatformInfo, so each of them sets its own before building.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// A 4x2 PNG in memory: the left half red, the right half half-transparent blue.
std::vector<unsigned char> EncodePng() {
  // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, which is why p[0] below is
  // red and p[3] alpha.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      // Rows are pitch bytes apart, which SDL may pad beyond the 16 bytes that four pixels take.
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      if (x < 2) {
        p[0] = 255;
        p[1] = 0;
        p[2] = 0;
        p[3] = 255;
      } else {
        p[0] = 0;
        p[1] = 0;
        p[2] = 255;
        p[3] = 128;
      }
    }
  std::vector<unsigned char> out(4096);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  // The last argument 0 leaves the stream open, so its position can still be read as the length of
  // the PNG.
  EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
  out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

TEST(RenderTexture, DecodesPicturesIntoTexturesAndSprites) {
  auto png = EncodePng();
  auto tex = Texture::Decode(png.data(), png.size(), "test");
  ASSERT_NE(tex, nullptr);
  ASSERT_EQ(tex->Width(), 4);
  ASSERT_EQ(tex->Height(), 2);
  const auto& px = tex->Pixels().rgba;
  EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{255, 0, 0, 255}));
  // Bytes 12 to 15 are the fourth pixel of the top row (3 * 4 = 12), in the blue half; its alpha
  // of 128 comes through unchanged.
  EXPECT_EQ((std::vector<int>{px[12], px[13], px[14], px[15]}), (std::vector<int>{0, 0, 255, 128}));

  const unsigned char junk[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(Texture::Decode(junk, sizeof junk), nullptr);
  EXPECT_EQ(Texture::Load("no/such/picture"), nullptr);

  // the right half as a sprite: uv 0.5..1 across, the full height
  Sprite right(tex, Rect{2, 0, 2, 2}, {0.5f, 0}, {}, 2);
  EXPECT_EQ(right.UvMin(), (Vec2{0.5f, 0}));
  EXPECT_EQ(right.UvMax(), (Vec2{1, 1}));
  EXPECT_EQ(right.PixelSize(), (Vec2{2, 2}));

  auto version = tex->Version();
  tex->SetPixels(tex->Pixels());
  EXPECT_GT(tex->Version(), version);  // the backend uploads it again
}

TEST(RenderTexture, RawImageDrawsItsUvRectangle) {
  PlatformInfo::Get().screenWidth = 100;
  PlatformInfo::Get().screenHeight = 100;
  World world;
  GameObject* canvas = world.CreateObject("C");
  canvas->AddComponent<Canvas>();
  auto* raw = world.CreateObject("Raw", canvas)->AddComponent<RawImage>();
  raw->SetTexture(Texture::Solid(8, 4, 0, 255, 0));
  raw->SetUvRect({0.25f, 0, 0.5f, 1});
  raw->SetNativeSize();
  // Native size counts only the part shown: 8 * 0.5 = 4 wide and 4 * 1 = 4 high.
  EXPECT_EQ(raw->Rect()->Size(), (Vec2{4, 4}));
  DrawList list;
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].texture, raw->GetTexture().get());
  EXPECT_EQ(list.items[0].v[1].uv, (Vec2{0.25f, 0}));  // upper-left corner
  EXPECT_EQ(list.items[0].v[3].uv, (Vec2{0.75f, 1}));  // lower-right corner
}

// A full-screen picture keeps its proportions and fills the screen at any shape: the overflow is cut.
TEST(RenderTexture, CoverFillsTheRectangleAndCutsTheOverflowEvenly) {
  PlatformInfo::Get().screenWidth = 400;
  PlatformInfo::Get().screenHeight = 100;
  World world;
  GameObject* canvas = world.CreateObject("C");
  canvas->AddComponent<Canvas>();
  auto* img = world.CreateObject("Wide", canvas)->AddComponent<Image>();
  img->SetSprite(Sprite::FromTexture(Texture::Solid(200, 100, 9, 9, 9)));  // 2:1 in a 1:1 box
  img->Rect()->SetSizeDelta({100, 100});
  img->SetCover(true);
  auto* raw = world.CreateObject("Tall", canvas)->AddComponent<RawImage>();
  raw->SetTexture(Texture::Solid(100, 200, 9, 9, 9));  // 1:2 in a 2:1 box, upper half of it
  raw->SetUvRect({0, 0, 1, 0.5f});
  raw->Rect()->SetSizeDelta({200, 100});
  raw->SetCover(true);
  DrawList list;
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 2u);
  const DrawItem& wide = list.items[0];
  // The 100x100 box is centred on the 400x100 screen, so it spans x 200 - 50 = 150 to 250. Cover
  // leaves the quad alone and narrows the uv.
  EXPECT_EQ(wide.v[0].pos, (Vec2{150, 0}));  // the whole rectangle
  EXPECT_EQ(wide.v[2].pos, (Vec2{250, 100}));
  // A square needs 100 of the 200 texels across, so 50 go on each side: 50 / 200 = 0.25 and 150 /
  // 200 = 0.75.
  EXPECT_EQ(wide.v[1].uv, (Vec2{0.25f, 0}));  // the middle half across
  EXPECT_EQ(wide.v[3].uv, (Vec2{0.75f, 1}));
  const DrawItem& tall = list.items[1];
  EXPECT_EQ(tall.v[0].pos, (Vec2{100, 0}));
  // 25 rows go above and below the 50 kept; measured on the whole 200 rows that is 25 / 200 =
  // 0.125 and 75 / 200 = 0.375.
  EXPECT_EQ(tall.v[1].uv, (Vec2{0, 0.125f}));  // of the upper half (100x100), the middle 100x50
  EXPECT_EQ(tall.v[3].uv, (Vec2{1, 0.375f}));
}

}  // namespace
