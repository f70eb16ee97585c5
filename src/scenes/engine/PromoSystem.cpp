#include "platform/gui/CanvasGroup.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "promo/VGPromoPopup.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"
#include "promo/VGSidebarCover.h"
#include "promo/VGSidebarItemBase.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"
#include "ui/UiShapes.h"
#include "util/Texts.h"

namespace scenes {

using namespace platform;
using Kibero::UI::UiShapes;
using Velgra::Promo::VGPromoPopup;
using Velgra::Promo::VGPromoSidebar;
using Velgra::Promo::VGSidebarItemBase;

namespace {

constexpr Color kShadow(0.2f, 0.15f, 0.35f, 0.3f);

// The card: the app's big picture, its icon and title, a button to its store page and a close
// button. The picture and the button go through the parental gate.
void BuildPopup(GameObject* promo) {
  GameObject* root = kit::SystemCanvas(promo, "PromoPopup", kit::kPromoOrder);
  auto* popup = root->AddComponent<VGPromoPopup>();
  popup->canvasGroup = root->AddComponent<CanvasGroup>();
  root->AddComponent<Velgra::Promo::VGSidebarCover>();
  Image* backdrop = kit::Solid(root, "Backdrop", kit::Fill(), Color(0.16f, 0.14f, 0.3f, 0.5f), true);
  kit::ButtonOn(backdrop->gameObject(), kit::SoundsItself([popup] { popup->Hide(); }));

  SpritePtr panel = kit::SlicedSprite("sprites/ui/panel", kit::kPanelSlice);
  if (!panel) panel = UiShapes::RoundedPanel();
  GameObject* card =
      kit::Picture(root, "Card", kit::Center({0, 0}, {1180, 860}), panel, {.hit = true})->gameObject();
  popup->rectContainer = card->GetComponent<RectTransform>();
  popup->imgThumb =
      kit::Picture(card, "Thumb", kit::Center({0, 100}, {750, 500}), SpritePtr{}, {.fit = kit::Fit::Aspect});
  // the link's parental gate plays the tap as it opens
  kit::ButtonOn(popup->imgThumb->gameObject(), kit::SoundsItself([popup] { popup->OpenURL(); }));

  popup->imgIcon = kit::Picture(card, "Icon", kit::Center({-440, -290}, {170, 170}), SpritePtr{},
                                {.fit = kit::Fit::Aspect});
  popup->txtTitle = kit::Label(card, "Title", kit::Center({-115, -290}, {440, 110}), "",
                               {.size = 52, .align = TextAnchor::MiddleLeft});
  Velgra::VGButton* get =
      kit::PillButton(card, "Get", kit::Center({380, -290}, {300, 120}), Kibero::Texts::Get("promo.get"),
                      kit::Pill::Green, kit::SoundsItself([popup] { popup->OpenURL(); }), 48);
  if (GameObject* caption = get->gameObject()->Find("Label"))
    kit::InLanguage(caption->GetComponent<Text>(), "promo.get");
  kit::IconButton(card, "Close", kit::At(kit::kTopRight, {-28, -28}, {130, 130}), "sprites/ui/icon_close",
                  kit::SoundsItself([popup] { popup->Hide(); }));  // Hide plays the popup's own sound
}

// The sidebar's icons, and their room along the right edge: the menus keep the outer 240 units of
// it clear of their own buttons.
constexpr float kSidebarIcon = 150;
constexpr float kSidebarMargin = 30;

// One icon of the sidebar: the app's icon over a soft shadow; it pulses on its own.
GameObject* SidebarItem(GameObject* parent) {
  GameObject* go = kit::Node(parent, "Item", kit::Center({0, 0}, {kSidebarIcon, kSidebarIcon}));
  auto* item = go->AddComponent<VGSidebarItemBase>();
  kit::Picture(go, "Shadow", kit::Center({0, -8}, {kSidebarIcon - 10, kSidebarIcon - 10}),
               UiShapes::RoundedPanel(), {.color = kShadow});
  item->img = kit::Picture(go, "Icon", kit::Fill(), SpritePtr{}, {.fit = kit::Fit::Aspect, .hit = true});
  return go;
}

// A column of icons along the right edge of the screen.
void BuildSidebar(GameObject* promo) {
  GameObject* root = kit::SystemCanvas(promo, "PromoSidebar", kit::kSidebarOrder);
  auto* sidebar = root->AddComponent<VGPromoSidebar>();
  GameObject* column = kit::Node(
      root, "Column", kit::At(kit::kRight, {-kSidebarMargin, -40}, {kSidebarIcon, 3 * kSidebarIcon + 60}));
  auto* layout = column->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(30);
  layout->SetChildAlignment(TextAnchor::MiddleCenter);
  sidebar->parentItem = column->GetComponent<RectTransform>();
  sidebar->itemTemplate = SidebarItem;
}

}  // namespace

// The cross-promotion: the catalogue of this app ("peeklet" in the promo store), the popup and the
// sidebar.
GameObject* BuildPromoSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("Promo", parent);
  root->AddComponent<Velgra::Promo::VGPromoSystem>()->appId = "peeklet";
  BuildPopup(root);
  BuildSidebar(root);
  return root;
}

}  // namespace scenes
