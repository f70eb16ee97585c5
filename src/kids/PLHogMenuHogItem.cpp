/*
 * Fills a pack card and animates its picture. The list calls InitItem, the world's tick reaches
 * the interpolation through UpdateCategory, and both the pop-in and the press listeners end in
 * ScaleContent, which scales the picture and not the whole card. A tap goes through the screen to
 * the menu.
 */
#include "kids/PLHogMenuHogItem.h"

#include "kids/PLHogMenu.h"
#include "kids/PLHogMenuSelectHog.h"
#include "platform/gui/RectTransform.h"

namespace Velgra::Peeklet {

void PLHogMenuHogItem::InitItem(PLHogMenuSelectHog& controller, Velgra::Hog::HogPtr model,
                                platform::SpritePtr sprite, int idx, bool isDone) {
  PLHogMenu* menu = controller.MainController();
  InitTappable(menu ? menu->renderCamera.Get() : nullptr);
  // The sprite may be null while a download is pending; the list then calls SetSprite later.
  SetSprite(std::move(sprite));
  if (auto* check = imgCheck.Get()) check->gameObject()->SetActive(isDone);
  Model = std::move(model);
  if (auto* clock = clockBadge.Get()) {
    clock->hogId = Model ? Model->id : std::string();
    clock->Refresh();
  }
  _controller = &controller;
  if (!m_wired) {
    m_wired = true;
    Listen(OnStartTap, [this](const platform::PointerEventData&) { ScaleContent(0.95f); });
    Listen(OnEndTap, [this](const platform::PointerEventData&) { ScaleContent(1.0f); });
  }
  using namespace Kibero::Anim;
  // The second Timing value grows with the index, 0 for the first card and 0.3 for idx 3, so the
  // cards do not pop in together.
  _lerp = std::make_unique<InterpolationFloat>(std::make_shared<Timing>(0.2f, idx * 0.1f, Easing::OutBounce),
                                               1.05f, 1.0f, true);
  // This stays outside the m_wired check because each call makes a new _lerp, which has no
  // listener yet.
  Listen(_lerp->OnLerp, [this](float s) { ScaleContent(s); });
}

void PLHogMenuHogItem::SetSprite(platform::SpritePtr sprite) {
  if (auto* img = imgContent.Get()) img->SetSprite(std::move(sprite));
}

void PLHogMenuHogItem::ScaleContent(float s) {
  if (auto* img = imgContent.Get())
    if (auto* rt = img->Rect()) rt->SetLocalScale({s, s, 1});
}

void PLHogMenuHogItem::UpdateCategory(float dt) {
  if (_lerp) _lerp->Run(dt);
}

void PLHogMenuHogItem::OnPointerClick(const platform::PointerEventData&) {
  if (Disabled) return;
  if (auto* screen = _controller.Get())
    if (PLHogMenu* menu = screen->MainController()) menu->TapHogItem(*this);
}

}  // namespace Velgra::Peeklet
