#pragma once
// The level's background panel: a tap that hits no object gives the "wrong" feedback, a drag
// pans the picture (with a little inertia after the finger lifts), two fingers pinch-zoom it
// between 1x and 3x around their centre, and it animates the zoom the zoom button switches.
#include <map>
#include <memory>

#include "anim/Interpolations.h"
#include "anim/VGAnims.h"
#include "hog/IGameControllerObject.h"
#include "platform/base/Math.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::Audio {
class KSfxManager;
}

namespace Velgra::Hog {

class VGHogGameBg : public platform::Component,
                    public IGameControllerObject,
                    public platform::IPointerClickHandler,
                    public platform::IBeginDragHandler,
                    public platform::IDragHandler,
                    public platform::IEndDragHandler,
                    public platform::IPinchHandler {
 public:
  VGHogGameBg() { Bind(animWrong); }
  static constexpr float MinScale = 1.0f;
  static constexpr float MaxScale = 3.0f;
  static constexpr float ZoomScale = 2.0f;
  static constexpr float ZoomDuration = 0.2f;
  static constexpr float PinchDeadZone = 0.03f;
  // Inertia: velocity halves about every 0.14 s and stops below this speed (parent units / s).
  static constexpr float InertiaDecay = 5.0f;
  static constexpr float InertiaStopSpeed = 20.0f;

  // Scene data.
  platform::Ref<VGAnims> animWrong;
  float bottomOffset = 0;

  void InitControllerObj(HogGameController& gc) override;
  void UpdateControllerObj(float dt) override;

  void OnPointerClick(const platform::PointerEventData& ed) override;
  void OnBeginDrag(const platform::PointerEventData& ed) override;
  void OnDrag(const platform::PointerEventData& ed) override;
  void OnEndDrag(const platform::PointerEventData& eventData) override;
  void OnBeginPinch(const platform::PinchEventData& e) override;
  void OnPinch(const platform::PinchEventData& e) override;
  void OnEndPinch(const platform::PinchEventData& e) override;

  // Scales the panel by factor around a point local to the parent, within MinScale..MaxScale.
  void ZoomAround(float factor, platform::Vec2 centre);
  // Keeps the panel's position inside the pan range of its current scale.
  void Clamp();

  float Scale() const;
  bool IsDragging() const { return _isDragging; }
  bool IsZoomTweening() const { return _tweener != nullptr; }
  platform::Vec2 Velocity() const { return _velocity; }

 private:
  void OnZoomChanged(bool z);
  void SetScale(float s);
  bool LocalPoint(const platform::PointerEventData& ed, platform::Vec2& out) const;
  void PublishZoomState();

  platform::Ref<HogGameController> _gc;
  platform::Ref<platform::RectTransform> _parent;
  platform::Child<platform::RectTransform> _rt = nullptr;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  platform::Vec2 _parentSize;
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _tweener;
  bool _isDragging = false;
  platform::Vec2 _lastDragPos;

  std::map<int, platform::Vec2> _fingers;  // dragging pointers, local to the parent
  platform::Vec2 _velocity;
  float _sinceDrag = 0;
  bool _publishingZoom = false;
  bool _pinching = false, _pinched = false;
  float _pinchStartScale = 1;
  bool _zoomOut = false;
  platform::Subscription _tweenerSub;
};

}  // namespace Velgra::Hog
