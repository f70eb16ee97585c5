/*
 * Builds two level overlays in code: a popup showing one found or tapped object's picture and
 * name, and an end screen for a win or a loss. Both functions follow the same path: create a node,
 * put the controlling component on it, build the pictures, then store pointers to those parts in
 * the component's fields. The component drives the parts from then on, and the end screen's
 * buttons call back into it through small lambdas.
 */
#include "scenes/level/LevelScreens.h"

#include "kids/PLHogGameEnd.h"
#include "kids/PLHogGamePopup.h"
#include "kids/PLHogStickerReveal.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/LayoutGroup.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Screen.h"
#include "util/Texts.h"

namespace scenes::level {

using namespace platform;
namespace kit = scenes::kit;

void ObjectPopup(GameObject* canvas) {
  GameObject* go = kit::Node(canvas, "Popup", kit::Fill());
  auto* popup = go->AddComponent<Velgra::Peeklet::Hog::PLHogGamePopup>();
  // The group sits on the popup's root, above both dim and box, so one alpha covers the two
  // together.
  popup->canvasGroup = go->AddComponent<CanvasGroup>();
  Image* dim = kit::Solid(go, "Dim", kit::Fill(), Color(0.1f, 0.12f, 0.25f, 0.55f), true);
  Image* box = kit::Picture(go, "Box", kit::Center({0, 40}, {620, 620}), "sprites/ui/panel",
                            {.slice = kit::kPanelSlice, .hit = true});
  popup->box = box->Rect();
  // Starts without a sprite, as the title below starts without text; the popup holds both
  // pointers.
  popup->imgObj = kit::Picture(box->gameObject(), "Img", kit::Center({0, 60}, {180, 180}), SpritePtr{},
                               {.fit = kit::Fit::Aspect});
  // Doubles the 180 square to 360 on screen: centred at 60 it spans -120 to 240, clear of the
  // title, which spans -265 to -175.
  popup->imgObj->Rect()->SetLocalScale({2, 2, 1});
  popup->txtTitle = kit::Label(box->gameObject(), "Title", kit::Center({0, -220}, {560, 90}), "",
                               {.size = 60, .color = kit::kCoral, .minSize = 30});
  auto* close = kit::Picture(box->gameObject(), "Close", kit::At(kit::kTopRight, {30, 30}, {120, 120}),
                             "sprites/ui/icon_close", {.fit = kit::Fit::Aspect, .hit = true});
  // The box takes hits itself and lies over the dim, so it has to be listed too.
  popup->closeTriggers = {dim->gameObject(), box->gameObject(), close->gameObject()};
}

// The manager must not be null: its object becomes the parent of the screen.
void EndScreen(Kibero::UI::KScreenManager* screens) {
  auto* end = kit::Screen<Velgra::Peeklet::Hog::PLHogGameEnd>(screens->gameObject(), "end", kit::Fill());
  GameObject* go = end->gameObject();
  kit::Solid(go, "Dim", kit::Fill(), Color(0.1f, 0.12f, 0.25f, 0.6f), true);
  GameObject* box = kit::Picture(go, "Box", kit::Center({0, -40}, {1160, 420}), "sprites/ui/panel",
                                 {.slice = kit::kPanelSlice, .hit = true})
                        ->gameObject();
  // the titles are pictures with words: each language has its own
  end->sprWin = kit::SpriteNamed(Kibero::Texts::LocalResource("sprites/ui/title_win", {".png"}));
  end->sprLose = kit::SpriteNamed(Kibero::Texts::LocalResource("sprites/ui/title_lose", {".png"}));
  // Starts with the win picture. Its lower edge is at 150 and the box's top at 170, so the two
  // overlap by 20.
  end->imgTitle =
      kit::Picture(go, "Title", kit::Center({0, 250}, {600, 200}), end->sprWin, {.fit = kit::Fit::Aspect});
  end->sfxWin = "win";
  end->sfxLose = "lose";
  // Has to match a name in the level's particle pool.
  end->particleEnd = "confettis";
  // The ways back on the left, replay and the big "next" on the right; the row closes up when
  // "next" or "bonus" is hidden. After a loss a big replay leads the row.
  GameObject* buttons = kit::Node(box, "Buttons", kit::Center({0, -10}, {1120, 260}));
  auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  row->SetSpacing(44);
  // With five buttons showing, the row takes 4 x 170 + 220 + 4 x 44 = 1076 of the 1120 available;
  // a larger size or spacing soon overflows.
  const Vec2 small{170, 170}, big{220, 220};
  // The lambdas hold a bare pointer to the screen component, which works because the buttons live
  // below that component's own object.
  kit::IconButton(buttons, "BtnPacks", kit::Center({}, small), "sprites/ui/icon_home",
                  [end] { end->ToMainMenu(); });
  kit::IconButton(buttons, "BtnModes", kit::Center({}, small), "sprites/ui/icon_back",
                  [end] { end->ToGameModeMenu(); });
  auto* bonus = kit::IconButton(buttons, "BtnBonus", kit::Center({}, small), "sprites/ui/icon_bonus",
                                [end] { end->ToBonus(); });
  auto* replay = kit::IconButton(buttons, "BtnReplay", kit::Center({}, small), "sprites/ui/icon_replay",
                                 [end] { end->Restart(); });
  // Replay is built small; the screen gets its rectangle and the larger size to apply after a
  // loss.
  end->loseLead = RectTransform::Of(replay->gameObject());
  end->loseLeadSize = big;
  auto* next = kit::IconButton(buttons, "BtnNext", kit::Center({}, big), "sprites/ui/icon_next",
                               kit::SoundsItself([end] { end->ToNextLevel(); }));  // going on plays the tap
  end->winOnly = {next->gameObject()};
  // the sticker the win gave, stuck on the box's corner
  GameObject* sticker = kit::Node(box, "NewSticker", kit::At(kit::kTopLeft, {-50, 70}, {210, 210}));
  // The tilt is on the holder, so the picture filling it turns along.
  sticker->transform().SetLocalRotation(12);
  auto* reveal = sticker->AddComponent<Velgra::Peeklet::Hog::PLHogStickerReveal>();
  reveal->imgSticker = kit::Picture(sticker, "Sticker", kit::Fill(), SpritePtr{}, {.fit = kit::Fit::Aspect});
  // Kept apart from the win-only list, so bonus can be shown or hidden independently of next.
  end->bonusWay = {bonus->gameObject()};
}

}  // namespace scenes::level
