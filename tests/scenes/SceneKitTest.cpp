/*
 * Builds a small scene with the scene kit and checks it through the real window: positions in
 * pixels, button presses, screen transitions, scrolling and the busy indicator's tap blocking.
 * KitScene creates the objects and counts taps, and ScreensDriver runs the screen manager from the
 * frame loop. The fixture loads that scene and waits until the first transition and the busy
 * indicator are over, so each test starts with the main screen ready for input. Expected positions
 * are given in layer units and turned into pixels with Scale().
 */
#include <gtest/gtest.h>

#include <ostream>

#include "content/Settings.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Screen.h"
#include "scenes/kit/ScrollList.h"
#include "ui/VGLoader.h"

using namespace platform;
namespace kit = scenes::kit;

namespace {

// Drives the screen manager as a scene controller would.
class ScreensDriver : public Component {
 public:
  // Filled in right after AddComponent(), and used unchecked in Start() and Update(), so it must
  // be set before the first of them runs.
  Kibero::UI::KScreenManager* manager = nullptr;

 protected:
  void Start() override { manager->InitScreenManager(nullptr); }
  void Update(float dt) override { manager->UpdateScreenManager(dt); }
};

// One small screen built with the kit: a home button in the top-left corner, a pill button in the
// middle that goes to a second screen.
struct KitScene {
  // These point at objects of the loaded scene and are null until Build() has run.
  Kibero::UI::KScreenManager* screens = nullptr;
  Velgra::VGButton* home = nullptr;
  Velgra::VGButton* next = nullptr;
  platform::ScrollView* list = nullptr;
  int homeTaps = 0, cardTaps = 0;

  void Build(World& world) {
    scenes::BuildEngine(world);
    GameObject* canvas = kit::SceneCanvas(world, "Canvas");
    screens = kit::ScreenManager(canvas, "Screens", kit::Fill());
    auto* main = kit::Screen(screens->gameObject(), "main", kit::Fill(), {.isDefault = true});
    auto* second = kit::Screen(screens->gameObject(), "second", kit::Fill());
    // Y grows upwards, so -40 puts the button 40 units below the top edge.
    home = kit::IconButton(main->gameObject(), "Home", kit::At(kit::kTopLeft, {40, -40}, {150, 150}),
                           "sprites/ui/icon_home", [this] { ++homeTaps; });
    next = kit::PillButton(main->gameObject(), "Next", kit::Center({0, -200}, {380, 110}), "Next",
                           kit::Pill::Green, [this] { screens->ShowScreen("second"); });
    // Spans the full width from 20 to 260 units above the bottom edge, which makes the row 240
    // units high.
    list = kit::ScrollList(main->gameObject(), "List",
                           kit::Span(kit::kBottomLeft, kit::kBottomRight, {0, 20}, {0, 260}),
                           {.spacing = 40, .padding = {40, 40, 0, 0}});
    // Twelve cards of 200 units with gaps of 40 take 2840 units. The widest layer under test is
    // 2340 units, so the row can scroll at each shape.
    for (int i = 0; i < 12; ++i)
      kit::IconButton(list->Content()->gameObject(), "Card" + std::to_string(i),
                      kit::Center({0, 0}, {200, 200}), "sprites/ui/icon_play", [this] { ++cardTaps; });
    kit::Label(second->gameObject(), "Title", kit::At(kit::kTop, {0, -60}, {900, 120}), "Second",
               {.size = 80});
    // Created last, when the screens it drives already exist.
    world.CreateObject("Driver")->AddComponent<ScreensDriver>()->manager = screens;
  }
};

struct Shape {
  int width, height;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class SceneKitTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    // no content server: the start-up patch request fails at once instead of keeping the busy
    // indicator (and its tap blocker) up
    Velgra::Hog::Settings::SetContentUrl("http://127.0.0.1:9");
    world.RegisterScene("Kit", [this](World& w) { scene.Build(w); });
    ASSERT_TRUE(app.Open({.headless = true, .width = GetParam().width, .height = GetParam().height}));
    ASSERT_TRUE(world.LoadSceneNow("Kit"));
    // 40 frames are two thirds of a second.
    app.StepFrames(40, kDt);  // past the default screen's transition
    auto* loader = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGLoader>();
    // The request fails in real time, not in simulated time, so the number of frames needed isn't
    // known. The high limit only keeps a stuck indicator from hanging the run.
    for (int i = 0; i < 100000 && loader->IsShown(); ++i) app.StepFrames(1, kDt);
    ASSERT_FALSE(loader->IsShown());
  }
  void TearDown() override {
    app.Close();
    Velgra::Hog::Settings::SetContentUrl(Velgra::Hog::Settings::DefaultContentUrl);
  }

