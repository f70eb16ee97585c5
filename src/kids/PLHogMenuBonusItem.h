#pragma once
// One slot of the bonus grid: a level's thumbnail and its done mark.
#include "platform/gui/Image.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "ui/KTappable.h"

namespace Velgra::Peeklet {

class PLHogMenuSelectBonus;

class PLHogMenuBonusItem : public Kibero::UI::KTappable, public platform::IPointerClickHandler {
 public:
  int LevelIdx = 0;
  // Scene data.
  platform::Ref<platform::Image> imgContent, imgCheck;

  void Set(int idx, platform::SpritePtr content, bool isComplete);
  void InitItem(PLHogMenuSelectBonus& controller);
  void OnPointerClick(const platform::PointerEventData& e) override;

 private:
  platform::Ref<PLHogMenuSelectBonus> _controller;
  bool m_wired = false;
};

}  // namespace Velgra::Peeklet
