#include "scenes/MenuHiddenObjectsScreens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/GameplayModes.h"
#include "kids/PLClockBadge.h"
#include "kids/PLHogMenu.h"
#include "kids/PLHogMenuAnimBird.h"
#include "kids/PLHogMenuBonusItem.h"
#include "kids/PLHogMenuGameplayItem.h"
#include "kids/PLHogMenuHogItem.h"
#include "kids/PLHogMenuSelectBonus.h"
#include "kids/PLHogMenuSelectGameplay.h"
#include "kids/PLHogMenuSelectHog.h"
#include "kids/PLHogStickerMarks.h"
#include "kids/PLSidebarRoom.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "scenes/MenuLook.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/ScrollList.h"
#include "util/Texts.h"

namespace scenes::menu_hog {

using namespace platform;
using namespace Velgra::Peeklet;

namespace {

constexpr Vec2 kPackSize{460, 380};
constexpr float kPackSpacing = 48;
constexpr float kIcon = menu_look::kIconSize;
// The promo sidebar's column along the right edge of menu scenes, kept clear (the pack list only
// while the sidebar shows icons).
constexpr float kSidebarRoom = 240;
constexpr float kArrow = 170;

// A Prev / Next arrow on one side, clear of the sidebar; centred so that mirroring keeps it in place.
kit::Place Arrow(platform::Vec2 side, float y) {
  const float x = kSidebarRoom + kArrow / 2;
  return kit::At(side, {side.x < 0.5f ? x : -x, y}, {kArrow, kArrow}).WithPivot(kit::kCenter);
}

// A screen of the level menu: a full-screen object whose group alpha fades it.
template <typename TScreen>
TScreen* MenuScreen(GameObject* screens, const std::string& name) {
  GameObject* go = kit::Node(screens, name, kit::Fill());
  auto* screen = go->AddComponent<TScreen>();
  screen->canvasGroup = go->AddComponent<CanvasGroup>();
  return screen;
}

// A gameplay card's picture has the mode's English name drawn in it. In another language without
// its own card pictures, the name is covered by a band of the card's colour with the name in that
// language ("mode.<mode>" in the text tables).
void ModeName(GameObject* card, const std::string& mode) {
  static const std::vector<std::pair<std::string, Color>> kCardColours = {
      {"picture", Color::Rgb255(0x4c, 0xc9, 0xf0)},
      {"word", Color::Rgb255(0xff, 0x9f, 0x1c)},
      {"collector", Color::Rgb255(0x8a, 0xc9, 0x26)},
      {"challenge", Color::Rgb255(0xef, 0x47, 0x6f)}};
  const auto colour =
      std::find_if(kCardColours.begin(), kCardColours.end(), [&](const auto& c) { return c.first == mode; });
  if (colour == kCardColours.end() || Kibero::Texts::Language() == Kibero::Texts::kEnglish) return;
  const std::string picture = "sprites/ui/mode_" + mode;
  if (Kibero::Texts::LocalResource(picture, {".png"}) != picture) return;
  // the drawn name sits 212-270 units down the 300-unit card, inside its rounded corners
  Image* band = kit::Solid(card, "Name", kit::At(kit::kBottom, {0, 30}, {220, 58}), colour->second);
  // taller than the band: a line of the drawn size needs more than the band's height
  kit::TextLabel(band->gameObject(), "Text", kit::Center({}, {220, 76}), "mode." + mode,
                 {.size = 46, .color = Color::White(), .wrap = false, .minSize = 26});
}

// A clock in a card's top-left corner while the card's levels have a time limit.
PLClockBadge* ClockBadge(GameObject* card, const std::string& hogId, const std::string& gameplayMode) {
  auto* badge = card->AddComponent<PLClockBadge>();
  badge->img =
      kit::Picture(card, "Clock", kit::At(kit::kTopLeft, {-28, 28}, {120, 120}), "sprites/ui/icon_clock");
  badge->hogId = hogId;
  badge->gameplayMode = gameplayMode;
  return badge;
}

// One card of the pack list; the list fills in the pack and its thumbnail.
GameObject* PackCard(GameObject* parent) {
  GameObject* go = kit::Node(parent, "Pack", kit::Center({0, 0}, kPackSize));
  auto* item = go->AddComponent<PLHogMenuHogItem>();
  kit::PictureOn(go, nullptr, {.hit = true});  // the whole card takes the tap
  GameObject* content = kit::Node(go, "Content", kit::Fill());
  kit::PictureOn(content, kit::SlicedSprite("sprites/ui/panel", kit::kPanelSlice));
  item->imgContent =
      kit::Picture(content, "Thumbnail", kit::Fill(30), platform::SpritePtr(), {.fit = kit::Fit::Aspect});
  item->imgCheck =
      kit::Picture(content, "Done", kit::At(kit::kTopRight, {28, 28}, {120, 120}), "sprites/ui/check");
  // the pack's levels won, as stickers: "3 of 5"
  auto* count = go->AddComponent<PLHogPackStickerCount>();
  count->item = item;
  GameObject* plate = kit::Picture(content, "Stickers", kit::At(kit::kBottom, {0, -22}, {190, 70}),
                                   "sprites/ui/panel", {.slice = kit::kPanelSlice})
                          ->gameObject();
  count->txtCount = kit::Label(plate, "Count", kit::Fill(6), "", {.size = 40, .minSize = 24});
  item->clockBadge = ClockBadge(content, "", "word");
  return go;
}

}  // namespace

void SelectHogScreen(GameObject* screens, PLHogMenu* menu) {
  auto* screen = MenuScreen<PLHogMenuSelectHog>(screens, "SelectHog");
  GameObject* go = screen->gameObject();

  auto* bird = kit::Picture(go, "Bird", kit::At(kit::kTopLeft, {260, -40}, {200, 200}), "sprites/ui/bird_0",
                            {.fit = kit::Fit::Aspect})
                   ->gameObject()
                   ->AddComponent<PLHogMenuAnimBird>();
  for (int i = 0; i < 6; ++i)
    bird->sprites.push_back(kit::SpriteNamed("sprites/ui/bird_" + std::to_string(i)));
  kit::Picture(go, "Logo", kit::At(kit::kTop, {0, -50}, {700, 210}), "sprites/ui/logo",
               {.fit = kit::Fit::Aspect});

  // packs in a row that scrolls sideways (drag and flick) when it is wider than the screen; the
  // screen puts the row 100 below the list's middle when it shows
  platform::ScrollView* list =
      kit::ScrollList(go, "Packs", kit::Span(kit::kLeft, kit::kRight, {0, -290}, {-kSidebarRoom, 370}),
                      {.spacing = kPackSpacing, .padding = {80, 80, 0, 0}});
  auto* room = go->AddComponent<PLSidebarRoom>();
  room->rect = platform::RectTransform::Of(list->gameObject());
  room->room = kSidebarRoom;
  GameObject* content = list->Content()->gameObject();
  screen->root = list->Content();
  screen->itemTemplate = PackCard;

  // the bonus game: the last card of the row
  GameObject* bonus = kit::Node(content, "Bonus", kit::Center({0, 0}, kPackSize));
  kit::PictureOn(bonus, kit::SlicedSprite("sprites/ui/panel_blue", kit::kPanelSlice), {.hit = true});
  kit::Picture(bonus, "Thumbnail", kit::Fill(30), "sprites/thumbnails/thumb_bonus",
               {.fit = kit::Fit::Aspect});
  kit::Picture(bonus, "Icon", kit::At(kit::kTopRight, {30, 30}, {130, 130}), "sprites/ui/icon_bonus");
  ClockBadge(bonus, "", PLHogMenu::GameplayBonus);  // bonus levels are timed in every pack
  kit::ButtonOn(bonus, kit::SoundsItself([menu] { menu->ToBonusLevel(); }));  // the bonus page plays the tap
}

void SelectGameplayScreen(GameObject* screens, PLHogMenu* menu) {
  auto* screen = MenuScreen<PLHogMenuSelectGameplay>(screens, "SelectGameplay");
  GameObject* go = screen->gameObject();
  screen->bgImg = menu_look::CoverRawImage(go, "LevelPicture");
  menu->bgImg = screen->bgImg;
  screen->imgBanner = kit::Picture(go, "Banner", kit::At(kit::kTop, {0, -50}, {760, 200}),
                                   platform::SpritePtr(), {.fit = kit::Fit::Aspect});

  // a won level shows its sticker beside the banner
  auto* won = go->AddComponent<PLHogLevelStickerMark>();
  GameObject* mark = kit::Picture(go, "Won", kit::At(kit::kTop, {-490, -60}, {150, 150}), "sprites/ui/panel",
                                  {.slice = kit::kPanelSlice})
                         ->gameObject();
  won->mark = mark;
  won->imgSticker =
      kit::Picture(mark, "Sticker", kit::Fill(14), platform::SpritePtr(), {.fit = kit::Fit::Aspect});
  kit::Picture(mark, "Check", kit::At(kit::kBottomRight, {18, -18}, {70, 70}), "sprites/ui/check");

  // silent buttons: the screen change and the level browsing play the tap (none where the arrow
  // has no level to go to)
  kit::IconButton(go, "BtnBack", kit::At(kit::kTopLeft, {40 + kIcon + 30, -40}, {kIcon, kIcon}),
                  "sprites/ui/icon_back", kit::SoundsItself([menu] { menu->ToSelectHogScreen(); }));
  Velgra::VGButton* prev = kit::IconButton(go, "BtnPrev", Arrow(kit::kLeft, 60), "sprites/ui/icon_next",
                                           kit::SoundsItself([screen] { screen->Prev(); }));
  prev->gameObject()->transform().SetLocalScale({-1, 1, 1});  // the same arrow, pointing back
  kit::IconButton(go, "BtnNext", Arrow(kit::kRight, 60), "sprites/ui/icon_next",
                  kit::SoundsItself([screen] { screen->Next(); }));

  // a card per gameplay mode of the mode table, in a row along the bottom, centred, 380 units
  // apart (closer and smaller when more than four must fit); each rises into place when the
  // screen shows
  std::vector<Velgra::Hog::GameplayMode> carded;
  for (const auto& m : Velgra::Hog::GameplayModes())
    if (m.card > 0) carded.push_back(m);
  std::sort(carded.begin(), carded.end(), [](const auto& a, const auto& b) { return a.card < b.card; });
  std::vector<std::string> modes;
  for (const auto& m : carded) modes.emplace_back(m.mode);
  constexpr float kRowWidth = 1560, kCardSize = 300, kCardStep = 380;
  const float count = static_cast<float>(modes.size());
  const float step = std::min(kCardStep, kRowWidth / std::max(count, 1.0f));
  const float scale = std::min(1.0f, step / kCardStep);
  GameObject* row = kit::Node(go, "Cards", kit::At(kit::kBottom, {0, 50}, {kRowWidth, 320}));
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const std::string& mode = modes[i];
    const float x = (static_cast<float>(i) - (count - 1) / 2) * step;
    GameObject* card = kit::Node(row, "Card_" + mode, kit::Center({x, 0}, {kCardSize, kCardSize}));
    if (scale < 1) card->transform().SetLocalScale({scale, scale, 1});
    auto* item = card->AddComponent<PLHogMenuGameplayItem>();
    item->id = mode;
    kit::PictureOn(card, kit::SpriteNamed(Kibero::Texts::LocalResource("sprites/ui/mode_" + mode, {".png"})),
                   {.hit = true});
    ModeName(card, mode);
    item->imgSelected = kit::Picture(card, "Selected", kit::Fill(-12), "sprites/ui/card_selected");
    item->imgDone =
        kit::Picture(card, "Done", kit::At(kit::kTopRight, {30, 30}, {110, 110}), "sprites/ui/check");
    item->clockBadge = ClockBadge(card, "", mode);
    screen->items.emplace_back(item);
  }
}

