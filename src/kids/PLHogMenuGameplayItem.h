#pragma once
// One gameplay card of "select_gameplay": starts the shown level in its gameplay mode.
#include <string>

#include "anim/VGTweens.h"
#include "effects/KParticlePool.h"
#include "kids/PLClockBadge.h"
#include "platform/gui/Image.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Ref.h"
#include "ui/KTappable.h"

namespace Velgra::Peeklet {

class PLHogMenuSelectGameplay;

class PLHogMenuGameplayItem : public Kibero::UI::KTappable, public platform::IPointerClickHandler {
 public:
  // Scene data.
  std::string id;
  platform::Ref<platform::Image> imgSelected, imgDone;
  platform::Ref<PLClockBadge> clockBadge;  // for the selected pack in this card's mode

  void InitItem(PLHogMenuSelectGameplay& controller);
  void UpdateItem(float dt) { _tween.Update(dt); }
  bool IsSelected() const { return _isSelected; }
  void SetIsSelected(bool value);
  PLHogMenuGameplayItem& SetSelected(bool flag) {
    SetIsSelected(flag);
    return *this;
  }
  PLHogMenuGameplayItem& SetDone(bool flag);
  bool IsDone() const;
  void OnShow(bool flag);
  void OnPointerClick(const platform::PointerEventData& e) override;

  platform::Vec2 InitPos() const { return _initPos; }
  // Start of the entrance slide, 100 units under the resting place: y 20 gives -80. Valid after
  // InitItem has stored _initPos.
  platform::Vec2 HidePos() const { return {_initPos.x, _initPos.y - 100}; }

 private:
  void SetScale(platform::Vec2 s);

  bool _isSelected = false;
  platform::Ref<PLHogMenuSelectGameplay> _controller;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
  platform::Vec2 _initPos;
  Velgra::VGTweens _tween;
  bool m_wired = false;
};

// Its screen binds it (Bind(*item)): the world then runs UpdateItem.
inline void TickHelper(PLHogMenuGameplayItem& item, float dt) { item.UpdateItem(dt); }

}  // namespace Velgra::Peeklet
