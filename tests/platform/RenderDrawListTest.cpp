#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/gui/Text.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

class RenderDrawList : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformInfo::Reset();
    PlatformInfo::Get().screenWidth = 200;
    PlatformInfo::Get().screenHeight = 100;
  }
  void TearDown() override { PlatformInfo::Reset(); }

  GameObject* AddCanvas(const std::string& name, int sortOrder) {
    GameObject* go = world.CreateObject(name);
    go->AddComponent<Canvas>()->SetSortOrder(sortOrder);
    return go;
  }
  Image* Box(GameObject* parent, const std::string& name, Vec2 size = {20, 20}) {
    auto* img = world.CreateObject(name, parent)->AddComponent<Image>();
    img->Rect()->SetSizeDelta(size);
    return img;
  }
  std::vector<std::string> Order() {
    BuildDrawList(world, list);
    std::vector<std::string> out;
    for (auto& i : list.items) out.push_back(i.object->Name());
    return out;
  }

  World world;
  DrawList list;
};

using Names = std::vector<std::string>;

TEST_F(RenderDrawList, CanvasSortOrderThenHierarchyOrder) {
  GameObject* top = AddCanvas("Top", 5);
  GameObject* base = AddCanvas("Base", 0);
  Box(top, "TopA");
  Image* parent = Box(base, "BaseA");
  Box(parent->gameObject(), "BaseA1");
  Box(base, "BaseB");
  GameObject* spriteObj = world.CreateObject("WorldSprite");
  auto* sr = spriteObj->AddComponent<SpriteRenderer>();
  sr->SetSprite(Sprite::FromTexture(Texture::Solid(4, 4, 1, 2, 3)));
  sr->SetSortingOrder(1);
  EXPECT_EQ(Order(), (Names{"BaseA", "BaseA1", "BaseB", "WorldSprite", "TopA"}));

  base->GetComponent<Canvas>()->SetSortOrder(10);
  parent->gameObject()->SetSiblingIndex(1);
  world.CreateObject("Off", base)->SetActive(false);
  Box(world.Find("Base/Off"), "Hidden");
  EXPECT_EQ(Order(), (Names{"WorldSprite", "TopA", "BaseB", "BaseA", "BaseA1"}));
}

TEST_F(RenderDrawList, QuadsCarryScreenCornersAlphaAndClip) {
  GameObject* canvas = AddCanvas("C", 0);
  Image* panel = Box(canvas, "Panel", {100, 50});
  panel->SetColor({1, 0, 0, 0.5f});
  panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  panel->gameObject()->AddComponent<RectMask>();
  Image* inner = Box(panel->gameObject(), "Inner", {20, 20});
  inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.4f);
  inner->Rect()->SetRotation(90);

  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 2u);
  const DrawItem& p = list.items[0];
  // screen is 200x100, panel centred: x 50..150, y 25..75 (y-up)
  EXPECT_EQ(p.v[0].pos, (Vec2{50, 25}));
  EXPECT_EQ(p.v[2].pos, (Vec2{150, 75}));
  EXPECT_FLOAT_EQ(p.color.a, 0.25f);
  EXPECT_TRUE(p.clipped);
  EXPECT_EQ(p.clip, (Rect{50, 25, 100, 50}));
  const DrawItem& in = list.items[1];
  EXPECT_FLOAT_EQ(in.color.a, 0.2f);  // groups multiply down the tree
  EXPECT_NEAR(in.v[0].pos.x, 110, 1e-3f);  // lower-left corner turned to the lower-right
  EXPECT_NEAR(in.v[0].pos.y, 40, 1e-3f);

  // a fully transparent group draws nothing
  panel->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0);
  BuildDrawList(world, list);
  EXPECT_TRUE(list.items.empty());
}

TEST_F(RenderDrawList, SlicedImageKeepsBordersUnscaled) {
  GameObject* canvas = AddCanvas("C", 0);
  auto tex = Texture::Solid(30, 30, 255, 255, 255);
  auto sprite = std::make_shared<Sprite>(tex, Rect{0, 0, 30, 30}, Vec2{0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10});
  Image* img = Box(canvas, "Panel", {100, 60});
  img->SetSprite(sprite);
  img->SetImageType(Image::Type::Sliced);
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 9u);
  const DrawItem& corner = list.items[0];  // lower-left
  EXPECT_EQ(corner.v[0].pos, (Vec2{50, 20}));
  EXPECT_EQ(corner.v[2].pos, (Vec2{60, 30}));
  EXPECT_NEAR(corner.v[0].uv.y, 1, 1e-6f);       // bottom of the picture
  EXPECT_NEAR(corner.v[2].uv.x, 1.0f / 3, 1e-6f);
  const DrawItem& middle = list.items[4];
  EXPECT_EQ(middle.v[0].pos, (Vec2{60, 30}));
  EXPECT_EQ(middle.v[2].pos, (Vec2{140, 70}));
  img->SetFillCenter(false);
  BuildDrawList(world, list);
  EXPECT_EQ(list.items.size(), 8u);
}

TEST_F(RenderDrawList, WorldSpriteDrawsThroughTheMainCamera) {
  GameObject* camObj = world.CreateObject("Cam");
  camObj->AddComponent<Camera>()->SetOrthographicSize(1);  // 100 px tall = 2 units
  auto sprite = std::make_shared<Sprite>(Texture::Solid(100, 50, 0, 0, 0), Rect{0, 0, 100, 50}, Vec2{0, 0});
  GameObject* obj = world.CreateObject("S");
  obj->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  obj->transform().SetLocalPosition({0.5f, 0, 0});
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 1u);
  // 1 x 0.5 units at 50 px per unit, from (0.5, 0) -> screen (125, 50)
  EXPECT_EQ(list.items[0].v[0].pos, (Vec2{125, 50}));
  EXPECT_EQ(list.items[0].v[2].pos, (Vec2{175, 75}));
}

