/*
 * Supplies the two kinds of level bar, words in a grid or pictures in a row, as templates that
 * build a new object tree under the parent they are given. Each bar component receives the
 * rectangle its items go into and a function that builds one item. The item functions fill in the
 * fields of the item component, leaving the text or picture empty at first.
 */
#include "scenes/level/LevelBars.h"

#include "hog/HogGameBarText.h"
#include "hog/HogGameBarTextItem.h"
#include "kids/PLHogGameBar.h"
#include "kids/PLHogGameBarItem.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Place.h"

namespace scenes::level {

using namespace platform;
namespace kit = scenes::kit;

namespace {

constexpr Vec2 kWordCell{226, 60};
// A picture of 50 units shown 2.1 times as large takes 105, which leaves 3.5 units free on each
// side of the cell.
constexpr float kPictureCell = 112;
// Pictures in the bar are at most 50 units on their larger side, shown 2.1 times as large.
constexpr float kPictureScale = 2.1f;

GameObject* WordItem(GameObject* parent) {
  GameObject* go = kit::Node(parent, "Word", kit::Center({}, kWordCell));
  auto* item = go->AddComponent<Velgra::Hog::HogGameBarTextItem>();
  item->imgBase =
      kit::Picture(go, "Plate", kit::Fill(), "sprites/ui/button_blue",
                   {.color = Color::Rgb255(255, 255, 255), .slice = kit::kButtonSlice, .hit = true});
  // At full size two facing borders of the slice need 112 or 120 units, more than the cell's
  // height of 60. Scaled by 0.45 they need at most 54.
  item->imgBase->SetBorderScale(0.45f);
  // a speaker: tapping the word says it
  kit::Picture(go, "Speaker", kit::At(kit::kLeft, {6, 0}, {34, 34}), "sprites/ui/icon_sound_on",
               {.fit = kit::Fit::Aspect});
  // The speaker covers 6 to 40 from the left, so the text starts at 42. With 40 kept free on the
  // right, 144 of the 226 units remain, and longer words shrink from 34 down to 18.
  item->txt = kit::Label(go, "Text", kit::Span({0, 0}, {1, 1}, {42, 0}, {-40, 0}), "",
                         {.size = 34, .color = Color::White(), .minSize = 18});
  item->imgBonus = kit::Picture(go, "Bonus", kit::At(kit::kTopRight, {16, 18}, {46, 46}), "sprites/fx/star",
                                {.fit = kit::Fit::Aspect});
  item->imgBonus->gameObject()->SetActive(false);
  item->imgCheck = kit::Picture(go, "Check", kit::At(kit::kRight, {6, 8}, {52, 52}), "sprites/ui/check",
                                {.fit = kit::Fit::Aspect});
  item->imgCheck->gameObject()->SetActive(false);
  // bonus words in ink, not yellow: yellow on the blue plate is hard to read; the star marks them too
  item->colBonus = kit::kInk;
  return go;
}

GameObject* PictureItem(GameObject* parent) {
  GameObject* go = kit::Node(parent, "Picture", kit::Center({}, {kPictureCell, kPictureCell}));
  // The tap area is on the unscaled item and fills the whole cell, so a tap beside a small picture
  // still counts.
  kit::TapArea(go, "Hit", kit::Fill());
  // The scale sits on this holder, so it enlarges the picture inside without changing the item's
  // own cell size.
  GameObject* holder = kit::Node(go, "Holder", kit::Center({}, {50, 50}));
  holder->transform().SetLocalScale({kPictureScale, kPictureScale, 1});
  auto* item = go->AddComponent<Velgra::Peeklet::Hog::PLHogGameBarItem>();
  item->img = kit::Picture(holder, "Img", kit::Center({}, {50, 50}), SpritePtr{}, {.fit = kit::Fit::Aspect});
  return go;
}

}  // namespace

Template WordBar() {
  return [](GameObject* parent) {
    GameObject* go = kit::Node(parent, "WordBar", kit::Fill());
    auto* bar = go->AddComponent<Velgra::Hog::HogGameBarText>();
    GameObject* items = kit::Node(go, "Items", kit::Fill(12));
    auto* grid = items->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(kWordCell);
    grid->SetSpacing({8, 6});
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    bar->parentItem = RectTransform::Of(items);
    bar->itemTemplate = WordItem;
    bar->particleFound = "stars";
    return go;
  };
}

Template PictureBar() {
  return [](GameObject* parent) {
    GameObject* go = kit::Node(parent, "PictureBar", kit::Fill());
    auto* bar = go->AddComponent<Velgra::Peeklet::Hog::PLHogGameBar>();
    GameObject* items = kit::Node(go, "Items", kit::Fill(8));
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetSpacing(4);
    bar->parentItem = RectTransform::Of(items);
    bar->itemTemplate = PictureItem;
    // The hand is a child of the bar, not of Items, so the row layout does not move it or make
    // room for it.
    bar->imgHand =
        kit::Picture(go, "Hand", kit::Center({}, {120, 120}), "sprites/ui/hand", {.fit = kit::Fit::Aspect})
            ->Rect();
    bar->imgHand->gameObject()->SetActive(
        false);  // placed on the first picture of a first level; no step shows it
    return go;
  };
}

}  // namespace scenes::level
