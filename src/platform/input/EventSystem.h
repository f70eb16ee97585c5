#pragma once
// Turns raw pointer input (down, move, up per pointer id) into pointer events for UI objects:
// down, up, click, begin drag, drag and end drag. The handler of each kind is found by walking up
// from the topmost raycast target. A press becomes a drag once it moves beyond the drag
// threshold (physical size, scaled by dpi); a click reaches its handler only when released on
// it without a drag. Pointers are independent: every event carries its pointer id, so a handler
// can follow one finger and ignore the others. Two fingers on one pinch handler also pinch it.
// A receiver that nobody listens to for a kind of event passes that kind on to its parents.
#include <map>

#include "platform/base/Math.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Ref.h"

namespace platform {

class World;
class GameObject;

class EventSystem {
 public:
  explicit EventSystem(World& world) : m_world(world) {}

  void PointerDown(int id, Vec2 screen);
  void PointerMove(int id, Vec2 screen);
  void PointerUp(int id, Vec2 screen);
  // Lets go of every pointer (window lost focus); drags end where they are.
  void CancelAll();

  // Threshold in points (1/160 inch); pixels follow the screen's dpi.
  float DragThresholdPoints() const { return m_thresholdPoints; }
  void SetDragThresholdPoints(float p) { m_thresholdPoints = p; }
  float DragThresholdPixels() const;

  bool IsPointerDown(int id) const { return m_pointers.count(id) != 0; }
  std::size_t PointerCount() const { return m_pointers.size(); }

  // The nearest object from obj upwards with an enabled handler of kind T (null when none).
  template <typename T>
  static GameObject* FindHandler(GameObject* obj);

 private:
  struct Pointer {
    PointerEventData data;  // its links are read from the Refs below for each event
    Ref<GameObject> hit, press, up, click, drag;
    Ref<Camera> camera;
    bool dragBegun = false;
    PointerEventData Event() const;
  };
  struct Pinch {
    int a = -1, b = -1;
    Ref<GameObject> target;
    float startDistance = 0, lastDistance = 0;
    Vec2 lastCenter;
    Ref<Camera> camera;
  };
  void TryBeginPinch(int id);
  void MovePinch();
  void EndPinch(int id);
  PinchEventData PinchData();

  template <typename T, typename E>
  void Deliver(const Ref<GameObject>& target, const E& e, void (T::*fn)(const E&));

  World& m_world;
  std::map<int, Pointer> m_pointers;
  Pinch m_pinch;
  float m_thresholdPoints = 10;
};

}  // namespace platform

#include "platform/input/PointerEventReceiver.h"
#include "platform/scene/GameObject.h"

namespace platform {

template <typename T>
GameObject* EventSystem::FindHandler(GameObject* obj) {
  for (; obj; obj = obj->Parent()) {
    if (!obj->ActiveInHierarchy()) continue;
    for (auto& c : obj->Components()) {
      if (!c->Enabled() || !ComponentCast<T>(c.get())) continue;
      if (auto* r = ComponentCast<PointerEventReceiver>(c.get()); r && !r->template Listens<T>()) continue;
      return obj;
    }
  }
  return nullptr;
}

}  // namespace platform
