#include "hog/VGHogGameBg.h"

#include <algorithm>
#include <cmath>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "hog/HogGameController.h"
#include "platform/gui/RectTransformUtility.h"

namespace Velgra::Hog {

using platform::Vec2;

void VGHogGameBg::InitControllerObj(HogGameController& gc) {
  _gc = &gc;
  _rt = platform::RectTransform::Of(gameObject());
  _parent = _rt ? _rt->ParentRect() : nullptr;
  _parentSize = _parent ? _parent->Size() * 0.5f : Vec2{};
  _sfx = gc.SfxManager();
  if (animWrong) animWrong->InitAnim();
  Listen(gc.IsZoomed, [this](const bool& z) { OnZoomChanged(z); });
}

void VGHogGameBg::UpdateControllerObj(float dt) {
  if (_parent && _parent->Size() * 0.5f != _parentSize) {
    _parentSize = _parent->Size() * 0.5f;  // the screen changed shape
    Clamp();
  }
  if (_tweener) {
    _tweener->Run(dt);
    if (_tweener && !_tweener->IsRunning()) _tweener.reset();
  }
  _sinceDrag += dt;
  if (!_isDragging && _rt && (_velocity.x != 0 || _velocity.y != 0)) {
    Vec2 before = _rt->AnchoredPosition() + _velocity * dt;
    _rt->SetAnchoredPosition(before);
    Clamp();
    Vec2 after = _rt->AnchoredPosition();
    if (after.x != before.x) _velocity.x = 0;  // stopped by an edge
    if (after.y != before.y) _velocity.y = 0;
    _velocity = _velocity * std::exp(-InertiaDecay * dt);
    if (std::hypot(_velocity.x, _velocity.y) < InertiaStopSpeed) _velocity = {};
  }
}

float VGHogGameBg::Scale() const { return _rt ? _rt->LocalScale().x : 1.0f; }

void VGHogGameBg::SetScale(float s) {
  if (_rt) _rt->SetLocalScale({s, s, 1});
}

bool VGHogGameBg::LocalPoint(const platform::PointerEventData& ed, Vec2& out) const {
  if (!_parent) return false;
  return platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *_parent, ed.position, _gc ? _gc->RenderCamera() : nullptr, out);
}

void VGHogGameBg::OnPointerClick(const platform::PointerEventData& ed) {
  if (_isDragging || !_rt) return;
  platform::Vec3 world;
  if (platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(
          *_rt, ed.position, _gc ? _gc->RenderCamera() : nullptr, world)) {
    if (animWrong) animWrong->PlayFirstAnim(world);
  }
  if (_sfx) _sfx->PlaySound(Consts::SfxWrong);
}

void VGHogGameBg::OnBeginDrag(const platform::PointerEventData& ed) {
  Vec2 p;
  if (!LocalPoint(ed, p)) return;
  _isDragging = true;
  _fingers[ed.pointerId] = p;
  _lastDragPos = p;
  _velocity = {};
  _sinceDrag = 0;
}

void VGHogGameBg::OnDrag(const platform::PointerEventData& ed) {
  auto finger = _fingers.find(ed.pointerId);
  if (!_isDragging || finger == _fingers.end() || !_rt) return;
  Vec2 p;
  if (!LocalPoint(ed, p)) return;
  finger->second = p;
  // While two fingers pinch, the pinch moves the picture; one finger alone drags it.
  if (_pinching || ed.pointerId != _fingers.begin()->first) return;
  Vec2 delta = p - _lastDragPos;
  _rt->SetAnchoredPosition(_rt->AnchoredPosition() + delta);
  Clamp();
  if (_sinceDrag > 0) _velocity = _velocity * 0.5f + delta * (0.5f / std::max(_sinceDrag, 1.0f / 240));
  _sinceDrag = 0;
  _lastDragPos = p;
}

void VGHogGameBg::OnEndDrag(const platform::PointerEventData& eventData) {
  _fingers.erase(eventData.pointerId);
  if (!_fingers.empty()) {
    // The finger left on the screen goes on panning from where it is.
    _lastDragPos = _fingers.begin()->second;
    _velocity = {};
    return;
  }
  _isDragging = false;
  // A finger that rested before lifting, or a pinch, leaves no glide.
  if (_pinched || _sinceDrag > 0.1f) _velocity = {};
  _pinched = false;
}