void SelectBonusScreen(GameObject* screens, PLHogMenu* menu) {
  auto* screen = MenuScreen<PLHogMenuSelectBonus>(screens, "SelectBonus");
  GameObject* go = screen->gameObject();
  kit::IconButton(
      go, "BtnBack", kit::At(kit::kTopLeft, {40 + kIcon + 30, -40}, {kIcon, kIcon}), "sprites/ui/icon_back",
      kit::SoundsItself([menu] { menu->ToSelectHogScreen(); }));  // the screen change plays the tap
  for (int i = 1; i <= 8; ++i)
    screen->thumbnails.push_back(kit::SpriteNamed("sprites/bonus_thumbnails/bonus_" + std::to_string(i)));

  // a page of four in a 2 x 2 grid
  GameObject* grid = kit::Node(go, "Grid", kit::Center({0, -60}, {1040, 720}));
  for (int i = 0; i < 4; ++i) {
    const Vec2 pos{i % 2 == 0 ? -265.0f : 265.0f, i < 2 ? 180.0f : -180.0f};
    GameObject* slot = kit::Node(grid, "Slot" + std::to_string(i), kit::Center(pos, {500, 340}));
    auto* item = slot->AddComponent<PLHogMenuBonusItem>();
    kit::PictureOn(slot, kit::SlicedSprite("sprites/ui/panel", kit::kPanelSlice), {.hit = true});
    item->imgContent =
        kit::Picture(slot, "Thumbnail", kit::Fill(28), platform::SpritePtr(), {.fit = kit::Fit::Aspect});
    item->imgCheck =
        kit::Picture(slot, "Done", kit::At(kit::kTopRight, {26, 26}, {110, 110}), "sprites/ui/check");
    ClockBadge(slot, "", PLHogMenu::GameplayBonus);
    screen->items.emplace_back(item);
  }
  // the page's refresh plays the tap
  screen->btnPrev = kit::IconButton(go, "BtnPrev", Arrow(kit::kLeft, -60), "sprites/ui/icon_next",
                                    kit::SoundsItself([screen] { screen->Back(); }));
  screen->btnPrev->gameObject()->transform().SetLocalScale({-1, 1, 1});
  screen->btnNext = kit::IconButton(go, "BtnNext", Arrow(kit::kRight, -60), "sprites/ui/icon_next",
                                    kit::SoundsItself([screen] { screen->Next(); }));
}

}  // namespace scenes::menu_hog