  Rect ScreenRect(const char* path) {
    auto r = app.ScreenRectOf(world.Find(path));
    EXPECT_TRUE(r) << path;
    return r.value_or(Rect{});
  }
  // Layer units to pixels: the reference 1920x1080 area always fits the screen.
  float Scale() const { return std::min(GetParam().width / 1920.0f, GetParam().height / 1080.0f); }

  static constexpr float kDt = 1.0f / 60;
  World world;
  Application app{world};
  KitScene scene;
};

// Positions may be off by one pixel. At 1440x1080 the home button starts at x = 30, its top is at
// 1050 and it is 112.5 wide, while the middle of the pill is at y = 540 - 150 = 390.
TEST_P(SceneKitTest, PlacesByAnchorAndPivotInLayerUnits) {
  const float s = Scale(), w = float(GetParam().width), h = float(GetParam().height);
  Rect home = ScreenRect("Canvas/Screens/Screen_main/Home");
  EXPECT_NEAR(home.x, 40 * s, 1);
  EXPECT_NEAR(home.yMax(), h - 40 * s, 1);
  EXPECT_NEAR(home.width, 150 * s, 1);
  Rect next = ScreenRect("Canvas/Screens/Screen_main/Next");
  EXPECT_NEAR(next.Center().x, w / 2, 1);
  EXPECT_NEAR(next.Center().y, h / 2 - 200 * s, 1);
  EXPECT_NEAR(next.width, 380 * s, 1);
  // the caption fills the pill, clear of its round ends
  Rect caption = ScreenRect("Canvas/Screens/Screen_main/Next/Label");
  EXPECT_NEAR(caption.Center().x, next.Center().x, 1);
  // 28 units are left free at each end: a pill of 380 units has a caption of 324.
  EXPECT_NEAR(caption.width, next.width - 56 * s, 1);
}

TEST_P(SceneKitTest, ButtonRunsItsActionOnceWithAPressPulse) {
  Rect home = ScreenRect("Canvas/Screens/Screen_main/Home");
  app.PointerDown(home.Center());
  app.StepFrames(1, kDt);
  EXPECT_LT(scene.home->transform().LocalScale().x, 1.0f);  // dips while pressed
  app.PointerUp(home.Center());
  // The action runs on release itself; no frame has been stepped in between.
  EXPECT_EQ(scene.homeTaps, 1);
  EXPECT_TRUE(scene.home->IsAnimating());
  // A tenth of a second in, the pulse is still under way; 30 frames later it has to be over.
  app.StepFrames(6, kDt);
  EXPECT_NE(scene.home->transform().LocalScale().x, 1.0f);  // squash and stretch
  app.StepFrames(30, kDt);
  EXPECT_FALSE(scene.home->IsAnimating());
  // Compared exactly: a pulse that ended slightly off would add up over many presses.
  EXPECT_EQ(scene.home->transform().LocalScale().x, 1.0f);

  scene.home->SetInteractable(false);
  app.Tap(home.Center());
  EXPECT_EQ(scene.homeTaps, 1);
}

