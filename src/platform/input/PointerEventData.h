#pragma once
// One pointer event as handlers see it. Screen positions are pixels, y-up, origin lower-left.
#include "platform/base/Math.h"
#include "platform/scene/Links.h"

namespace platform {

class GameObject;
class Camera;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // now
  Vec2 delta;          // since the previous event of this pointer
  Vec2 pressPosition;  // where it went down
  bool dragging = false;
  Passing<GameObject> hit = nullptr;          // topmost raycast target under the pointer now
  Passing<GameObject> pressTarget = nullptr;  // handler that got the pointer down
  Passing<GameObject> dragTarget = nullptr;   // handler that gets the drag events
  // The camera of the canvas that was hit (null for overlay canvases).
  Passing<Camera> pressEventCamera = nullptr;
};

// Two fingers on one pinch handler. Screen pixels, y-up.
struct PinchEventData {
  int pointerA = 0, pointerB = 0;
  Vec2 center;           // half-way between the fingers
  Vec2 centerDelta;      // movement of the centre since the previous pinch event
  float scale = 1;       // finger distance now over the distance when the pinch began
  float scaleDelta = 1;  // finger distance now over the distance at the previous pinch event
  Passing<GameObject> target = nullptr;
  Passing<Camera> pressEventCamera = nullptr;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// Gets a pinch when a second finger goes down on the same handler as a first one that is still
// down; the fingers' own pointer events go on as usual.
class IPinchHandler {
 public:
  virtual ~IPinchHandler() = default;
  virtual void OnBeginPinch(const PinchEventData&) {}
  virtual void OnPinch(const PinchEventData& e) = 0;
  virtual void OnEndPinch(const PinchEventData&) {}
};

}  // namespace platform