void VGHogGameBg::OnBeginPinch(const platform::PinchEventData& /*e*/) {
  _pinching = _pinched = true;
  _pinchStartScale = Scale();
  _tweener.reset();
  _velocity = {};
}

void VGHogGameBg::OnPinch(const platform::PinchEventData& e) {
  if (!_parent || !_rt) return;
  const platform::Camera* cam = _gc ? _gc->RenderCamera() : nullptr;
  Vec2 centre, before;
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_parent, e.center, cam, centre) ||
      !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_parent, e.center - e.centerDelta,
                                                                          cam, before))
    return;
  // The fingers' centre pans, their spread since the pinch began scales around it; a spread of a
  // few percent from 1x is a finger's jitter and leaves the picture at 1x.
  _rt->SetAnchoredPosition(_rt->AnchoredPosition() + (centre - before));
  float target = _pinchStartScale * e.scale;
  if (target < MinScale + PinchDeadZone) target = MinScale;
  ZoomAround(target / Scale(), centre);
}

void VGHogGameBg::OnEndPinch(const platform::PinchEventData& /*e*/) {
  _pinching = false;
  if (!_fingers.empty()) _lastDragPos = _fingers.begin()->second;
}

void VGHogGameBg::Clamp() {
  if (!_rt) return;
  // How far the picture reaches past the visible area's edges, per side: on a screen of the
  // picture's shape (s - 1) x half the parent. A picture smaller than the screen on an axis stays
  // centred on it, save that it may rise until its bottom is bottomOffset above the screen's.
  float s = Scale();
  Vec2 half = _rt->Size() * 0.5f;
  Vec2 l{s * half.x - _parentSize.x, s * half.y - _parentSize.y};
  float parentScaleY = _parent ? _parent->LocalScale().y : 1.0f;
  float lift = l.y + (parentScaleY != 0 ? bottomOffset / parentScaleY : 0);
  float lx = std::max(l.x, 0.0f);
  float bottom = l.y >= 0 ? -l.y : 0;
  float top = std::max(l.y >= 0 ? lift : std::max(lift, 0.0f), bottom);
  Vec2 p = _rt->AnchoredPosition();
  p.x = std::clamp(p.x, -lx, lx);
  p.y = std::clamp(p.y, bottom, top);
  _rt->SetAnchoredPosition(p);
}

void VGHogGameBg::ZoomAround(float factor, Vec2 centre) {
  if (!_rt) return;
  float s = Scale();
  float next = std::clamp(s * factor, MinScale, MaxScale);
  if (next == s) {
    Clamp();
    return;
  }
  // Keep the picture point under the centre where it is.
  Vec2 pos = _rt->AnchoredPosition();
  _rt->SetAnchoredPosition(centre - (centre - pos) * (next / s));
  SetScale(next);
  Clamp();
  PublishZoomState();
}

void VGHogGameBg::PublishZoomState() {
  bool zoomed = Scale() > MinScale;
  if (!_gc || _gc->IsZoomed.Value() == zoomed) return;
  _publishingZoom = true;
  _gc->IsZoomed.Next(zoomed);
  _publishingZoom = false;
}

void VGHogGameBg::OnZoomChanged(bool z) {
  if (_publishingZoom || !_rt) return;  // a pinch already set the scale
  float from = Scale();
  float to = z ? ZoomScale : MinScale;
  _zoomOut = !z;
  _velocity = {};
  _tweener = std::make_unique<Kibero::Anim::InterpolationFloat>(
      std::make_shared<Kibero::Anim::Timing>(ZoomDuration, 0.0f, Kibero::Anim::Easing::Linear, 0), from, to,
      true);
  _tweenerSub = _tweener->OnLerp.Subscribe([this](float v) {
    SetScale(v);
    if (_zoomOut) {
      float t = std::clamp(_tweener->Time.Value(), 0.0f, 1.0f);
      Vec2 p = _rt->AnchoredPosition();
      _rt->SetAnchoredPosition(p - p * t);
    }
  });
}

}  // namespace Velgra::Hog
