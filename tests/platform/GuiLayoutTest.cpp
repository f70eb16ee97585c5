/*
 * Checks where rectangles end up, from single anchored rectangles through scaled and camera
 * canvases to layout groups and the layout phase of a frame. Most tests build a small tree in a
 * World, set sizes and anchors, and compare world corners with values worked out by hand. Group
 * placement takes effect when a layout runs, through ApplyLayout, LayoutNow or World::Step, while
 * anchors and sizes can be read back straight away. The screen size in PlatformInfo and the log
 * sink are shared by the whole process, so tests that use a canvas set the size first and the sink
 * is put back after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/LayoutNow.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/RectTransformUtility.h"
#include "platform/input/Raycaster.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/ILayoutRoot.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// Compares both axes with a tolerance of 0.001 units. Failures are not fatal, so the remaining
// checks still run, and the label tells which case or corner was off.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

class GuiLayout : public ::testing::Test {
 protected:
  // A 1000x500 parent at the world origin with its pivot at the centre.
  RectTransform* Parent() {
    // Anchors and pivot keep their defaults. The expected numbers throughout the fixture's tests
    // count on those being the centre.
    auto* rt = AddRectTransform(world.CreateObject("Parent"));
    rt->SetSizeDelta({1000, 500});
    return rt;
  }
  RectTransform* Child(RectTransform* parent) {
    return AddRectTransform(world.CreateObject("Child", parent->gameObject()));
  }
  World world;
};

// One row of inputs and results. The size is the parent's size times (anchorMax - anchorMin), plus
// sizeDelta. The pivot point lies between the two anchors, at the fraction given by the pivot,
// moved by pos; the lower-left corner is that point minus pivot * size.
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
  Vec2 size;       // expected rectangle size
  Vec2 lowerLeft;  // expected world lower-left corner
};

// Worked through for the upper-right case: the anchor is at (500, 250), pos moves the pivot point
// to (490, 230), and with pivot (1, 1) the whole 100x50 size lies below and to the left of it,
// which gives (390, 180).
TEST_F(GuiLayout, AnchorsPivotsAndStretchingPlaceTheRectangle) {
  // Parent spans x -500..500, y -250..250.
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {-50, -25}},
      {"lower-left anchor, pivot 0", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {100, 50}, {-490, -230}},
      {"upper-right anchor, pivot 1", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {100, 50}, {390, 180}},
      {"pivot moves the rectangle, not the anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 1},
       {0, 0},
       {100, 50},
       {100, 50},
       {0, -50}},
      {"full stretch with zero delta",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {1000, 500},
       {-500, -250}},
      {"stretch inset by 20 on each side",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -40},
       {960, 460},
       {-480, -230}},
      {"top bar: stretched x, fixed height",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 80},
       {1000, 80},
       {-500, 170}},
      {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {500, 500}, {-500, -250}},
  };
  for (const auto& c : cases) {
    World w;
    auto* parent = AddRectTransform(w.CreateObject("Parent"));
    parent->SetSizeDelta({1000, 500});
    auto* rt = AddRectTransform(w.CreateObject("Child", parent->gameObject()));
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.pos);
    rt->SetSizeDelta(c.sizeDelta);
    ExpectNear(rt->Size(), c.size, c.name);
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right. Checking two opposite
    // corners pins down both place and size.
    ExpectNear(rt->GetWorldCorners()[0], c.lowerLeft, c.name);
    ExpectNear(rt->GetWorldCorners()[2], c.lowerLeft + c.size, c.name);
  }
}

TEST_F(GuiLayout, StretchedChildFollowsParentResize) {
  auto* parent = Parent();
  auto* child = Child(parent);
  child->Stretch();
  // An inset of 10 on every side takes 20 from each dimension: 1000x500 gives 980x480, and after
  // the resize 400x300 gives 380x280 with its corner at -200 + 10, -150 + 10.
  child->SetOffsetMin({10, 10});
  child->SetOffsetMax({-10, -10});
  ExpectNear(child->Size(), {980, 480}, "before");
  parent->SetSizeDelta({400, 300});
  ExpectNear(child->Size(), {380, 280}, "after");
  ExpectNear(child->GetWorldCorners()[0], {-190, -140}, "corner");
  // The child is still stretched over a 400x300 parent, so a size of 100x100 corresponds to a size
  // delta of (-300, -200).
  child->SetSizeWithCurrentAnchors({100, 100});
  ExpectNear(child->Size(), {100, 100}, "sized");
}

TEST_F(GuiLayout, RotationScaleAndWorldCorners) {
  auto* parent = Parent();
  auto* child = Child(parent);
  child->SetSizeDelta({100, 50});
  child->SetAnchoredPosition({200, 0});
  child->SetRotation(90);
  // Corners keep their index when the rectangle turns, so corner 0 is no longer the lowest or
  // leftmost one. (-50, -25) becomes (25, -50), and adding the position (200, 0) gives (225, -50).
  auto c = child->GetWorldCorners();
  // lower-left local corner (-50,-25) turned a quarter counter-clockwise
  ExpectNear(c[0], {225, -50}, "ll");
  ExpectNear(c[2], {175, 50}, "ur");
  // Angles are read back in the range from -180 up to but not including 180, so 270 returns as -90
  // and 540, half a turn past a full one, as -180.
  child->SetRotation(270);
  EXPECT_NEAR(child->Rotation(), -90, 1e-3f);
  child->SetRotation(540);
  EXPECT_NEAR(child->Rotation(), -180, 1e-3f);
  // The parent's scale doubles the child's offset as well as its size: x = 2 * (200 - 50) = 300
  // and y = 2 * -25 = -50.
  parent->SetLocalScale({2, 2, 1});
  child->SetRotation(0);
  ExpectNear(child->GetWorldCorners()[0], {300, -50}, "scaled");
  // setting a world position keeps the anchor offset out of the anchored position
  child->SetAnchors({1, 1}, {1, 1});
  // The anchor is now the parent's upper-right corner, (500, 250) in the parent's own units.
  // Reaching the world origin takes (-500, -250) from there; the parent's scale of 2 does not show
  // in the anchored position.
  child->transform().SetPosition({0, 0, 0});
  ExpectNear(child->transform().Position().xy(), {0, 0}, "world position");
  ExpectNear(child->AnchoredPosition(), {-500, -250}, "anchored");
}

// Expected scale and canvas size for one screen, measured against a reference resolution of
// 1920x1080 that the test leaves at its default. The canvas size is the screen size divided by the
// scale. Match 0 follows the width ratio and 1 the height ratio.
struct ScalerCase {
  const char* name;
  Vec2 screen;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float scale;
  Vec2 canvasSize;
};

// For 1024x768 the ratios are 0.533 for width and 0.711 for height. Expand takes the smaller and
// Shrink the larger. Halfway blends them on a logarithmic scale: sqrt(0.533 * 0.711) = 0.6158, not
// the plain average 0.622.
TEST_F(GuiLayout, ScalerAtCommonAspectRatios) {
  const ScalerCase cases[] = {
      {"16:9 native", {1920, 1080}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1, {1920, 1080}},
      {"16:9 small, width",
       {1280, 720},
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       0,
       2.0f / 3,
       {1920, 1080}},
      {"4:3, width",
       {1024, 768},
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       0,
       1024.0f / 1920,
       {1920, 1440}},
      {"4:3, height",
       {1024, 768},
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       1,
       768.0f / 1080,
       {1440, 1080}},
      {"4:3, halfway",
       {1024, 768},
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       0.5f,
       0.615840f,
       {1662.8f, 1247.1f}},
      {"4:3, expand", {1024, 768}, CanvasScaler::ScreenMatchMode::Expand, 0, 1024.0f / 1920, {1920, 1440}},
      {"4:3, shrink", {1024, 768}, CanvasScaler::ScreenMatchMode::Shrink, 0, 768.0f / 1080, {1440, 1080}},
      {"19.5:9, expand", {2340, 1080}, CanvasScaler::ScreenMatchMode::Expand, 0, 1, {2340, 1080}},
      {"19.5:9, width",
       {2340, 1080},
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       0,
       2340.0f / 1920,
       {1920, 886.15f}},
  };
  for (const auto& c : cases) {
    World w;
    // The size has to be in place before Refresh, which is what brings canvas and scaler up to
    // date here without running a frame.
    PlatformInfo::Get().screenWidth = static_cast<int>(c.screen.x);
    PlatformInfo::Get().screenHeight = static_cast<int>(c.screen.y);
    GameObject* go = w.CreateObject("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    canvas->Refresh();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-3f) << c.name;
    // The tolerance is wider than for the scale because some sizes in the table are rounded to one
    // or two decimals.
    EXPECT_NEAR(canvas->Rect()->Width(), c.canvasSize.x, 0.5f) << c.name;
    EXPECT_NEAR(canvas->Rect()->Height(), c.canvasSize.y, 0.5f) << c.name;
    // a panel anchored to the upper-right corner lands in the screen's corner
    auto* panel = AddRectTransform(w.CreateObject("Panel", go));
    panel->SetAnchors({1, 1}, {1, 1});
    panel->SetPivot({1, 1});
    panel->SetSizeDelta({100, 100});
    // World units of this canvas are screen pixels, so the canvas corner must equal the screen
    // size. The panel's 100 units shrink or grow with the scale: at 1280x720 they cover 66.7
    // pixels.
    ExpectNear(panel->GetWorldCorners()[2], c.screen, c.name);
    ExpectNear(panel->GetWorldCorners()[0], c.screen - Vec2{100, 100} * c.scale, c.name);
  }
}

// However the scaler joins its canvas, a frame later the canvas is scaled for the current screen.
TEST_F(GuiLayout, ScalerAppliesAfterAFrameHoweverItIsAdded) {
  enum class How { InBuildScope, AfterTheCanvas, AfterAFrame };
  struct Case {
    const char* name;
    How how;
    Vec2 resizeTo;  // screen size set after the first frame ({0, 0}: unchanged)
  };
  const Case cases[] = {
      {"in a build scope", How::InBuildScope, {}},
      {"after the canvas", How::AfterTheCanvas, {}},
      {"after the canvas had a frame", How::AfterAFrame, {}},
      {"then the screen shrinks", How::AfterTheCanvas, {960, 540}},
  };
  constexpr float kDt = 1.0f / 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    // Set again for every case, since the value outlives the World and an earlier case or test may
    // have left another size.
    PlatformInfo::Get().screenWidth = 1280;
    PlatformInfo::Get().screenHeight = 720;
    GameObject* go = w.CreateObject("Canvas");
    Canvas* canvas = nullptr;
    // Both screens used here have the 16:9 shape of the reference, so the canvas stays 640x360
    // whatever the match setting, and just the scale changes: 2 for 1280x720, 1.5 for 960x540.
    auto addScaler = [&] { go->AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360}); };
    if (c.how == How::InBuildScope) {
      // The scope closes at the end of this block, so both components are in place before it ends
      // and the first frame runs after it.
      World::BuildScope scope(w);
      canvas = go->AddComponent<Canvas>();
      addScaler();
    } else {
      canvas = go->AddComponent<Canvas>();
      if (c.how == How::AfterAFrame) w.Step(kDt);
      addScaler();
    }
    w.Step(kDt);
    Vec2 screen{1280, 720};
    if (c.resizeTo.x > 0) {
      screen = c.resizeTo;
      PlatformInfo::Get().screenWidth = static_cast<int>(screen.x);
      PlatformInfo::Get().screenHeight = static_cast<int>(screen.y);
      // The new size is picked up by running a frame; nothing tells the canvas or the scaler about
      // the change directly.
      w.Step(kDt);
    }
    const float scale = screen.x / 640;
    EXPECT_NEAR(canvas->transform().LocalScale().x, scale, 1e-4f);
    ExpectNear(canvas->Rect()->SizeDelta(), {640, 360}, "canvas size");
    ExpectNear(canvas->Rect()->GetWorldCorners()[2], screen, "upper-right corner");
  }
}

TEST_F(GuiLayout, CameraCanvasMapsThroughItsCamera) {
  PlatformInfo::Get().screenWidth = 1920;
  PlatformInfo::Get().screenHeight = 1080;
  GameObject* camObj = world.CreateObject("Camera");
  auto* cam = camObj->AddComponent<Camera>();
  // This is half the height of the view, so 1080 pixels cover 10 world units, at 108 pixels a
  // unit. Half the width is 960 / 108 units, written below as 1920 / 216.
  cam->SetOrthographicSize(5);
  camObj->transform().SetLocalPosition({10, 0, 0});
  GameObject* go = world.CreateObject("Canvas");
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  canvas->Refresh();
  // 1080 px = 10 world units: the canvas covers the camera's view
  auto corners = canvas->Rect()->GetWorldCorners();
  ExpectNear(corners[0], {10 - 1920.0f / 216, -5}, "canvas ll");
  ExpectNear(cam->WorldToScreenPoint({10, 0, 0}), {960, 540}, "centre");
  // Screen y grows upwards, so y = 1080 is the top edge.
  ExpectNear(cam->ScreenToWorldPoint({0, 1080, 0}).xy(), {10 - 1920.0f / 216, 5}, "top-left");

  auto* button = AddRectTransform(world.CreateObject("Button", go));
  // Without a scaler one canvas unit is one pixel. Centred at (960, 540), the button covers x
  // 860..1060 and y 490..590, so the two points below fall 10 pixels inside and 10 pixels outside
  // its right edge.
  button->SetSizeDelta({200, 100});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*button, {1050, 580}, cam));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*button, {1070, 580}, cam));
  Vec2 local;
  // The result is measured from the button's centre in its own units, not in world units: 1010 -
  // 960 = 50.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*button, {1010, 540}, cam, local));
  ExpectNear(local, {50, 0}, "local");
}

TEST_F(GuiLayout, LayoutGroupsPlaceChildren) {
  auto* parent = Parent();
  GameObject* row = world.CreateObject("Row", parent->gameObject());
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  // The layout group brings a RectTransform with it, so the row can be sized without adding one
  // first.
  auto* rowRt = row->GetComponent<RectTransform>();
  rowRt->SetSizeDelta({320, 100});
  h->SetPadding({10, 10, 10, 10});
  h->SetSpacing(10);
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 3; ++i) {
    kids.push_back(Child(rowRt));
    kids.back()->SetSizeDelta({50, 40});
  }
  kids[1]->gameObject()->SetActive(false);  // inactive children take no place
  h->SetChildAlignment(TextAnchor::MiddleCenter);
  // Applies the settings at once, without a frame. With the middle child inactive, one gap
  // remains, and the second visible child starts at 105 + 50 + 10 = 165.
  h->ApplyLayout();
  // block of 50+10+50 centred in 300: starts at x = 10 + 95 from the left edge (-160)
  ExpectNear(kids[0]->GetWorldCorners()[0], {-160 + 105, -20}, "first");
  ExpectNear(kids[2]->GetWorldCorners()[0], {-160 + 165, -20}, "second");

  // From here the group sets the children's sizes as well. The inner width of 300 less one gap of
  // 10 is shared by two: 145 each. The height fills what the padding leaves, 100 - 20 = 80.
  h->SetChildControlWidth(true);
  h->SetChildForceExpandWidth(true);
  h->SetChildControlHeight(true);
  h->SetChildAlignment(TextAnchor::UpperLeft);
  h->ApplyLayout();
  ExpectNear(kids[0]->Size(), {145, 80}, "expanded");
  // The offset is 165 again, but now made of 10 + 145 + 10.
  ExpectNear(kids[2]->GetWorldCorners()[0], {-160 + 165, -40}, "expanded second");

  GameObject* col = world.CreateObject("Col", parent->gameObject());
  auto* v = col->AddComponent<VerticalLayoutGroup>();
  col->GetComponent<RectTransform>()->SetSizeDelta({100, 300});
  v->SetSpacing(5);
  auto* a = Child(col->GetComponent<RectTransform>());
  auto* b = Child(col->GetComponent<RectTransform>());
  a->SetSizeDelta({40, 20});
  b->SetSizeDelta({60, 30});
  // Children keep their own sizes here: a is 20 high, so b starts 20 + 5 below the top, at 125.
  v->ApplyLayout();
  // from the top (y = 150) downwards, left aligned (x = -50)
  ExpectNear(a->GetWorldCorners()[1], {-50, 150}, "a");
  ExpectNear(b->GetWorldCorners()[1], {-50, 125}, "b");

  GameObject* gridObj = world.CreateObject("Grid", parent->gameObject());
  auto* g = gridObj->AddComponent<GridLayoutGroup>();
  gridObj->GetComponent<RectTransform>()->SetSizeDelta({250, 250});
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 20});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Child(gridObj->GetComponent<RectTransform>()));
  // Two cells and a gap take 210, while a third would need 320. Cells fill a row before the next
  // one starts, and rows are 50 + 20 = 70 apart.
  g->ApplyLayout();  // flexible: two columns fit in 250
  ExpectNear(cells[1]->GetWorldCorners()[1], {-125 + 110, 125}, "cell 1");
  ExpectNear(cells[2]->GetWorldCorners()[1], {-125, 125 - 70}, "cell 2");
  ExpectNear(cells[4]->Size(), {100, 50}, "cell size");
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(1);
  g->ApplyLayout();
  // Cell 4 is now the fifth row, with its top at -155. That is below the grid's bottom edge at
  // -125, so the fixed column count wins over the height of the rectangle.
  ExpectNear(cells[4]->GetWorldCorners()[1], {-125, 125 - 4 * 70}, "one column");
}

TEST_F(GuiLayout, PreserveAspectFitsInsideTheRectangle) {
  auto* parent = Parent();
  GameObject* go = world.CreateObject("Img", parent->gameObject());
  auto* img = go->AddComponent<Image>();
  img->GetComponent<RectTransform>()->SetSizeDelta({200, 200});
  // The sprite is twice as wide as high. In the 200x200 rectangle the width is the limit, and in
  // 400x100 the height is, so both give the same centred 200x100.
  img->SetSprite(Sprite::FromTexture(Texture::Solid(40, 20, 255, 0, 0)));
  img->SetPreserveAspect(true);
  EXPECT_EQ(img->DrawnRect(), (Rect{-100, -50, 200, 100}));
  img->GetComponent<RectTransform>()->SetSizeDelta({400, 100});
  EXPECT_EQ(img->DrawnRect(), (Rect{-100, -50, 200, 100}));
  img->SetNativeSize();
  ExpectNear(img->GetComponent<RectTransform>()->Size(), {40, 20}, "native");
}

}  // namespace

namespace {

// A 1920x1080 overlay canvas with a row of three 100x100 cells.
struct RowScene {
  // Builds the tree but runs no layout, so a test can look at the state before and after one. The
  // row is centred on the screen and covers x 660..1260 and y 440..640. The pointers refer to
  // objects in w, so the scene must not be used after it.
  explicit RowScene(World& w) {
    PlatformInfo::Get().screenWidth = 1920;
    PlatformInfo::Get().screenHeight = 1080;
    canvas = w.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* row = w.CreateObject("Row", canvas);
    group = row->AddComponent<HorizontalLayoutGroup>();
    auto* rt = row->GetComponent<RectTransform>();
    rt->SetSizeDelta({600, 200});
    group->SetSpacing(20);
    for (int i = 0; i < 3; ++i) {
      GameObject* cell = w.CreateObject("Cell", row);
      cell->AddComponent<Image>()->Rect()->SetSizeDelta({100, 100});
      cells.push_back(cell->GetComponent<RectTransform>());
    }
  }
  // The midpoint of two opposite corners, in screen pixels since the canvas has no scaler. Reading
  // it does not run a pending layout.
  Vec2 CellCenter(int i) const {
    auto c = cells[static_cast<std::size_t>(i)]->GetWorldCorners();
    return (c[0] + c[2]) * 0.5f;
  }
  GameObject* canvas;
  HorizontalLayoutGroup* group;
  std::vector<RectTransform*> cells;
};

TEST_F(GuiLayout, PositionsAreRightWhenReadJustAfterBuildingWithLayoutNow) {
  RowScene scene(world);
  // built, not laid out yet: every cell sits at the centre of the screen
  ExpectNear(scene.CellCenter(2), {960, 540}, "before");
  // The call gets a cell, yet the row above it is what must be laid out. The third cell is then
  // centred at 660 + 2 * 120 + 50 = 950.
  LayoutNow(scene.cells[0]->gameObject());
  // the row spans 660..1260 and lays cells out from its upper-left corner
  ExpectNear(scene.CellCenter(0), {710, 590}, "first cell");
  ExpectNear(scene.CellCenter(2), {950, 590}, "third cell");
}

TEST_F(GuiLayout, DrawingAndHitTestingReadTheLaidOutTreeWithoutChangingIt) {
  RowScene scene(world);
  world.Step(0.1f);  // the layout phase
  ExpectNear(scene.CellCenter(1), {830, 590}, "laid out");
  // With this spacing the middle cell's centre belongs at 660 + 160 + 50 = 870, but until the next
  // layout it has to stay at 830.
  scene.group->SetSpacing(60);  // takes effect at the next layout phase
  DrawList list;
  BuildDrawList(world, list);
  auto hits = RaycastAll(world, {830, 590});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().graphic->Rect(), scene.cells[1]);
  // With the new spacing the cell would cover 820..920 and still be hit at 830, so it is this
  // check that shows neither drawing nor the raycast ran the layout.
  ExpectNear(scene.CellCenter(1), {830, 590}, "still where the layout phase put it");
  world.Step(0.1f);
  ExpectNear(scene.CellCenter(1), {870, 590}, "next frame");
}

// One probe notes the phase from its update callbacks and another from its layout callback, both
// into the same list, so the list shows the order inside a single Step. The second also creates a
// root object while the roots are being walked, which must neither upset the walk nor pass without
// a warning.
TEST_F(GuiLayout, StepRunsItsPhasesInOrderAndRootsAddedDuringAWalkAreSafe) {
  struct PhaseProbe : Component {
    std::vector<FramePhase>* seen = nullptr;
    void Update(float) override { seen->push_back(world().Phase()); }
    void LateUpdate(float) override { seen->push_back(world().Phase()); }
  };
  struct Layout : Component, ILayoutRoot {
    std::vector<FramePhase>* seen = nullptr;
    void LayOut() override {
      seen->push_back(world().Phase());
      world().CreateObject("AddedWhileLayingOut");  // a root added in the middle of the walk
    }
  };
  std::vector<FramePhase> seen;
  // The callbacks write through this pointer without a check, so it has to be set before the first
  // Step.
  world.CreateObject("Probe")->AddComponent<PhaseProbe>()->seen = &seen;
  world.CreateObject("Layout")->AddComponent<Layout>()->seen = &seen;
  std::vector<std::string> warnings;
  // The sink captures the local vector by reference, so the old sink must be back before this test
  // ends. Other levels are dropped while it is in place.
  auto old = Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Warning) warnings.emplace_back(m);
  });
  world.Step(0.1f);
  Log::SetSink(old);
  EXPECT_EQ(seen, (std::vector<FramePhase>{FramePhase::Update, FramePhase::LateUpdate, FramePhase::Layout}));
  EXPECT_EQ(world.Phase(), FramePhase::Idle);
  // Fatal on a mismatch, because the lines below index the first warning.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("AddedWhileLayingOut"), std::string::npos);
  EXPECT_NE(warnings[0].find("layout phase"), std::string::npos);
}

}  // namespace
