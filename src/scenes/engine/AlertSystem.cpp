#include "platform/gui/CanvasGroup.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "promo/VGSidebarCover.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"
#include "ui/UiShapes.h"
#include "ui/VGAlertSystem.h"

namespace scenes {

using namespace platform;
using Kibero::UI::UiShapes;

namespace {

// A round button: the art's icon, or a coloured disc with a generated glyph.
Image* RoundButton(GameObject* parent, const std::string& name, const char* icon, const SpritePtr& glyph,
                   Color disc) {
  const kit::Place at = kit::Center({}, {150, 150});
  if (auto art = Sprite::Load(icon)) return kit::Picture(parent, name, at, art, {.hit = true});
  Image* img = kit::Picture(parent, name, at, UiShapes::Disc(), {.color = disc, .hit = true});
  kit::Picture(img->gameObject(), "Glyph", kit::Center({0, 0}, {96, 96}), glyph);
  return img;
}

}  // namespace

// The alert box: a dimmed backdrop that closes it, a panel with title, text and yes / no buttons.
GameObject* BuildAlertSystem(GameObject* parent) {
  GameObject* root = kit::SystemCanvas(parent, "Alert", kit::kAlertOrder);
  auto* alert = root->AddComponent<Velgra::VGAlertSystem>();
  alert->canvasGroup = root->AddComponent<CanvasGroup>();
  root->AddComponent<Velgra::Promo::VGSidebarCover>();
  Image* backdrop = kit::Solid(root, "Backdrop", kit::Fill(), Color(0.16f, 0.14f, 0.3f, 0.45f), true);
  alert->closeTriggers = {backdrop->gameObject()};

  SpritePtr panel = kit::SlicedSprite("sprites/ui/panel", kit::kPanelSlice);
  if (!panel) panel = UiShapes::RoundedPanel();
  // the shadow is a sibling drawn before the box; it does not pulse with it
  kit::Picture(root, "Shadow", kit::Center({0, 6}, {860, 560}), panel,
               {.color = Color(0.2f, 0.15f, 0.35f, 0.3f)});
  GameObject* box =
      kit::Picture(root, "Box", kit::Center({0, 20}, {860, 560}), panel, {.hit = true})->gameObject();
  alert->box = box->GetComponent<RectTransform>();
  alert->txtTitle = kit::Label(box, "Title", kit::Center({0, 185}, {760, 90}), "",
                               {.size = 64, .color = kit::kCoral, .minSize = 32});
  alert->txtContent =
      kit::Label(box, "Content", kit::Center({0, 40}, {740, 180}), "", {.size = 42, .minSize = 24});
  // a row that centres a lone "OK"
  GameObject* buttons = kit::Node(box, "Buttons", kit::Center({0, -170}, {700, 160}));
  auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  row->SetSpacing(110);
  alert->imgYes = RoundButton(buttons, "Yes", "sprites/ui/icon_yes", UiShapes::Tick(), kit::kLeaf);
  alert->imgNo = RoundButton(buttons, "No", "sprites/ui/icon_no", UiShapes::Cross(), kit::kCoral);
  return root;
}

}  // namespace scenes
