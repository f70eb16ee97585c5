#pragma once
// One hidden object of a level: places itself from its catalogue record and reports a tap to the
// level controller.
#include <memory>

#include "content/GameObjectModel.h"
#include "content/HiddenObjectModel.h"
#include "platform/base/Event.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "ui/CTapHandler.h"

namespace Velgra::Hog {

class HogGameController;

class HogGameObject : public platform::Component {
 public:
  platform::Event<HogGameObject> OnFound;
  GameObjectModel GameModel;

  // Scene data: the object's picture; its rectangle is the object's rectangle.
  platform::Child<platform::Image> img = nullptr;

  virtual void InitHiddenObject(HogGameController* c, const GameObjectModel& model);
  virtual void UpdateHiddenObject(float /*dt*/) {}

  platform::Vec2 Pos() const { return RectTransform()->AnchoredPosition(); }
  void SetPos(platform::Vec2 p);
  platform::Vec2 Size() const { return RectTransform()->Size(); }
  void SetSize(platform::Vec2 s);
  float Rotation() const { return RectTransform()->Rotation(); }
  void SetRotation(float degrees);
  const HiddenObjectModel& Model();
  void SetModel(const HiddenObjectModel& model);
  platform::RectTransform* RectTransform() const;

  // Reports a tap to the controller; raises OnFound when it was accepted.
  void Tap();

 private:
  platform::Ref<HogGameController> _controller;
  HiddenObjectModel _model;
  std::unique_ptr<Kibero::UI::CTapHandler> _tap;
};

}  // namespace Velgra::Hog
