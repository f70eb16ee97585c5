/*
 * Keeps an object's stored model and its on-screen rectangle in step: the setters write both, and
 * reading the model first copies the rectangle back, so changes made directly on the rectangle are
 * not lost.
 */
#include "hog/HogGameObject.h"

#include "hog/HogGameController.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Hog {

platform::RectTransform* HogGameObject::RectTransform() const {
  // Without an img, placement falls back to the rectangle of the object itself.
  return img ? img->Rect() : platform::RectTransform::Of(gameObject());
}

void HogGameObject::InitHiddenObject(HogGameController* c, const GameObjectModel& model) {
  GameModel = model;
  SetModel(model.Model);
  _controller = c;
  _tap = std::make_unique<Kibero::UI::CTapHandler>(gameObject(), [this] { Tap(); });
}

void HogGameObject::Tap() {
  // Until InitHiddenObject has set the controller, a tap does nothing.
  if (_controller && _controller->HiddenObjectFound(this)) OnFound.Invoke();
}

void HogGameObject::SetPos(platform::Vec2 p) {
  _model.SetPos(p);
  RectTransform()->SetAnchoredPosition(p);
}

void HogGameObject::SetSize(platform::Vec2 s) {
  _model.SetSize(s);
  RectTransform()->SetSizeWithCurrentAnchors(s);
}

void HogGameObject::SetRotation(float degrees) {
  _model.SetRotation(degrees);
  RectTransform()->SetRotation(degrees);
}

const HiddenObjectModel& HogGameObject::Model() {
  // Refreshes the stored copy, which is why this getter is not const.
  _model.SetPos(Pos());
  _model.SetSize(Size());
  _model.SetRotation(Rotation());
  return _model;
}

void HogGameObject::SetModel(const HiddenObjectModel& model) {
  _model = model;
  platform::RectTransform* rt = RectTransform();
  rt->SetAnchoredPosition(model.Pos());
  rt->SetSizeWithCurrentAnchors(model.Size());
  rt->SetRotation(model.Rotation());
}

}  // namespace Velgra::Hog
