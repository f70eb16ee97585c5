/*
 * Measures, at three screen shapes, how much room the level menu's layout leaves around the promo
 * icons. One test serves promo content, waits for the promo system to finish, checks the pack list
 * against the icons, then taps the first pack and checks the level browser. The other runs offline
 * and expects the list to take the freed width. Rectangles are read in pixels, so every minimum
 * distance is scaled by the window size first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "kids/PLHogMenuGameplayItem.h"
#include "kids/PLHogMenuHogItem.h"
#include "kids/PLHogMenuSelectGameplay.h"
#include "kids/PLHogMenuSelectHog.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"
#include "promo/VGSidebarItemBase.h"
#include "scenes/MenuFixture.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/MenuScene.h"
#include "ui/VGButton.h"

namespace peeklet::test {
namespace {

struct Shape {
  const char* name;
  int width, height;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// Space between two rectangles: 0 when they touch or overlap.
float Gap(const platform::Rect& a, const platform::Rect& b) {
  // On each axis at most one difference is positive, and the 0 covers overlap. With a spanning x 0
  // to 100 and b 130 to 200, dx is max(0, -200, 30) = 30.
  const float dx = std::max({0.0f, a.xMin() - b.xMax(), b.xMin() - a.xMax()});
  const float dy = std::max({0.0f, a.yMin() - b.yMax(), b.yMin() - a.yMax()});
  // The larger axis distance, not the diagonal: 30 apart in x and 50 in y gives 50, so clear space
  // along one axis is enough.
  return std::max(dx, dy);
}

class SidebarRoomTest : public MenuFixture, public ::testing::WithParamInterface<Shape> {};

// The promo icons keep a clear space from the pack list, and in the level browser from every
// button and card, on every screen shape.
TEST_P(SidebarRoomTest, MenuButtonsStayClearOfThePromoIcons) {
  constexpr float kMinGap = 40;  // layer units
  ServeCdn();
  Boot(GetParam().width, GetParam().height);
  OpenLevelMenu();
  auto* promo = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::Promo::VGPromoSystem>();
  ASSERT_TRUE(StepUntilServed([&] { return promo->Finished(); }));
  auto* sidebar = promo->GetController<Velgra::Promo::VGPromoSidebar>();
  // Pixels per layer unit, set by the tighter side: 1440x1080 gives min(0.75, 1) = 0.75, so the
  // 40-unit gap becomes 30 pixels, while 2340x1080 stays at 1 and 40 pixels.
  const float unit = std::min(GetParam().width / 1920.0f, GetParam().height / 1080.0f);
  auto* packs = world.FindAll<Velgra::Peeklet::PLHogMenuSelectHog>().front();
  // the pack list stops short of the icons
  Step(1);
  const platform::Rect list = *app.ScreenRectOf(world.Find(scenes::hog_menu_path::kPacks));
  // A signed distance rather than Gap: an icon that overlaps the list, or lies to its left, gives
  // a negative number and fails.
  for (auto* item : sidebar->Items())
    EXPECT_GE(app.ScreenRectOf(item->gameObject())->xMin() - list.xMax(), kMinGap * unit);
  Tap(packs->Items().front().Get());
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_gameplay"; }));
  Step(120);  // the cards rise into place

  auto* browser = world.FindAll<Velgra::Peeklet::PLHogMenuSelectGameplay>().front();
  std::vector<const platform::GameObject*> taken;
  for (auto* b : platform::FindComponents<Velgra::VGButton>(browser->gameObject(), false))
    taken.push_back(b->gameObject());
  for (auto& card : browser->items) taken.push_back(card->gameObject());
  // A path that finds nothing is skipped, so the size check after the loop is what stops the test
  // from passing on a nearly empty list.
  for (const char* path :
       {scenes::hog_menu_path::kHome, scenes::menu_path::kMusicSwitch, scenes::menu_path::kSoundSwitch})
    if (auto* go = world.Find(path)) taken.push_back(go);
  ASSERT_GE(taken.size(), 8u);
  int icons = 0;
  for (auto* item : sidebar->Items()) {
    // Hidden icons take no room. Counting the shown ones lets the final check fail if the loop
    // measured nothing.
    if (!item->gameObject()->ActiveInHierarchy()) continue;
    ++icons;
    const platform::Rect icon = *app.ScreenRectOf(item->gameObject());
    for (const platform::GameObject* go : taken) {
      auto r = app.ScreenRectOf(go);
      ASSERT_TRUE(r) << go->Path();
      EXPECT_GE(Gap(icon, *r), kMinGap * unit) << go->Path();
    }
  }
  EXPECT_EQ(icons, 3);
}

// Without promo icons the pack list runs to the screen's edge instead of stopping at their room.
TEST_P(SidebarRoomTest, PackListReachesTheEdgeWithoutPromoIcons) {
  Offline();
  Boot(GetParam().width, GetParam().height);
  OpenLevelMenu();
  const platform::Rect list = *app.ScreenRectOf(world.Find(scenes::hog_menu_path::kPacks));
  EXPECT_NEAR(list.xMax(), static_cast<float>(GetParam().width), 1.0f);
}

// The "s" goes in front of the shape's name, giving test names that end in "s16x9"; GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Shapes, SidebarRoomTest,
                         ::testing::Values(Shape{"16x9", 1920, 1080}, Shape{"4x3", 1440, 1080},
                                           Shape{"19x9", 2340, 1080}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
}  // namespace peeklet::test
