/*
 * Builds the main menu's sticker book overlay: a panel with a thumbnail, a title, a count, a grid
 * and two page arrows. StickerBookScreen creates the objects and stores them in the
 * PLStickerBookScreen. No slot is created here: the screen gets the grid node as slotRoot and the
 * StickerSlot function as slotTemplate.
 */
#include "scenes/MenuStickerBook.h"

#include "kids/PLMenuController.h"
#include "kids/PLStickerBookScreen.h"
#include "kids/PLStickerSlot.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "promo/VGSidebarCover.h"
#include "scenes/MenuLook.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Screen.h"

namespace scenes {

using namespace platform;
using Velgra::Peeklet::PLMenuController;
using Velgra::Peeklet::PLStickerBookScreen;
using Velgra::Peeklet::PLStickerSlot;

namespace {

constexpr float kSlot = 210;
// Also sets how far the arrows are shifted outward from the book's sides: 150 / 2 - 20 = 55.
constexpr float kArrow = 150;

// Makes one slot under the given parent. The sticker picture starts without a sprite and is inset
// by 18 on each side, so it stays inside the outline.
GameObject* StickerSlot(GameObject* parent) {
  GameObject* go = kit::Node(parent, "Slot", kit::Center({}, {kSlot, kSlot}));
  auto* slot = go->AddComponent<PLStickerSlot>();
  slot->imgOutline = kit::Picture(go, "Outline", kit::Fill(), "sprites/ui/sticker_slot");
  slot->imgSticker = kit::Picture(go, "Sticker", kit::Fill(18), SpritePtr{}, {.fit = kit::Fit::Aspect});
  return go;
}

}  // namespace

void StickerBookScreen(GameObject* screens, PLMenuController* menu) {
  // The close action keeps a plain pointer to the menu, so the menu has to outlive this screen.
  auto* screen = menu_look::OverlayScreen<PLStickerBookScreen>(
      screens, menu->ScreenStickers, kit::SoundsItself([menu] { menu->ToScreenMain(); }));
  GameObject* go = screen->gameObject();

  GameObject* book = kit::Picture(go, "Book", kit::Center({0, -60}, {1400, 780}), "sprites/ui/panel",
                                  {.slice = kit::kPanelSlice, .hit = true})
                         ->gameObject();
  screen->imgThumb = kit::Picture(book, "Thumbnail", kit::At(kit::kTopLeft, {60, -40}, {250, 160}),
                                  SpritePtr{}, {.fit = kit::Fit::Aspect});
  screen->txtTitle =
      kit::Label(book, "Title", kit::At(kit::kTop, {0, -60}, {760, 110}), "", {.size = 76, .minSize = 40});
  screen->txtCount = kit::Label(book, "Count", kit::At(kit::kTopRight, {-60, -70}, {260, 90}), "",
                                {.size = 60, .color = kit::kCoral});

  // The offsets leave 1160 by 510 of the 1400 by 780 book. With cells of 210 and gaps of 24, five
  // columns take 1146 and two rows 444; a third row would need 678 and overflow.
  GameObject* slots = kit::Node(book, "Slots", kit::Span({0, 0}, {1, 1}, {120, 50}, {-120, -220}));
  auto* grid = slots->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({kSlot, kSlot});
  grid->SetSpacing({24, 24});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetChildAlignment(TextAnchor::MiddleCenter);
  screen->slotRoot = RectTransform::Of(slots);
  screen->slotTemplate = StickerSlot;

  // page arrows on the book's sides; turning a page plays the tap
  Velgra::VGButton* prev =
      kit::IconButton(book, "BtnPrev", kit::At(kit::kLeft, {-kArrow / 2 + 20, -60}, {kArrow, kArrow}),
                      "sprites/ui/icon_next", [screen] { screen->Prev(); });
  prev->gameObject()->transform().SetLocalScale({-1, 1, 1});  // the same arrow, pointing back
  Velgra::VGButton* next =
      kit::IconButton(book, "BtnNext", kit::At(kit::kRight, {kArrow / 2 - 20, -60}, {kArrow, kArrow}),
                      "sprites/ui/icon_next", [screen] { screen->Next(); });
  screen->btnPrev = prev->gameObject();
  screen->btnNext = next->gameObject();
}

}  // namespace scenes
