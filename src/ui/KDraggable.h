#pragma once
// Reports the world position of a finger dragging this object, with one start and one end per
// press whether or not it moved.
#include "platform/base/Event.h"
#include "platform/gui/Camera.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::TwoDee {

class KDraggable : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler,
                   public platform::IBeginDragHandler,
                   public platform::IDragHandler,
                   public platform::IEndDragHandler {
 public:
  bool Disabled = false;
  platform::Event<KDraggable, const platform::PointerEventData&> OnDragStart;
  platform::Event<KDraggable, platform::Vec2> OnDragging;
  platform::Event<KDraggable, const platform::PointerEventData&> OnDragEnd;
  // Scene data: added to every reported position.
  platform::Vec2 offset;

  KDraggable& InitDraggable(platform::Camera* camera) {
    _camera = camera;
    return *this;
  }

  void OnPointerDown(const platform::PointerEventData& e) override;
  void OnPointerUp(const platform::PointerEventData& e) override;
  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;

  bool IsFocus() const { return _isFocus; }

 private:
  void Focus(const platform::PointerEventData& e);
  void Unfocus(const platform::PointerEventData& e);
  void Report(const platform::PointerEventData& e);

  platform::Ref<platform::Camera> _camera;
  bool _isFocus = false;
};

}  // namespace Kibero::TwoDee
