/*
 * Builds small scenes in a World, turns them into a DrawList with BuildDrawList, and checks either
 * the items themselves or the pixels SdlRenderer makes from them on a 200x100 software surface.
 * The two QuadClip tests skip the scene and call the clipping helpers on single quads. Screen
 * positions in the list have y growing upwards from the lower-left corner, while rows of pixels
 * read back run downwards, so the pixel tests convert between the two. BuildDrawList takes the
 * clear colour from the main camera, so tests that need a white background set it after building
 * and before drawing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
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
#include "platform/image/Picture.h"
#include "platform/input/Raycaster.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// Each test gets a new fixture object, and with it an empty world and list. The expected positions
// below all rest on the 200x100 screen, whose centre is (100, 50).
class RenderDrawList : public ::testing::Test {
 protected:
  // PlatformInfo is shared by the whole process, so the size is set again before each test and
  // does not depend on what ran earlier.
  void SetUp() override {
    PlatformInfo::Get().screenWidth = 200;
    PlatformInfo::Get().screenHeight = 100;
  }

  GameObject* AddCanvas(const std::string& name, int sortOrder) {
    GameObject* go = world.CreateObject(name);
    go->AddComponent<Canvas>()->SetSortOrder(sortOrder);
    return go;
  }
  // The white sprite matters: an image without one produces no draw item. With no offset the box
  // sits at its parent's centre, so the default size directly under a canvas covers x 90..110 and
  // y 40..60.
  Image* Box(GameObject* parent, const std::string& name, Vec2 size = {20, 20}) {
    auto* img = world.CreateObject(name, parent)->AddComponent<Image>();
    img->SetSprite(Sprite::White());
    img->Rect()->SetSizeDelta(size);
    return img;
  }
  // Rebuilds the list and gives one name per draw item, in drawing order. An object that makes
  // several items, such as a sliced image, would appear once for each.
  std::vector<std::string> Order() {
    BuildDrawList(world, list);
    std::vector<std::string> out;
    for (auto& i : list.items) out.push_back(i.object->Name());
    return out;
  }

  // Members are destroyed in reverse order, so the list goes before the world whose objects its
  // items point to.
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
  // World sprites and canvases share one ordering: 1 puts this sprite between Base at 0 and Top at
  // 5.
  sr->SetSortingOrder(1);
  EXPECT_EQ(Order(), (Names{"BaseA", "BaseA1", "BaseB", "WorldSprite", "TopA"}));

  base->GetComponent<Canvas>()->SetSortOrder(10);
  // BaseA moves behind BaseB, and its child BaseA1 goes with it, because children are drawn
  // straight after their parent.
  parent->gameObject()->SetSiblingIndex(1);
  world.CreateObject("Off", base)->SetActive(false);
  // Find reaches the inactive object by its path. The box added under it is active itself but must
  // stay out of the list because its parent is off.
  Box(world.Find("Base/Off"), "Hidden");
  EXPECT_EQ(Order(), (Names{"WorldSprite", "TopA", "BaseB", "BaseA", "BaseA1"}));
}

// A tap area (or a picture still downloading) is invisible but takes taps.
TEST_F(RenderDrawList, ImageWithoutSpriteDrawsNothingButIsHit) {
  GameObject* canvas = AddCanvas("C", 0);
  Image* area = Box(canvas, "Area");
  area->SetSprite(nullptr);
  Box(canvas, "Shown")->Rect()->SetAnchoredPosition({60, 0});
  world.Step(0.016f);
  EXPECT_EQ(Order(), (Names{"Shown"}));
  // The point is the screen centre, inside Area. Shown was moved by 60 to x 150..170, so it cannot
  // be what is hit.
  auto hits = RaycastAll(world, {100, 50});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().object, area->gameObject());
}

TEST_F(RenderDrawList, QuadsCarryScreenCornersAlphaAndClip) {
  GameObject* canvas = AddCanvas("C", 0);
  Image* panel = Box(canvas, "Panel", {100, 50});
  panel->SetColor({1, 0, 0, 0.5f});
  panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  panel->gameObject()->AddComponent<RectMask>();
  Image* inner = Box(panel->gameObject(), "Inner", {20, 20});
  // The child has both its own group and its parent's above it, and the quarter turn makes it
  // visible whether the corners are rotated with it.
  inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.4f);
  inner->Rect()->SetRotation(90);

  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 2u);
  const DrawItem& p = list.items[0];
  // screen is 200x100, panel centred: x 50..150, y 25..75 (y-up)
  EXPECT_EQ(p.v[0].pos, (Vec2{50, 25}));
  EXPECT_EQ(p.v[2].pos, (Vec2{150, 75}));
  // The colour's alpha 0.5 times the group's 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(p.color.a, 0.25f);
  EXPECT_TRUE(p.clipped);
  // The mask's clip is the panel's own rectangle, and it is set on the panel's own item too.
  EXPECT_EQ(p.clip, (Rect{50, 25, 100, 50}));
  const DrawItem& in = list.items[1];
  // 0.5 from the panel's group times 0.4 from its own gives 0.2. The panel's colour alpha is not
  // passed down, or this would be 0.1.
  EXPECT_FLOAT_EQ(in.color.a, 0.2f);       // groups multiply down the tree
  // Relative to the centre (100, 50), the corner (-10, -10) turned 90 degrees counter-clockwise
  // becomes (10, -10), which is (110, 40) on the screen.
  EXPECT_NEAR(in.v[0].pos.x, 110, 1e-3f);  // lower-left corner turned to the lower-right
  EXPECT_NEAR(in.v[0].pos.y, 40, 1e-3f);

  // a fully transparent group draws nothing
  panel->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0);
  // The child disappears with the panel, since its own 0.4 is multiplied by 0.
  BuildDrawList(world, list);
  EXPECT_TRUE(list.items.empty());
}

TEST_F(RenderDrawList, SlicedImageKeepsBordersUnscaled) {
  GameObject* canvas = AddCanvas("C", 0);
  auto tex = Texture::Solid(30, 30, 255, 255, 255);
  auto sprite =
      std::make_shared<Sprite>(tex, Rect{0, 0, 30, 30}, Vec2{0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10});
  // Centred, the panel covers x 50..150 and y 20..80. The 10 px borders keep their size, so the
  // corner piece ends at (60, 30) and the middle one spans (60, 30) to (140, 70).
  Image* img = Box(canvas, "Panel", {100, 60});
  img->SetSprite(sprite);
  img->SetImageType(Image::Type::Sliced);
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 9u);
  const DrawItem& corner = list.items[0];  // lower-left
  EXPECT_EQ(corner.v[0].pos, (Vec2{50, 20}));
  EXPECT_EQ(corner.v[2].pos, (Vec2{60, 30}));
  EXPECT_NEAR(corner.v[0].uv.y, 1, 1e-6f);  // bottom of the picture
  // The border takes 10 of the picture's 30 pixels, hence a third of the texture, although the
  // panel is far wider than the picture.
  EXPECT_NEAR(corner.v[2].uv.x, 1.0f / 3, 1e-6f);
  const DrawItem& middle = list.items[4];
  EXPECT_EQ(middle.v[0].pos, (Vec2{60, 30}));
  EXPECT_EQ(middle.v[2].pos, (Vec2{140, 70}));
  // Without the centre only the eight border pieces are left.
  img->SetFillCenter(false);
  BuildDrawList(world, list);
  EXPECT_EQ(list.items.size(), 8u);
}

TEST_F(RenderDrawList, WorldSpriteDrawsThroughTheMainCamera) {
  GameObject* camObj = world.CreateObject("Cam");
  camObj->AddComponent<Camera>()->SetOrthographicSize(1);  // 100 px tall = 2 units
  // The pivot (0, 0) puts the lower-left corner on the object's position. A hundred picture pixels
  // make one world unit, so this sprite measures 1 x 0.5 units.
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
  // Each camera gets its own background, so the list's clear colour tells which one was used. A
  // null parent puts the camera at the top level.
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
  // InOff comes first but its parent is inactive, and Disabled is switched off, so the search goes
  // on into Holder and stops at Nested before reaching Later.
  EXPECT_EQ(Camera::Main(world), nested);
  BuildDrawList(world, list);
  EXPECT_EQ(list.clearColor, (Color{0, 0, 1, 1}));
  // Turning the earlier cameras back on one at a time moves the choice forward each time: first to
  // Disabled, then to InOff, which precedes it in the hierarchy.
  disabled->SetEnabled(true);
  EXPECT_EQ(Camera::Main(world), disabled);
  off->SetActive(true);
  EXPECT_EQ(Camera::Main(world)->gameObject()->Name(), "InOff");
}

TEST_F(RenderDrawList, UnchangedLabelsRenderNoGlyphs) {
  // The surface has the size set in SetUp, so screen positions in the list match its pixels one to
  // one.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    // The inner block ends the backend's life before the SDL renderer it draws with is destroyed.
    // The surface goes last, because the renderer draws into it.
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
    // The first draw renders glyphs once per label; the count then serves as the base for the
    // checks below.
    ASSERT_EQ(backend.GlyphRenders(), 3u);
    // The layout counter is shared by all Text objects, so earlier tests may have raised it. Only
    // its change from here on means anything.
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
    // A new string needs new glyphs, but for this label alone: the count goes from 3 to 4, not to
    // 6.
    labels[1]->SetText("Changed");
    BuildDrawList(world, list);
    backend.Draw(list);
    EXPECT_EQ(backend.GlyphRenders(), 4u);

    // the glyphs land where the label is: dark pixels inside its rectangle only
    labels[0]->SetColor(Color::Black());
    labels[0]->SetText("WWWW");
    // The three labels lie on the same rectangle, so the other two are emptied to leave only the
    // black one in the picture.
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
        // A 180x30 label centred on the screen covers x 10..190 and y 35..65. That band is
        // symmetric about the middle, so counting rows downwards gives the same test.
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

// Clipped corners stay inside the bounds and keep the quad's own mapping from position to uv.
TEST(QuadClip, ClippedCornersKeepTheirTextureCoordinates) {
  // The first corner list entries sit in local space as (0, 0), (0, 1), (1, 1), (1, 0), and every
  // case is clipped against this one screen rectangle.
  const Rect screen{0, 0, 200, 100};
  struct Case {
    const char* name;
    Affine2 toScreen;  // maps the unit square (uv = local x, 1 - local y) to the screen
    int texels;        // 0: exact clipping
    int corners;       // expected count, -1: any
  };
  const Case cases[] = {
      {"inside", Affine2::Trs({20, 20}, 0, {50, 50}), 0, 4},
      {"outside", Affine2::Trs({300, 20}, 0, {50, 50}), 0, 0},
      {"past two edges", Affine2::Trs({150, 60}, 0, {1700, 1700}), 0, 4},
      {"rotated past every edge", Affine2::Trs({100, -600}, 45, {1700, 1700}), 0, -1},
      {"rotated corner", Affine2::Trs({180, -30}, 30, {60, 60}), 0, -1},
      {"whole texels", Affine2::Trs({-1000, -30}, 0, {1700, 1700}), 64, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawVertex in[4];
    const Vec2 local[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) in[i] = {c.toScreen.Apply(local[i]), {local[i].x, 1 - local[i].y}};
    // Clipping a convex quad against one edge adds at most one corner, so four edges give at most
    // 4 + 4 = 8.
    DrawVertex out[8];
    int n = c.texels ? ClipQuadToTexels(in, screen, c.texels, c.texels, out) : ClipQuad(in, screen, out);
    EXPECT_TRUE(c.corners < 0 ? n >= 3 : n == c.corners) << n << " corners";
    // Taking a clipped corner back to the unit square gives the uv it must have, whatever the
    // quad's scale or rotation.
    const Affine2 toLocal = c.toScreen.Inverse();
    // At 64 texels over 1700 px a texel is about 26.6 px wide. In the last case the left screen
    // edge falls on texel 37.6, so a corner at texel 37 lies at x -17.2, outside the screen but
    // within this slack.
    const float slack = c.texels ? 1700.0f / static_cast<float>(c.texels) : 0.01f;  // at most one texel out
    for (int i = 0; i < n; ++i) {
      Vec2 p = out[i].pos, l = toLocal.Apply(p);
      EXPECT_GE(p.x, -slack);
      EXPECT_LE(p.x, 200 + slack);
      EXPECT_GE(p.y, -slack);
      EXPECT_LE(p.y, 100 + slack);
      EXPECT_NEAR(out[i].uv.x, l.x, 1e-3f);
      EXPECT_NEAR(out[i].uv.y, 1 - l.y, 1e-3f);
      if (c.texels) {  // whole texels: uv * size truncates to the texel the corner starts
        for (float t :
             {out[i].uv.x * static_cast<float>(c.texels), out[i].uv.y * static_cast<float>(c.texels)}) {
          EXPECT_NEAR(t, std::round(t), 2e-3f);
          // The value may be a little above the whole number but not below it: 36.9999 would
          // truncate to texel 36 instead of 37.
          EXPECT_GE(t, std::round(t));
        }
      }
    }
  }
}

// A big, mostly clear picture is drawn only over the tiles that show: the tiles with a visible
// texel in them or next to them, the pieces mapping their texels where the whole quad does.
TEST(QuadClip, MostlyClearPictureIsCutToTheTilesThatShow) {
  constexpr int W = 640, H = 512, T = VisibleTiles::kTile;
  Picture pic{W, H, std::vector<std::uint8_t>(W * H * 4, 0)};
  // Only alpha is written, and the colour stays black: what makes a texel show is its alpha, here
  // a faint 40.
  auto show = [&](int x, int y) { pic.rgba[(static_cast<std::size_t>(y) * W + x) * 4 + 3] = 40; };
  // With tiles of 32 texels, 100 / 32 = 3, 139 / 32 = 4 and 200 / 32 = 6. The run stays more than
  // a texel away from the tiles' outer edges, so no further neighbour is marked.
  for (int x = 100; x < 140; ++x) show(x, 200);  // tiles (3, 6) and (4, 6)
  show(319, 0);                                  // tile (9, 0), and (10, 0): filtering reaches one texel over
  const VisibleTiles tiles = FindVisibleTiles(pic);
  ASSERT_EQ(tiles.cols, W / T);
  ASSERT_EQ(tiles.rows, H / T);
  std::vector<std::pair<int, int>> shown;
  for (int r = 0; r < tiles.rows; ++r)
    for (int c = 0; c < tiles.cols; ++c)
      if (tiles.shows[static_cast<std::size_t>(r) * tiles.cols + c]) shown.emplace_back(c, r);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{9, 0}, {10, 0}, {3, 6}, {4, 6}}));

  struct Case {
    const char* name;
    Vec2 uvMin, uvMax;  // of the quad over (10, 20)-(1290, 1044): twice the picture's size
    int pieces;         // -1: drawn whole
  };
  // The four tiles form two side-by-side pairs, hence two pieces. The third case covers only
  // texels in shown tiles, so nothing can be left out and the quad is drawn whole. The last covers
  // texel columns 0 to 160 and rows 256 to 512, where nothing shows.
  const Case cases[] = {
      {"whole picture", {0, 0}, {1, 1}, 2},
      {"mirrored", {1, 0}, {0, 1}, 2},
      {"only the shown part", {100.0f / W, 200.0f / H}, {140.0f / W, 201.0f / H}, -1},
      {"a clear part", {0, 0.5f}, {0.25f, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect r = Rect::FromMinMax({10, 20}, {1290, 1044});
    DrawList list;
    AddQuad(list, DrawContext{}, r, c.uvMin, c.uvMax, Color{1, 1, 1, 1}, nullptr, nullptr);
    std::vector<std::array<DrawVertex, 4>> out;
    ASSERT_EQ(CutToVisibleTiles(list.items[0].v, W, H, tiles, out), c.pieces);
    // When the quad is to be drawn whole the result is -1 and no pieces are returned, so -1 counts
    // as 0 here.
    ASSERT_EQ(out.size(), static_cast<std::size_t>(std::max(c.pieces, 0)));
    float texels = 0;
    for (const auto& piece : out) {
      EXPECT_EQ(piece[0].pos.x, piece[1].pos.x);  // still along the axes, corners in order
      EXPECT_EQ(piece[1].pos.y, piece[2].pos.y);
      for (const DrawVertex& v : piece) {  // the whole quad's own mapping from uv to position
        // Dividing by the signed uv span handles the mirrored case too: uv.x 1 gives (1 - 1) / -1
        // = 0, the left edge.
        const float tx = (v.uv.x - c.uvMin.x) / (c.uvMax.x - c.uvMin.x);
        const float ty = (v.uv.y - c.uvMin.y) / (c.uvMax.y - c.uvMin.y);
        EXPECT_NEAR(v.pos.x, r.xMin() + tx * r.width, 0.05f);
        // Texture rows run downwards and the screen's y upwards, so the distance is taken off the
        // top edge.
        EXPECT_NEAR(v.pos.y, r.yMax() - ty * r.height, 0.05f);
      }
      texels += std::abs(piece[2].uv.x - piece[0].uv.x) * W * std::abs(piece[2].uv.y - piece[0].uv.y) * H;
    }
    if (c.pieces > 0) {
      // Four tiles of 32 x 32 make 4096 texels. More would mean clear tiles are drawn as well, or
      // that pieces overlap.
      EXPECT_NEAR(texels, 4 * T * T, 1);  // the four tiles that show, no more
    }
  }
  // too small a picture to be worth a map: drawn whole
  EXPECT_EQ(FindVisibleTiles(Picture{256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 0)}).cols, 0);
}

// A picture of 100 px squares, drawn 1:1 and moved so that it reaches past some screen edges;
// offset is from the screen centre to the picture's centre. Software rendering, as headless.
struct PastEdgeCase {
  const char* name;
  Vec2 offset;
};

TEST_F(RenderDrawList, LargeSpritePastTheScreenEdgeDrawsOnlyItself) {
  constexpr int kSide = 1700, kSquare = 100, kW = 200, kH = 100;
  const Uint8 dark[3] = {20, 40, 200}, light[3] = {220, 200, 40};
  Picture pic;
  pic.width = pic.height = kSide;
  pic.rgba.resize(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // A checkerboard: squares whose column and row numbers add up to an odd number are light.
      // Neither colour is white, so a pixel drawn outside the picture stands out against the clear
      // colour.
      const Uint8* c = (x / kSquare + y / kSquare) % 2 ? light : dark;
      Uint8* px = &pic.rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
      px[0] = c[0], px[1] = c[1], px[2] = c[2], px[3] = 255;
    }
  auto sprite = Sprite::FromTexture(std::make_shared<Texture>(std::move(pic)));
  Image* img = Box(AddCanvas("C", 0), "Big", {kSide, kSide});
  img->SetSprite(sprite);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    SdlRenderer backend(sdl);
    const PastEdgeCase cases[] = {
        {"past right and top", {790, 830}},      // lower-left corner at (40, 30)
        {"past left and bottom", {-790, -830}},  // upper-right corner at (160, 70)
        {"past left, right and top", {0, 830}}, {"past right, top and bottom", {790, 0}},
        {"past every edge", {-37, 21}},
    };
    for (const PastEdgeCase& c : cases) {
      SCOPED_TRACE(c.name);
      img->Rect()->SetAnchoredPosition(c.offset);
      BuildDrawList(world, list);
      list.clearColor = Color::White();
      backend.Draw(list);
      SDL_Surface* pixels = backend.ReadPixels();
      ASSERT_NE(pixels, nullptr);
      // The picture's left and top edges on the screen, with y up. For the first case left is 100
      // + 790 - 850 = 40 and top is 50 + 830 + 850 = 1730.
      const float left = kW / 2.0f + c.offset.x - kSide / 2.0f, top = kH / 2.0f + c.offset.y + kSide / 2.0f;
      int wrongOutside = 0, wrongInside = 0, checkedInside = 0;
      for (int row = 0; row < kH; ++row)
        for (int x = 0; x < kW; ++x) {
          const Uint8* px = static_cast<Uint8*>(pixels->pixels) + row * pixels->pitch + x * 4;  // RGBA bytes
          // The pixel's centre in picture coordinates, with ty counted down from the top. In the
          // first case row 0 has its centre at y 99.5, so ty is 1730 - 99.5 = 1630.5.
          float tx = static_cast<float>(x) + 0.5f - left, ty = top - (static_cast<float>(kH - row) - 0.5f);
          bool inside = tx >= 0 && tx < kSide && ty >= 0 && ty < kSide;
          if (!inside) {
            wrongOutside += px[0] != 255 || px[1] != 255 || px[2] != 255;
            continue;
          }
          // away from the picture's edges and its squares' edges the colour is exact
          auto nearEdge = [&](float t) {
            // Within 2 px of a square's edge or the picture's edge neighbouring colours may be
            // blended, so those pixels are left out.
            float m = std::fmod(t, static_cast<float>(kSquare));
            return m < 2 || m > kSquare - 2 || t < 2 || t > kSide - 2;
          };
          if (nearEdge(tx) || nearEdge(ty)) continue;
          const Uint8* want =
              (static_cast<int>(tx) / kSquare + static_cast<int>(ty) / kSquare) % 2 ? light : dark;
          ++checkedInside;
          wrongInside +=
              std::abs(px[0] - want[0]) > 8 || std::abs(px[1] - want[1]) > 8 || std::abs(px[2] - want[2]) > 8;
        }
      SDL_FreeSurface(pixels);
      EXPECT_EQ(wrongOutside, 0);
      // Makes sure the colour check looked at a fair number of pixels; with everything skipped,
      // wrongInside would be 0 as well.
      EXPECT_GT(checkedInside, 1000);
      EXPECT_EQ(wrongInside, 0);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// The nine pieces of a sliced panel, and a solid rectangle, placed on fractions of a pixel cover
// their rectangle without a gap: no clear colour shows inside, none of their colour outside.
TEST_F(RenderDrawList, PanelOnFractionalPixelsHasNoSeams) {
  constexpr int kW = 200, kH = 100;
  // The sprite is one flat colour, so every piece must come out the same and a seam can only come
  // from the gap between pieces.
  auto sprite = std::make_shared<Sprite>(Texture::Solid(32, 32, 30, 90, 200), Rect{0, 0, 32, 32},
                                         Vec2{0.5f, 0.5f}, SpriteBorder{8, 8, 8, 8});
  GameObject* canvas = AddCanvas("C", 0);
  Image* panel = Box(canvas, "Panel");
  panel->SetSprite(sprite);
  panel->SetImageType(Image::Type::Sliced);
  Image* solid = Box(canvas, "Solid");
  // Box gave this image the white sprite; tinting it with the sprite's colour lets both images go
  // through the same pixel check.
  solid->SetColor({30 / 255.0f, 90 / 255.0f, 200 / 255.0f, 1});
  struct Case {
    Image* img;
    Vec2 offset, size;
  };
  const Case cases[] = {{panel, {0.3f, 0.7f}, {101.4f, 47.6f}},
                        {panel, {-20.5f, 10.25f}, {77.75f, 33.3f}},
                        {panel, {33.6f, -12.4f}, {120.2f, 61.7f}},
                        {solid, {10.4f, 3.6f}, {90.3f, 41.5f}}};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    SdlRenderer backend(sdl);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << c.img->gameObject()->Name() << " at " << c.offset.x << "," << c.offset.y);
      // Both images lie around the screen centre, so only the one being tested is active.
      panel->gameObject()->SetActive(c.img == panel);
      solid->gameObject()->SetActive(c.img == solid);
      c.img->Rect()->SetAnchoredPosition(c.offset);
      c.img->Rect()->SetSizeDelta(c.size);
      BuildDrawList(world, list);
      list.clearColor = Color::White();
      backend.Draw(list);
      SDL_Surface* pixels = backend.ReadPixels();
      ASSERT_NE(pixels, nullptr);
      // For the first case left is 100 + 0.3 - 50.7 = 49.6 and right is 151. The y offset points
      // up while rows count down, so top subtracts it: 50 - 0.7 - 23.8 = 25.5.
      const float left = kW / 2.0f + c.offset.x - c.size.x / 2, right = left + c.size.x;
      const float top = kH / 2.0f - c.offset.y - c.size.y / 2, bottom = top + c.size.y;  // rows down
      int gaps = 0, spills = 0;
      for (int row = 0; row < kH; ++row)
        for (int x = 0; x < kW; ++x) {
          const Uint8* px = static_cast<Uint8*>(pixels->pixels) + row * pixels->pitch + x * 4;  // RGBA
          const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(row) + 0.5f;
          // A band of one pixel on either side of each edge belongs to neither group, because a
          // partly covered pixel there may be drawn or not.
          const bool inside = cx > left + 1 && cx < right - 1 && cy > top + 1 && cy < bottom - 1;
          const bool outside = cx < left - 1 || cx > right + 1 || cy < top - 1 || cy > bottom + 1;
          // The match is exact, so a seam that only lets a little of the white through counts as a
          // gap too.
          const bool panelColour = px[0] == 30 && px[1] == 90 && px[2] == 200;
          const bool clearColour = px[0] == 255 && px[1] == 255 && px[2] == 255;
          gaps += inside && !panelColour;
          spills += outside && !clearColour;
        }
      SDL_FreeSurface(pixels);
      EXPECT_EQ(gaps, 0);
      EXPECT_EQ(spills, 0);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A picture turned by a quarter or half turn is drawn turned: the software renderer copies some
// quads as plain blits, which must never take a turned picture for a mirrored one.
TEST_F(RenderDrawList, TurnedPictureKeepsItsCorners) {
  constexpr int kW = 200, kH = 100, kSide = 40;
  const Uint8 colours[4][3] = {{220, 30, 30}, {30, 200, 30}, {30, 30, 220}, {230, 210, 20}};  // TL TR BL BR
  Picture pic;
  pic.width = pic.height = kSide;
  pic.rgba.resize(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // The index is 2 for the lower half plus 1 for the right half, matching the colour order TL,
      // TR, BL, BR.
      const Uint8* c = colours[(y < kSide / 2 ? 0 : 2) + (x < kSide / 2 ? 0 : 1)];
      Uint8* px = &pic.rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
      px[0] = c[0], px[1] = c[1], px[2] = c[2], px[3] = 255;
    }
  Image* img = Box(AddCanvas("C", 0), "Turned", {kSide, kSide});
  img->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(std::move(pic))));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    SdlRenderer backend(sdl);
    for (float degrees : {0.0f, 90.0f, 180.0f, -90.0f}) {
      SCOPED_TRACE(degrees);
      img->gameObject()->transform().SetLocalRotation(degrees);
      BuildDrawList(world, list);
      backend.Draw(list);
      SDL_Surface* pixels = backend.ReadPixels();
      ASSERT_NE(pixels, nullptr);
      // Turning a screen offset back by the picture's angle shows which quarter lies there. At 90
      // degrees the offset (-10, 10) becomes (10, 10), the top right quarter, because a
      // counter-clockwise turn carries that quarter to the top left.
      const float rad = -degrees * 3.14159265f / 180;  // screen offset back to the picture's own axes
      for (Vec2 offset : {Vec2{-10, 10}, Vec2{10, 10}, Vec2{-10, -10}, Vec2{10, -10}}) {  // y up
        const Vec2 local{offset.x * std::cos(rad) - offset.y * std::sin(rad),
                         offset.x * std::sin(rad) + offset.y * std::cos(rad)};
        const Uint8* want = colours[(local.y > 0 ? 0 : 2) + (local.x < 0 ? 0 : 1)];
        // Ten pixels from the centre of a 40 px picture is the middle of a quarter, away from the
        // edges where colours could blend.
        const int x = kW / 2 + static_cast<int>(offset.x), row = kH / 2 - static_cast<int>(offset.y);
        const Uint8* px = static_cast<Uint8*>(pixels->pixels) + row * pixels->pitch + x * 4;  // RGBA
        EXPECT_TRUE(std::abs(px[0] - want[0]) < 8 && std::abs(px[1] - want[1]) < 8 &&
                    std::abs(px[2] - want[2]) < 8)
            << "at " << offset.x << "," << offset.y << ": " << int(px[0]) << " " << int(px[1]) << " "
            << int(px[2]);
      }
      SDL_FreeSurface(pixels);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A picture with a transparent (black) margin around white, drawn smaller than it is on white:
// no dark rim where the margin meets the white.
TEST_F(RenderDrawList, ScaledPictureHasNoDarkRimAtItsTransparentMargin) {
  constexpr int kW = 200, kH = 100;
  Picture pic;
  pic.width = 48, pic.height = 36;
  // All bytes start at 0, so the two-pixel margin left by the loop is black with alpha 0. The
  // inside becomes opaque white.
  pic.rgba.assign(static_cast<std::size_t>(pic.width) * pic.height * 4, 0);
  for (int y = 2; y < pic.height - 2; ++y)
    for (int x = 2; x < pic.width - 2; ++x)
      std::fill_n(&pic.rgba[(static_cast<std::size_t>(y) * pic.width + x) * 4], 4, std::uint8_t{255});
  // 48x36 drawn at 40x30 is a scale of 5/6, so the drawn pixels do not line up with texels and the
  // margin gets filtered with the white.
  Image* img = Box(AddCanvas("C", 0), "Sticker", {40, 30});
  img->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(std::move(pic))));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    SdlRenderer backend(sdl);
    BuildDrawList(world, list);
    list.clearColor = Color::White();
    backend.Draw(list);
    SDL_Surface* pixels = backend.ReadPixels();
    ASSERT_NE(pixels, nullptr);
    int darkest = 255;
    for (int row = 0; row < kH; ++row)
      for (int x = 0; x < kW; ++x) {
        const Uint8* px = static_cast<Uint8*>(pixels->pixels) + row * pixels->pitch + x * 4;
        darkest = std::min({darkest, int(px[0]), int(px[1]), int(px[2])});
      }
    SDL_FreeSurface(pixels);
    // Averaging white and clear black without regard to alpha would give grey 127 at half alpha,
    // which over white comes out near 191. The limit of 250 catches that and still allows for
    // rounding.
    EXPECT_GE(darkest, 250);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A full-screen picture uploaded after one of its size is gone takes over that one's texture: it
// shows itself alone, its clear half showing what lies below it, not the last picture's pixels.
TEST_F(RenderDrawList, PictureTakingOverAGoneOnesTextureShowsOnlyItself) {
  constexpr int kW = 200, kH = 100;
  // Makes a picture of one red value and no green, with its first clearColumns columns at alpha 0.
  // The colour stays in the clear columns, so they must be hidden by alpha alone.
  auto solid = [](int w, int h, std::uint8_t r, std::uint8_t a, int clearColumns) {
    Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        const bool clear = x < clearColumns;
        px[0] = r, px[1] = 0, px[2] = 0, px[3] = clear ? 0 : a;
      }
    return p;
  };
  Image* img = Box(AddCanvas("C", 0), "Full", {kW, kH});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    SdlRenderer backend(sdl);
    list.clearColor = Color::White();
    auto drawAndReadLeftAndRight = [&](Picture pic) {
      // The picture is held only through this sprite, so setting the next one lets the image drop
      // the last picture before the new one is drawn.
      img->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(std::move(pic))));
      BuildDrawList(world, list);
      list.clearColor = Color::White();
      backend.Draw(list);
      SDL_Surface* pixels = backend.ReadPixels();
      const auto* row = static_cast<Uint8*>(pixels->pixels) + (kH / 2) * pixels->pitch;
      // Green alone is enough: it is 255 in the white background and 0 in both pictures. The
      // samples are at x 10 and x 190, one in each half.
      std::array<int, 2> greens = {row[10 * 4 + 1], row[(kW - 10) * 4 + 1]};
      SDL_FreeSurface(pixels);
      return greens;
    };
    // 1024x512: 2 MiB, a full-screen picture's size class
    EXPECT_EQ(drawAndReadLeftAndRight(solid(1024, 512, 255, 255, 0)), (std::array<int, 2>{0, 0}));
    const auto uploads = backend.TextureUploads();
    // Half of the 1024 columns are clear, so the left half of the screen shows white and the right
    // half black. Red left over from the first picture would give 0 on the left.
    EXPECT_EQ(drawAndReadLeftAndRight(solid(1024, 512, 0, 255, 512)), (std::array<int, 2>{255, 0}));
    // Taking over a texture still counts as an upload, since the new pixels have to be written
    // into it.
    EXPECT_EQ(backend.TextureUploads(), uploads + 1);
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
  // A wrapped line does not keep the space it was broken at, so joining with single spaces must
  // give the text back.
  for (auto& l : t->Lines()) joined += (joined.empty() ? "" : " ") + l.text;
  EXPECT_EQ(joined, "one two three four five six");

  t->SetText("é✓ hi\nsecond");
  // With horizontal overflow allowed lines are no longer wrapped, and only the line break in the
  // text separates them.
  t->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  ASSERT_EQ(t->Lines().size(), 2u);
  EXPECT_EQ(t->Lines()[0].text, "é✓ hi");
  t->SetAlignment(TextAnchor::LowerRight);
  BuildDrawList(world, list);
  // Each line is one draw item. The rectangle of 120x100 around the centre covers x 40..160 and y
  // 0..100.
  ASSERT_EQ(list.items.size(), 2u);
  // right-aligned: each line ends at the rectangle's right edge (screen x 160)
  EXPECT_NEAR(list.items[0].v[2].pos.x, 160, 1e-3f);
  EXPECT_NEAR(list.items[1].v[2].pos.x, 160, 1e-3f);
  // lower: the last line sits at the bottom edge (screen y 0)
  EXPECT_NEAR(list.items[1].v[0].pos.y, 0, 3);

  // lines that do not fit are cut unless vertical overflow is allowed
  t->SetText("a\nb\nc\nd\ne\nf\ng\nh\ni\nj");
  BuildDrawList(world, list);
  // Only whole lines count: the conversion drops the fraction, so a last line that fits partly is
  // left out.
  auto fit = static_cast<std::size_t>(100 / t->LineHeight());
  EXPECT_EQ(list.items.size(), fit);
  t->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
  BuildDrawList(world, list);
  EXPECT_EQ(list.items.size(), 10u);
}

// Words in the bar and names in popups shrink to fit their box, between a minimum and the set size.
TEST_F(RenderDrawList, BestFitShrinksOnlyWhatDoesNotFit) {
  GameObject* canvas = AddCanvas("C", 0);
  auto* t = world.CreateObject("T", canvas)->AddComponent<Text>();
  t->Rect()->SetSizeDelta({200, 90});
  t->SetFontSize(48);
  t->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  t->SetBestFit(true);
  t->SetMinFontSize(16);
  struct Case {
    const char* text;
    bool atSetSize, atMinimum;
  };
  // Three outcomes: a word that fits at 48, one that needs a size in between, and one that does
  // not fit even at 16.
  for (Case c : {Case{"Cat", true, false}, Case{"Watering can", false, false},
                 Case{"A very long name that never fits in the box", false, true}}) {
    t->SetText(c.text);
    const int size = t->LaidOutFontSize();
    EXPECT_EQ(size == 48, c.atSetSize) << c.text << " " << size;
    EXPECT_EQ(size == 16, c.atMinimum) << c.text << " " << size;
    // At the minimum size the text may still be larger than its box, so only the other cases must
    // fit, with half a pixel allowed for rounding.
    if (!c.atMinimum) {
      EXPECT_LE(t->PreferredSize().x, 200.5f) << c.text;
      EXPECT_LE(t->PreferredSize().y, 90.5f) << c.text;
    }
  }
  // a wider box gives the medium word its set size back
  t->SetText("Watering can");
  t->Rect()->SetSizeDelta({600, 90});
  // A changed box alone must cause a new fit; the size found for the narrow box must not be kept.
  EXPECT_EQ(t->LaidOutFontSize(), 48);
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].pixelSize, 48);
}

TEST_F(RenderDrawList, CrLfIsOneBreakAndALogKeepsItsLastLines) {
  GameObject* canvas = AddCanvas("C", 0);
  auto* t = world.CreateObject("T", canvas)->AddComponent<Text>();
  t->Rect()->SetSizeDelta({300, 100});
  t->SetFontSize(20);
  t->SetText("first\r\nsecond\n\r\nfourth");
  // The breaks are CR LF, LF and CR LF, which make four lines with the third empty. Counting each
  // CR as a break of its own would make six.
  ASSERT_EQ(t->Lines().size(), 4u);
  EXPECT_EQ(t->Lines()[0].text, "first");
  EXPECT_EQ(t->Lines()[1].text, "second");
  EXPECT_EQ(t->Lines()[2].text, "");
  EXPECT_EQ(t->Lines()[3].text, "fourth");

  t->SetText("l0\r\nl1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9");
  t->SetKeepLastLines(true);
  BuildDrawList(world, list);
  const auto fit = static_cast<std::size_t>(100 / t->LineHeight());
  // The checks below compare the first item with the last, which needs at least two lines.
  ASSERT_GT(fit, 1u);
  ASSERT_EQ(list.items.size(), fit);
  EXPECT_EQ(*list.items.back().text, "l9");
  // The oldest lines are dropped: if four fit, the list starts at l6 and ends at l9.
  EXPECT_EQ(*list.items.front().text, "l" + std::to_string(10 - fit));
  // the newest line is drawn lowest
  EXPECT_LT(list.items.back().v[0].pos.y, list.items.front().v[0].pos.y);
}

}  // namespace
