#pragma once
// One scene pack of the pack list: its thumbnail, a done mark, a press squash and a pop-in.
#include <memory>

#include "anim/Interpolations.h"
#include "content/HogModel.h"
#include "kids/PLClockBadge.h"
#include "platform/gui/Image.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Ref.h"
#include "ui/KTappable.h"

namespace Velgra::Peeklet {

class PLHogMenuSelectHog;

class PLHogMenuHogItem : public Kibero::UI::KTappable, public platform::IPointerClickHandler {
 public:
  Velgra::Hog::HogPtr Model;
  // Scene data.
  platform::Ref<platform::Image> imgContent, imgCheck;
  platform::Ref<PLClockBadge> clockBadge;

  void InitItem(PLHogMenuSelectHog& controller, Velgra::Hog::HogPtr model, platform::SpritePtr sprite,
                int idx, bool isDone);
  void UpdateCategory(float dt);
  void OnPointerClick(const platform::PointerEventData& e) override;

  platform::SpritePtr Sprite() const { return imgContent ? imgContent->GetSprite() : nullptr; }
  void SetSprite(platform::SpritePtr sprite);

 private:
  void ScaleContent(float s);

  platform::Ref<PLHogMenuSelectHog> _controller;
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _lerp;
  bool m_wired = false;
};

// Its list binds it (Bind(*item)): the world then runs UpdateCategory.
inline void TickHelper(PLHogMenuHogItem& item, float dt) { item.UpdateCategory(dt); }

}  // namespace Velgra::Peeklet