TEST_F(RenderDrawList, MainCameraIsTheFirstActiveEnabledOneInHierarchyOrder) {
  auto addCam = [&](const char* name, GameObject* parent, Color bg) {
    auto* cam = world.CreateObject(name, parent)->AddComponent<Camera>();
    cam->SetBackgroundColor(bg);
    return cam;
  };
  GameObject* off = world.CreateObject("Off");
  addCam("InOff", off, {1, 0, 0, 1});
  off->SetActive(false);
  Camera* disabled = addCam("Disabled", nullptr, {0, 1, 0, 1});
  disabled->SetEnabled(false);
  GameObject* holder = world.CreateObject("Holder");
  Camera* nested = addCam("Nested", holder, {0, 0, 1, 1});
  addCam("Later", nullptr, {1, 1, 0, 1});
  EXPECT_EQ(Camera::Main(world), nested);
  BuildDrawList(world, list);
  EXPECT_EQ(list.clearColor, (Color{0, 0, 1, 1}));
  disabled->SetEnabled(true);
  EXPECT_EQ(Camera::Main(world), disabled);
  off->SetActive(true);
  EXPECT_EQ(Camera::Main(world)->gameObject()->Name(), "InOff");
}

TEST_F(RenderDrawList, UnchangedLabelsRenderNoGlyphs) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    SdlRenderer backend(sdl);
    GameObject* canvas = AddCanvas("C", 0);
    std::vector<Text*> labels;
    for (int i = 0; i < 3; ++i) {
      auto* t = world.CreateObject("L" + std::to_string(i), canvas)->AddComponent<Text>();
      t->Rect()->SetSizeDelta({180, 30});
      t->SetFontSize(20);
      t->SetText("Label " + std::to_string(i));
      labels.push_back(t);
    }
    BuildDrawList(world, list);
    backend.Draw(list);
    ASSERT_EQ(backend.GlyphRenders(), 3u);
    auto layouts = Text::LayoutCount();
    for (int f = 0; f < 3; ++f) {
      world.Step(1.0f / 60);
      BuildDrawList(world, list);
      backend.Draw(list);
    }
    EXPECT_EQ(backend.GlyphRenders(), 3u);
    EXPECT_EQ(Text::LayoutCount(), layouts);
    labels[1]->SetColor({1, 0, 0, 1});  // tint only: same run, new vertex colour
    BuildDrawList(world, list);
    backend.Draw(list);
    EXPECT_EQ(backend.GlyphRenders(), 3u);
    labels[1]->SetText("Changed");
    BuildDrawList(world, list);
    backend.Draw(list);
    EXPECT_EQ(backend.GlyphRenders(), 4u);

    // the glyphs land where the label is: dark pixels inside its rectangle only
    labels[0]->SetColor(Color::Black());
    labels[0]->SetText("WWWW");
    labels[1]->SetText("");
    labels[2]->SetText("");
    BuildDrawList(world, list);
    list.clearColor = Color::White();
    backend.Draw(list);
    SDL_Surface* pixels = backend.ReadPixels();
    ASSERT_NE(pixels, nullptr);
    int darkInside = 0, darkOutside = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        auto* px = static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
        bool dark = px[0] < 128;
        bool inside = x >= 10 && x < 190 && y >= 35 && y < 65;
        (inside ? darkInside : darkOutside) += dark;
      }
    SDL_FreeSurface(pixels);
    EXPECT_GT(darkInside, 50);
    EXPECT_EQ(darkOutside, 0);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST_F(RenderDrawList, TextWrapsAndAligns) {
  GameObject* canvas = AddCanvas("C", 0);
  auto* t = world.CreateObject("T", canvas)->AddComponent<Text>();
  t->Rect()->SetSizeDelta({120, 100});
  t->SetFontSize(20);
  t->SetText("one two three four five six");
  ASSERT_GT(t->Lines().size(), 1u);
  for (auto& l : t->Lines()) EXPECT_LE(l.width, 120) << l.text;
  std::string joined;
  for (auto& l : t->Lines()) joined += (joined.empty() ? "" : " ") + l.text;
  EXPECT_EQ(joined, "one two three four five six");

  t->SetText("é✓ hi\nsecond");
  t->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  ASSERT_EQ(t->Lines().size(), 2u);
  EXPECT_EQ(t->Lines()[0].text, "é✓ hi");
  t->SetAlignment(TextAnchor::LowerRight);
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 2u);
  // right-aligned: each line ends at the rectangle's right edge (screen x 160)
  EXPECT_NEAR(list.items[0].v[2].pos.x, 160, 1e-3f);
  EXPECT_NEAR(list.items[1].v[2].pos.x, 160, 1e-3f);
  // lower: the last line sits at the bottom edge (screen y 0)
  EXPECT_NEAR(list.items[1].v[0].pos.y, 0, 3);

  // lines that do not fit are cut unless vertical overflow is allowed
  t->SetText("a\nb\nc\nd\ne\nf\ng\nh\ni\nj");
  BuildDrawList(world, list);
  auto fit = static_cast<std::size_t>(100 / t->LineHeight());
  EXPECT_EQ(list.items.size(), fit);
  t->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
  BuildDrawList(world, list);
  EXPECT_EQ(list.items.size(), 10u);
}

}  // namespace
