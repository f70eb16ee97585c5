/*
 * Checks the scene helpers on a real world: walking and cloning objects, transforms, rectangles,
 * visibility, images, sprites, saved textures and pointer triggers. The fixture builds tagged
 * objects and rectangles, and each test gets a fresh world. Many tests run as one sequence in
 * which each check starts from the state the previous call left, so inserting or moving a call
 * changes the numbers after it. Expected values follow from the sizes, pivots and camera set up in
 * the same test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/gui/Text.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SaveWriter.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "util/BoundsExtensions.h"
#include "util/CameraExtensions.h"
#include "util/ComponentExt.h"
#include "util/EventTriggerExt.h"
#include "util/GameObjectExt.h"
#include "util/ImageExtensions.h"
#include "util/RectTransformExtensions.h"
#include "util/SpriteRendererExtensions.h"
#include "util/TextExt.h"
#include "util/TextureExt.h"
#include "util/TransformExt.h"
#include "util/Vector2Ext.h"

using namespace Kibero;
using namespace platform;
using RT = Kibero::RectTransformExtensions;

namespace {

// Carries a name so that a found component can be traced back to its object.
struct Tag : Component {
  std::string name;
};
struct Other : Component {};

// Compares with a tolerance of 0.001 per axis, since the values come from float arithmetic.
void ExpectVec(Vec2 got, Vec2 expected, const std::string& what = {}) {
  EXPECT_NEAR(got.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, expected.y, 1e-3f) << what;
}

struct SceneExtTest : ::testing::Test {
  World world;
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->AddComponent<Tag>()->name = name;
    return o;
  }
  // With a null parent the rectangle has no parent object. The pivot is centred unless given, and
  // that decides which way the rectangle extends from its position.
  RectTransform* Rect(GameObject* parent, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    RectTransform* rt = AddRectTransform(world.CreateObject("R", parent));
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    return rt;
  }
};

TEST_F(SceneExtTest, GameObjectWalksAndDestroysChildrenLastFirst) {
  GameObject* root = Make("root");
  GameObject* a = Make("a", root);
  Make("a1", a);
  GameObject* b = Make("b", root);
  // Deactivates b before b1 is added, so that whole branch is inactive for the walks below.
  b->SetActive(false);
  Make("b1", b);

  std::vector<std::string> visited;
  // The callback's result decides whether to go deeper: false for a skips a1. Inactive objects are
  // still visited, so b and b1 appear.
  GameObjectExt::IterateSelfAndChildren(root, [&](GameObject* g) {
    visited.push_back(g->Name());
    return g->Name() != "a";  // do not descend into a
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "b", "b1"}));

  std::vector<std::string> tags;
  auto found = GameObjectExt::GetComponentsInChildrenWithCallback<Tag>(
      root, false, [&](Tag* t) { tags.push_back(t->name); });
  EXPECT_EQ(tags, (std::vector<std::string>{"root", "a", "a1"}));  // inactive b left out
  EXPECT_EQ(found.size(), 3u);
  // Starts from root but leaves it out and does count inactive objects: a, a1, b and b1.
  EXPECT_EQ(ComponentExt::GetComponentsWithoutSelf<Tag>(root->GetComponent<Tag>()).size(), 4u);

  std::vector<std::string> ups;
  // The walk begins at the parent, not at a1 itself, and returning false ends it before root.
  ComponentExt::IterateParent(world.Find("root/a/a1")->GetComponent<Tag>(), [&](GameObject* p) {
    ups.push_back(p->Name());
    return false;
  });
  EXPECT_EQ(ups, (std::vector<std::string>{"a"}));

  int ran = 0;
  GameObjectExt::ExecOnActive(b, [&](GameObject*) { ++ran; });
  GameObjectExt::ExecOnActive(a, [&](GameObject*) { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(GameObjectExt::HasComponent<Tag>(a));
  // Has to run before the next check, which adds an Other to a.
  EXPECT_FALSE(GameObjectExt::HasComponent<Other>(a));
  // Two different components are the same here because they sit on one object.
  EXPECT_TRUE(ComponentExt::Same(a->GetComponent<Tag>(), a->AddComponent<Other>()));
  EXPECT_FALSE(GameObjectExt::Same(a, nullptr));

  b->SetActive(true);  // only woken components see OnDestroy
  std::vector<std::string> destroyed;
  struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back(gameObject()->Name()); }
  };
  // Only the direct children get a probe, so a1 and b1 leave no entry in the log.
  for (std::size_t i = 0; i < root->ChildCount(); ++i)
    root->Child(i)->AddComponent<Probe>()->log = &destroyed;
  // No frame is stepped before the checks: the children are detached and OnDestroy has run by the
  // time this returns, last child first.
  GameObjectExt::DestroyChildren(root);
  EXPECT_EQ(root->ChildCount(), 0u);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"b", "a"}));
}

TEST_F(SceneExtTest, ClonesFromTemplatesKeepLocalPlacementAndTakeTheName) {
  GameObject* parent = Make("parent");
  // The offset separates local from world placement: a clone that keeps local (5, 6) ends up at x
  // 105 in the world.
  parent->transform().SetLocalPosition({100, 0, 0});
  Template tmpl = [](GameObject* p) {
    GameObject* g = p->world().CreateObject("Item", p);
    g->transform().SetLocalPosition({5, 6, 0});
    g->AddComponent<Tag>()->name = "item";
    return g;
  };
  // The given name replaces the template's own "Item"; the later call without a name keeps it.
  Tag* clone = ComponentExt::Clone<Tag>(tmpl, parent, "First");
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->gameObject()->Name(), "First");
  EXPECT_EQ(clone->gameObject()->Parent(), parent);
  EXPECT_EQ(clone->transform().LocalPosition(), Vec3(5, 6, 0));
  EXPECT_EQ(GameObjectExt::Clone<GameObject>(tmpl, parent)->Name(), "Item");

  std::vector<Tag*> list{clone};
  int seen = 0;
  // Appends three clones to a list that already holds one, and calls back for the new ones only.
  // The parent then has "First", "Item" and these three, five children in all.
  ComponentExt::CloneToParent<Tag>(list, tmpl, 3, [&](Tag*) { ++seen; });
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(parent->ChildCount(), 5u);

  Other* created = ComponentExt::CreateComponent<Other>(parent, "Fresh");
  EXPECT_EQ(created->gameObject()->Name(), "Fresh");
  Tag* replaced = ComponentExt::ReplaceWith<Tag>(created);
  // The old component is checked for after a frame has run. The created pointer must not be used
  // from here on.
  world.Step(0.1f);
  EXPECT_EQ(replaced->gameObject()->GetComponent<Other>(), nullptr);
  EXPECT_EQ(replaced->gameObject()->GetComponent<Tag>(), replaced);
  // Returns its argument, so calls can be chained, and switches off the whole object, not just the
  // component.
  EXPECT_EQ(ComponentExt::SetVisible(replaced, false), replaced);
  EXPECT_FALSE(replaced->gameObject()->ActiveSelf());
}

TEST_F(SceneExtTest, TransformHelpers) {
  GameObject* parent = Make("p");
  parent->transform().SetLocalPosition({10, 20, 1});
  GameObject* child = Make("c", parent);
  Transform& t = child->transform();
  // Takes a world position: 15 - 10 and 25 - 20 leave (5, 5) locally, and the local z stays 0.
  TransformExt::SetPos(t, 15.0f, 25.0f);
  EXPECT_EQ(t.LocalPosition(), Vec3(5, 5, 0));
  TransformExt::AddX(t, 1);
  // Reads the world x: local 5 + 1 plus the parent's 10.
  EXPECT_FLOAT_EQ(TransformExt::X(t), 16);
  TransformExt::SetLocalPos(t, 1, 2);
  EXPECT_EQ(t.LocalPosition(), Vec3(1, 2, 0));
  // Scales x and y only; z keeps its 1.
  TransformExt::Scale(t, 2.0f);
  EXPECT_EQ(t.LocalScale(), Vec3(2, 2, 1));
  // Readings above 180 are folded down by full turns, so 190 reads -170 and 540 reads 180.
  // Negative angles are not folded up: -190 stays -190.
  struct Rot {
    float set, read;
  } rots[] = {{190, -170}, {-190, -190}, {360, 0}, {540, 180}};
  for (const Rot& r : rots) {
    TransformExt::SetRotation(t, r.set);
    EXPECT_FLOAT_EQ(TransformExt::Rotation(t), r.read) << r.set;
  }
  TransformExt::SetRotation(t, 170);
  TransformExt::AddRotation(t, 20);
  // The transform itself keeps the plain sum 170 + 20; folding happens only when reading through
  // TransformExt::Rotation.
  EXPECT_FLOAT_EQ(t.LocalRotation(), 190);
}

TEST_F(SceneExtTest, SetSizeGrowsAroundThePivot) {
  RectTransform* parent = Rect(nullptr, {1000, 1000});
  struct Case {
    Vec2 pivot;
    // A stretched rectangle takes its size from anchors plus size delta, so reaching 120 x 60 from
    // 100 x 50 needs a delta of (20, 10), not the full size.
    bool stretched;
  } cases[] = {{{0, 1}, false}, {{0.5f, 0.5f}, false}, {{0, 0}, false}, {{1, 0.5f}, true}};
  for (const Case& c : cases) {
    RectTransform* rt = Rect(parent->gameObject(), {100, 50}, c.pivot);
    if (c.stretched) {
      rt->SetAnchors({0.2f, 0.2f}, {0.3f, 0.25f});  // 100 x 50 from the anchors alone
      rt->SetSizeDelta({0, 0});
    }
    ExpectVec(rt->Size(), {100, 50});
    // Corner 0 is lower left, 1 upper left and 2 upper right, so going from 0 towards 2 by the
    // pivot fraction gives the pivot point in the world.
    auto before = rt->GetWorldCorners();
    RT::SetSize(rt, Vec2{120, 60});
    auto after = rt->GetWorldCorners();
    ExpectVec(rt->Size(), {120, 60}, "size");
    // the pivot point stays where it was
    Vec2 pivotBefore = before[0] + (before[2] - before[0]) * c.pivot;
    Vec2 pivotAfter = after[0] + (after[2] - after[0]) * c.pivot;
    ExpectVec(pivotAfter, pivotBefore, "pivot");
    // With a top-left pivot the extra 20 goes right and the extra 10 goes down.
    if (c.pivot == Vec2(0, 1)) {
      EXPECT_NEAR(after[1].x, before[1].x, 1e-3f);  // left edge kept
      EXPECT_NEAR(after[1].y, before[1].y, 1e-3f);  // top edge kept
    }
  }
}

TEST_F(SceneExtTest, RectSizeHelpers) {
  RectTransform* rt = Rect(nullptr, {400, 200});
  // Scales by the longer side and keeps the proportions: 400 x 200 times 0.25 is 100 x 50. It
  // never enlarges, as the next call shows.
  RT::SetMaxSize(rt, 100);
  ExpectVec(RT::Size(rt), {100, 50});
  RT::SetMaxSize(rt, 500);  // already smaller
  ExpectVec(RT::Size(rt), {100, 50});
  // The longer side is brought up to 300, a factor of 3. The shorter side follows to 150 and may
  // stay below the given minimum.
  RT::SetMinSize(rt, 300);
  ExpectVec(RT::Size(rt), {300, 150});
  // Index 1 is the height. An index outside the two sides, such as 2 below, logs an error and
  // leaves the size alone.
  RT::SetOneOfSize(rt, 1, 10);
  ExpectVec(RT::Size(rt), {300, 10});
  LogCapture log;
  RT::SetOneOfSize(rt, 2, 99);
  ExpectVec(RT::Size(rt), {300, 10});
  EXPECT_TRUE(log.HasError("SetOneOfSize"));
  RT::MultiplySize(rt, 2);
  RT::AddWidth(rt, 1);
  // 300 x 10 doubled is 600 x 20, then one more in width.
  ExpectVec(RT::Size(rt), {601, 20});
  // The rectangle overload also moves: x and y become the position.
  RT::SetSize(rt, platform::Rect(7, 8, 10, 10), false);
  ExpectVec(RT::Pos(rt), {7, 8});
  RT::SetWidth(rt, 10.125f);
  // The flag asks for rounding to two decimals: 10.125 reads as 10.12, and the unrounded value
  // would miss the tolerance.
  ExpectVec(RT::Size(rt, true), {10.12f, 10});

  RT::SetLeft(rt, 3);
  EXPECT_FLOAT_EQ(rt->OffsetMin().x, 3);
  RT::SetTop(rt, 4);
  // The top is an inset, stored with its sign flipped, while the left inset is stored as given.
  EXPECT_FLOAT_EQ(rt->OffsetMax().y, -4);

  RT::SetScale(rt, std::vector<float>{2, 3});
  // A list of two leaves z at 0, not 1.
  EXPECT_EQ(rt->LocalScale(), Vec3(2, 3, 0));
  RT::SetScaleY(rt, 5);
  ExpectVec(RT::Scale(rt), {2, 5});
  // Rotation, position and scale are all off their defaults now, so Normalize has something to
  // reset in each.
  RT::SetRotation(rt, 30);
  RT::AddPosX(rt, 5);
  RT::Normalize(rt);
  ExpectVec(RT::Pos(rt), {0, 0});
  ExpectVec(RT::Scale(rt), {1, 1});
  EXPECT_EQ(RT::Rotation(rt), 0);

  RectTransform* other = Rect(nullptr, {30, 40});
  RT::SetPos(other, Vec2{9, 9});
  // Copies from the second argument into the first.
  RT::Copy(rt, other);
  ExpectVec(RT::Size(rt), {30, 40});
  ExpectVec(RT::Pos(rt), {9, 9});
  RT::Stretch(rt);
  EXPECT_EQ(rt->AnchorMax(), Vec2(1, 1));
  EXPECT_EQ(rt->OffsetMin(), Vec2(0, 0));
}

TEST_F(SceneExtTest, WorldRectsPointsAndVisibility) {
  // Overlay: screen points are world points. Screen 1920 x 1080.
  RectTransform* a = Rect(nullptr, {100, 100}, {0, 0});
  RectTransform* b = Rect(nullptr, {100, 100}, {0, 0});
  RT::SetPos(b, Vec2{100, 0});  // touching a's right edge
  EXPECT_EQ(RT::RectWorldPos(b), platform::Rect(100, 0, 100, 100));
  EXPECT_FALSE(RT::Intersects(a, b));
  RT::SetPos(b, Vec2{99, 0});
  // One unit of overlap is needed: a shared edge does not count here, unlike for sprite renderers
  // further down.
  EXPECT_TRUE(RT::Intersects(a, b));
  // Measured between positions, not between edges; the two overlap and are still 99 apart.
  EXPECT_NEAR(RT::Distance(a, b), 99, 1e-4f);

  EXPECT_TRUE(RT::IsPointInRect(a, {50, 50}, nullptr));
  EXPECT_FALSE(RT::IsPointInRect(a, {150, 50}, nullptr));
  a->SetRotation(90);  // rotated about its lower-left pivot: now covers x in [-100, 0]
  EXPECT_TRUE(RT::IsPointInRect(a, {-50, 50}, nullptr));
  // Undoing the quarter turn maps (x, y) to (y, -x), so (-50, 50) becomes (50, 50).
  ExpectVec(Vector2Ext::ScreenToLocalPos({-50, 50}, a, nullptr), {50, 50});
  a->SetRotation(0);

  EXPECT_TRUE(RT::IsFullyVisibleFrom(a, nullptr));
  // The rectangle now runs to (1970, 1130), past the right and top of the screen, so only the
  // lower-left corner is inside. One corner is enough for IsVisibleFrom.
  RT::SetPos(a, Vec2{1870, 1030});
  EXPECT_EQ(RT::CountCornersVisibleFrom(a, nullptr), 1);
  EXPECT_TRUE(RT::IsVisibleFrom(a, nullptr));
  RT::SetPos(a, Vec2{-500, -500});
  EXPECT_FALSE(RT::IsVisibleFrom(a, nullptr));

  // Through a camera: 5.4 units of half height on a 1920 x 1080 screen, 100 px per unit.
  Camera* cam = world.CreateObject("Cam")->AddComponent<Camera>();
  // Fixes the camera's screen size, on which the pixel numbers below depend.
  cam->SetScreenSizeOverride({1920, 1080});
  RectTransform* w = Rect(nullptr, {2, 2});
  Vec3 world0 = RT::ScreenToWorldPos(w, {960, 540}, cam);
  ExpectVec(world0.xy(), {0, 0});
  ExpectVec(Vector2Ext::WorldToLocalPos({1, 0.5f, 0}, w, cam), {1, 0.5f});
  // The rectangle spans -1 to 1 around screen x 960, which is 860 to 1060 in pixels; 1050 is
  // inside and 1070 outside.
  EXPECT_TRUE(RT::IsPointInRect(w, {1050, 540}, cam));
  EXPECT_FALSE(RT::IsPointInRect(w, {1070, 540}, cam));
  EXPECT_TRUE(RT::IsFullyVisibleFrom(w, cam));

  Bounds view = CameraExtensions::OrthoBounds(cam);
  // Half the width is 5.4 * 1920 / 1080 = 9.6.
  EXPECT_NEAR(view.extents.x, 9.6f, 1e-4f);
  EXPECT_NEAR(view.extents.y, 5.4f, 1e-4f);
  // The centre lies past the 9.6 edge, but the box reaches back over it. The z of 3 does not
  // matter.
  EXPECT_TRUE(BoundsExtensions::IsVisibleFrom({{9.7f, 0, 3}, {0.2f, 0.2f, 0}}, cam));
  EXPECT_FALSE(BoundsExtensions::IsVisibleFrom({{9.9f, 0, 0}, {0.2f, 0.2f, 0}}, cam));
}

TEST_F(SceneExtTest, ImagesTextsAndSpriteRenderers) {
  auto tex = Texture::Solid(40, 20, 255, 0, 0);
  auto sprite = Sprite::FromTexture(tex);

  GameObject* imgObj = world.CreateObject("Img");
  AddRectTransform(imgObj);
  Image* img = imgObj->AddComponent<Image>();
  img->SetSprite(sprite);
  ImageExtensions::SetColor(img, std::vector<float>{0.1f, 0.2f});
  // Only red and green are given; blue and alpha stay at 1.
  EXPECT_EQ(img->GetColor(), platform::Color(0.1f, 0.2f, 1, 1));
  ImageExtensions::SetAlpha(img, 3);
  EXPECT_EQ(ImageExtensions::Alpha(img), 1);
  // Image alpha is kept within 0 and 1: 3 became 1 above, and 1 - 1.5 becomes 0.
  ImageExtensions::AddAlpha(img, -1.5f);
  EXPECT_EQ(ImageExtensions::Alpha(img), 0);
  ImageExtensions::SetNativeSizeWithMul(img, 2);
  EXPECT_EQ(ImageExtensions::Width(img), 80);
  EXPECT_EQ(ImageExtensions::Height(img), 40);
  // 80 x 40 is scaled by 1/8 to keep its proportions.
  ImageExtensions::SetMaxSize(img, 10);
  EXPECT_EQ(ImageExtensions::Width(img), 10);
  EXPECT_EQ(ImageExtensions::Height(img), 5);
  ImageExtensions::SetScale(img, 3.0f);
  ImageExtensions::SetRotation(img, 45);
  // Scale, rotation and alpha were all changed above, so each of the checks below tests a real
  // reset.
  ImageExtensions::Normalize(img);
  EXPECT_EQ(ImageExtensions::Alpha(img), 1);
  EXPECT_EQ(ImageExtensions::Rotation(img), 0);
  EXPECT_EQ(img->Rect()->LocalScale().x, 1);

  GameObject* textObj = world.CreateObject("Txt");
  AddRectTransform(textObj);
  Text* txt = textObj->AddComponent<Text>();
  TextExt::SetAlpha(txt, 1.5f);  // not clamped
  EXPECT_EQ(TextExt::Alpha(txt), 1.5f);
  TextExt::SetColor(txt, {0, 0, 0});
  // Three components leave the alpha as it was, here still 1.5.
  EXPECT_EQ(txt->GetColor(), platform::Color(0, 0, 0, 1.5f));

  // 40 x 20 px at 100 px per unit: 0.4 x 0.2 units around the centre
  SpriteRenderer* a = world.CreateObject("A")->AddComponent<SpriteRenderer>();
  SpriteRenderer* b = world.CreateObject("B")->AddComponent<SpriteRenderer>();
  SpriteRendererExtensions::SetSprite(a, sprite);
  SpriteRendererExtensions::SetSprite(b, nullptr);  // ignored
  EXPECT_EQ(b->GetSprite(), nullptr);
  // Set directly, because b has no sprite yet and the size checks below need one.
  b->SetSprite(sprite);
  ExpectVec(SpriteRendererExtensions::Size(a), {0.4f, 0.2f});
  SpriteRendererExtensions::SetScale(a, 2.0f);
  ExpectVec(SpriteRendererExtensions::Size(a), {0.8f, 0.4f});
  SpriteRendererExtensions::SetRotation(a, 90);
  // The size is that of the upright box around the turned sprite, so a quarter turn swaps the
  // sides.
  ExpectVec(SpriteRendererExtensions::Size(a), {0.4f, 0.8f});
  SpriteRendererExtensions::SetPos(b, {0.6f, 0});  // a spans x in [-0.2, 0.2] now, b [0.4, 0.8]
  EXPECT_FALSE(SpriteRendererExtensions::Intersects(a, b));
  SpriteRendererExtensions::SetPos(b, {0.4f, 0});  // touching counts (closed intervals)
  EXPECT_TRUE(SpriteRendererExtensions::Intersects(a, b));
  // The boxes are flat, so a different z alone keeps them apart.
  b->transform().SetLocalPosition({0.4f, 0, 1});  // another depth
  EXPECT_FALSE(SpriteRendererExtensions::Intersects(a, b));
  // Takes a 2D point, so b's depth of 1 does not matter. Its half height is 0.1: y 0.05 is inside,
  // 0.15 outside.
  EXPECT_TRUE(SpriteRendererExtensions::Contains(b, {0.5f, 0.05f}));
  EXPECT_FALSE(SpriteRendererExtensions::Contains(b, {0.5f, 0.15f}));
  SpriteRendererExtensions::SetAlpha(a, -1);
  // Not clamped, unlike the alpha of an image.
  EXPECT_EQ(SpriteRendererExtensions::Alpha(a), -1);

  SpriteRendererExtensions::SetPos(a, {3, 3});
  Bounds all = SpriteRendererExtensions::MaxBounds({a, b});
  // Without the origin the smallest x would be 0.2, the left edge of b.
  EXPECT_NEAR(all.Min().x, 0, 1e-4f);  // grows from the origin
  EXPECT_NEAR(all.Max().x, 3.2f, 1e-4f);
  EXPECT_NEAR(all.Max().y, 3.4f, 1e-4f);

  Camera* cam = world.CreateObject("Cam")->AddComponent<Camera>();
  cam->SetScreenSizeOverride({1920, 1080});
  EXPECT_TRUE(SpriteRendererExtensions::IsVisibleFrom(a, cam));
  SpriteRendererExtensions::SetPos(a, {20, 0});
  EXPECT_FALSE(SpriteRendererExtensions::IsVisibleFrom(a, cam));
}

TEST_F(SceneExtTest, TexturesRoundTripThroughTheDataFolder) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("peeklet_core_tex_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  DataFolder::SetPath(dir);
  TexturePtr loaded;
  // For a missing file the result is false and the output stays null.
  EXPECT_FALSE(TextureExt::TextureExists("pic.png", loaded));
  EXPECT_EQ(loaded, nullptr);
  ASSERT_TRUE(TextureExt::SaveTexture(Texture::Solid(3, 2, 10, 20, 30), "pic.png"));
  ASSERT_TRUE(TextureExt::TextureExists("pic.png", loaded));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Width(), 3);
  // Byte 1 is the green value of the first pixel.
  EXPECT_EQ(loaded->Pixels().rgba[1], 20);
  SpritePtr s = TextureExt::ToSprite("pic.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Pivot(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(s->PixelSize(), Vec2(3, 2));
  // not a picture, a missing file, a name that leaves the folder: no texture, no crash
  ASSERT_TRUE(DataFolder::WriteText("junk.png", "not a picture"));
  // True means only that the file exists. Callers must also check the texture, which is reset to
  // null here although it held the earlier picture.
  EXPECT_TRUE(TextureExt::TextureExists("junk.png", loaded));
  EXPECT_EQ(loaded, nullptr);
  EXPECT_EQ(TextureExt::ToSprite("missing.png"), nullptr);
  EXPECT_EQ(TextureExt::ToTexture2D("../escape.png"), nullptr);
  EXPECT_FALSE(TextureExt::SaveTexture(nullptr, "none.png"));
  platform::SaveWriter::Flush();  // the writer's thread may still be writing into the folder
  std::filesystem::remove_all(dir);
}

TEST_F(SceneExtTest, EventTriggerListenerIsRegisteredOnce) {
  PointerEventReceiver* receiver = PointerEventReceiver::On(world.CreateObject("Btn"));
  int clicks = 0, downs = 0;
  Subscription click, down;
  // Both click registrations share one subscription, and a single click then counts once. Another
  // event type needs its own subscription, as down shows.
  EventTriggerExt::AddEventTriggerListener(
      receiver, EventTriggerType::PointerClick, [&](const PointerEventData&) { ++clicks; }, click);
  EventTriggerExt::AddEventTriggerListener(
      receiver, EventTriggerType::PointerClick, [&](const PointerEventData&) { ++clicks; }, click);
  EventTriggerExt::AddEventTriggerListener(
      receiver, EventTriggerType::PointerDown, [&](const PointerEventData&) { ++downs; }, down);
  PointerEventData e{};
  // The handlers are called directly, so no canvas or event system is needed.
  receiver->OnPointerClick(e);
  receiver->OnPointerDown(e);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1);
  // Nothing is asserted after this: the call with a null receiver only has to return.
  EventTriggerExt::AddEventTriggerListener(
      nullptr, EventTriggerType::Drag, [](const PointerEventData&) {}, down);
}

}  // namespace
