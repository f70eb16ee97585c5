/*
 * One entry of the bonus screen: it shows a level's picture and check mark, shrinks slightly while
 * pressed and passes a click on to the screen that initialised it.
 */
#include "kids/PLHogMenuBonusItem.h"

#include "kids/PLHogMenu.h"
#include "kids/PLHogMenuSelectBonus.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

void PLHogMenuBonusItem::Set(int idx, platform::SpritePtr content, bool isComplete) {
  LevelIdx = idx;
  if (auto* img = imgContent.Get()) img->SetSprite(std::move(content));
  if (auto* check = imgCheck.Get()) check->gameObject()->SetActive(isComplete);
}

void PLHogMenuBonusItem::InitItem(PLHogMenuSelectBonus& controller) {
  _controller = &controller;
  PLHogMenu* menu = controller.MainController();
  InitTappable(menu ? menu->renderCamera.Get() : nullptr);
  // InitItem may run again: the controller and camera are refreshed, but a second pair of
  // listeners is not added.
  if (m_wired) return;
  m_wired = true;
  auto scale = [this](float s) {
    if (auto* rt = Rt()) rt->SetLocalScale({s, s, 1});
  };
  Listen(OnStartTap, [scale](const platform::PointerEventData&) { scale(0.95f); });
  Listen(OnEndTap, [scale](const platform::PointerEventData&) { scale(1.0f); });
}

void PLHogMenuBonusItem::OnPointerClick(const platform::PointerEventData&) {
  // A disabled item swallows the click; the press listeners do not look at this flag.
  if (Disabled) return;
  if (auto* screen = _controller.Get()) screen->OnTapItem(*this);
}

}  // namespace Velgra::Peeklet