TEST_P(SceneKitTest, ScreenShowsAndHidesWithItsTransition) {
  GameObject* main = world.Find("Canvas/Screens/Screen_main");
  GameObject* second = world.Find("Canvas/Screens/Screen_second");
  ASSERT_TRUE(main->ActiveSelf());
  ASSERT_FALSE(second->ActiveSelf());
  app.Tap(ScreenRect("Canvas/Screens/Screen_main/Next").Center());
  EXPECT_TRUE(scene.screens->IsTransitioning());
  // Both screens are active during the transition, and the old one is switched off when it ends.
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_TRUE(main->ActiveSelf());  // fading out
  app.StepFrames(40, kDt);
  EXPECT_FALSE(scene.screens->IsTransitioning());
  EXPECT_FALSE(main->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  Rect title = ScreenRect("Canvas/Screens/Screen_second/Title");
  EXPECT_NEAR(title.yMax(), GetParam().height - 60 * Scale(), 1);
  EXPECT_EQ(second->transform().LocalScale().x, 1.0f);
}

// A row of buttons scrolls when a drag starts on one of them; a tap still presses it.
TEST_P(SceneKitTest, ScrollListLaysOutItsItemsAndScrollsThroughButtons) {
  const float s = Scale();
  Rect first = ScreenRect("Canvas/Screens/Screen_main/List/Content/Card0");
  Rect second = ScreenRect("Canvas/Screens/Screen_main/List/Content/Card1");
  EXPECT_NEAR(first.x, 40 * s, 1);
  EXPECT_NEAR(second.x - first.xMax(), 40 * s, 1);
  // The list starts 20 units above the bottom and half its height is 120, so the cards are centred
  // at 140 units, or 105 pixels at 1440x1080.
  EXPECT_NEAR(first.Center().y, (20 + 120) * s, 1);

  // Starts at 440 units from the left, on the second card (280 to 480), and pulls 400 units to the
  // left, so the drag begins on a button.
  app.Drag(first.Center() + Vec2{300 * s, 0}, first.Center() - Vec2{100 * s, 0}, 10, kDt);
  app.StepFrames(60, kDt);
  EXPECT_EQ(scene.cardTaps, 0);
  // In layer units. The limit is below the 400 units pulled because the row need not follow the
  // pointer for the whole way.
  EXPECT_LT(scene.list->Content()->AnchoredPosition().x, -300);
  // the first card wholly on the screen now
  for (int i = 0; i < 12; ++i) {
    Rect card = ScreenRect(("Canvas/Screens/Screen_main/List/Content/Card" + std::to_string(i)).c_str());
    // Cards cut off at the left edge are passed over. With the row moved by 400 units, cards 0 and
    // 1 start at -360 and -120, and card 2 at 120 is the one tapped.
    if (card.x < 0) continue;
    app.Tap(card.Center());
    break;
  }
  EXPECT_EQ(scene.cardTaps, 1);
}

TEST_P(SceneKitTest, NothingCanBeTappedWhileTheBusyIndicatorShows) {
  auto* loader = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGLoader>();
  const Vec2 home = ScreenRect("Canvas/Screens/Screen_main/Home").Center();
  loader->Show(true);
  app.StepFrames(1, kDt);
  app.Tap(home);
  // A tap in the corner of the window, away from the buttons, while the indicator is up.
  app.Tap({1, 1});
  EXPECT_EQ(scene.homeTaps, 0);
  loader->Show(false);
  app.StepFrames(1, kDt);
  // The same point works again once the indicator is gone, which shows that the earlier tap was
  // blocked and not misplaced.
  app.Tap(home);
  EXPECT_EQ(scene.homeTaps, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SceneKitTest,
                         ::testing::Values(Shape{1920, 1080}, Shape{1440, 1080}, Shape{2340, 1080}),
                         [](const auto& info) {
                           // Gives names such as
                           // "Shapes/SceneKitTest.PlacesByAnchorAndPivotInLayerUnits/1440x1080".
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
