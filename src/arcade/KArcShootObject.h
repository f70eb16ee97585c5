#pragma once
// A moving object of an arcade lane. It is parked (inactive, just outside the lane's entry edge)
// or active (moving across). A press on it is a tap: the lane asks the controller whether it
// counts.
#include <memory>

#include "arcade/KArcShootObjectModel.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "ui/CGestureHandler.h"

namespace Kibero::ArcadeShooting {

class KArcShootObjectContainer;

class KArcShootObject : public platform::Component {
 public:
  platform::Event<KArcShootObject> OnHit;  // tapped and scored
  void RaiseHit() { OnHit.Invoke(); }

  virtual bool IsActive() const { return _isActive; }
  // Moves the object to its parking position and shows or hides it.
  virtual void SetIsActive(bool active);
  // The model it currently uses; null when it has none.
  virtual const KArcShootObjectModel* Model() const = 0;
  // Parks the object one width outside initPos (the lane's entry edge), inactive.
  virtual void InitObject(KArcShootObjectContainer& container, platform::Vec2 initPos, int direction);
  virtual void MoveObject(float dt, int direction) = 0;

  float Width() const { return RectTransform()->Width(); }
  float Height() const { return RectTransform()->Height(); }
  platform::Vec2 Size() const { return RectTransform()->Size(); }
  platform::Vec2 Pos() const { return RectTransform()->AnchoredPosition(); }
  void SetPos(platform::Vec2 p) { RectTransform()->SetAnchoredPosition(p); }
  platform::RectTransform* RectTransform() const { return _rectTransform; }
  platform::Vec2 InitPos() const { return _initPos; }
  KArcShootObjectContainer* Container() const { return m_container.Get(); }

 private:
  platform::Ref<KArcShootObjectContainer> m_container;
  platform::Child<platform::RectTransform> _rectTransform = nullptr;
  platform::Vec2 _initPos;
  bool _isActive = false;
  std::unique_ptr<UI::CGestureHandler> m_press;
};

}  // namespace Kibero::ArcadeShooting
