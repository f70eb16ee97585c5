/*
 * Keeps one record per pressed pointer, from PointerDown until PointerUp or CancelAll, and turns
 * raw input into handler calls. The press raycasts once and fixes the handlers for up, click and
 * drag; moves reuse them, and the release raycasts again to decide the click. A single pinch at a
 * time is built on the same records. Handlers may call back into this class, so records are copied
 * or looked up again around deliveries.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/gui/Camera.h"
#include "platform/input/Raycaster.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/World.h"

namespace platform {

float EventSystem::DragThresholdPixels() const {
  // The default 10 points give 20 pixels at 320 dpi; a dpi of 0 or less leaves points equal to
  // pixels.
  float dpi = PlatformInfo::Get().dpi;
  return m_thresholdPoints * (dpi > 0 ? dpi / 160.0f : 1.0f);
}

template <typename T, typename E>
void EventSystem::Deliver(const Ref<GameObject>& target, const E& e, void (T::*fn)(const E&)) {
  GameObject* obj = target.Get();
  if (!obj || !obj->ActiveInHierarchy()) return;
  // collect first: a handler may add or remove components
  std::vector<Ref<Component>> handlers;
  for (auto& c : obj->Components())
    if (c->Enabled() && ComponentCast<T>(c.get())) handlers.emplace_back(c.get());
  // Enabled is checked again just before the call, so a component that an earlier handler disabled
  // gets no event.
  for (auto& h : handlers)
    if (Component* c = h.Get(); c && c->Enabled()) (ComponentCast<T>(c)->*fn)(e);
}

PointerEventData EventSystem::Pointer::Event() const {
  PointerEventData e = data;
  e.hit = hit.Get();
  e.pressTarget = press.Get();
  e.dragTarget = drag.Get();
  e.pressEventCamera = camera.Get();
  return e;
}

void EventSystem::PointerDown(int id, Vec2 screen) {
  // A second down for an id still held first finishes the old press.
  if (m_pointers.count(id)) PointerUp(id, screen);
  auto hits = RaycastAll(m_world, screen);
  Pointer p;
  p.data.pointerId = id;
  p.data.position = p.data.pressPosition = screen;
  GameObject* hit = hits.empty() ? nullptr : hits.front().object;
  p.hit = Ref<GameObject>(hit);
  if (!hits.empty()) p.camera = Ref<Camera>(hits.front().camera);
  Ref<GameObject> down = FindHandler<IPointerDownHandler>(hit);
  p.up = FindHandler<IPointerUpHandler>(hit);
  p.click = FindHandler<IPointerClickHandler>(hit);
  p.drag = FindHandler<IDragHandler>(hit);
  // An object that handles only the begin of a drag can still be the drag target; begin, drag and
  // end all go to this one object.
  if (!p.drag) p.drag = FindHandler<IBeginDragHandler>(hit);
  // Without a down handler the click handler is reported as the pressed object, though it gets no
  // OnPointerDown.
  p.press = down.Get() ? down : p.click;
  PointerEventData e = p.Event();
  // Stored before delivery, so the down handler already finds this pointer pressed and may even
  // release it; TryBeginPinch then finds no record and stops.
  m_pointers[id] = p;
  Deliver(down, e, &IPointerDownHandler::OnPointerDown);
  TryBeginPinch(id);
}

// Pairs the new pointer with one already down whose press hit leads to the same pinch handler.
// With several candidates the lowest id wins, as the map is ordered by id.
void EventSystem::TryBeginPinch(int id) {
  if (m_pinch.target || m_pointers.size() < 2) return;
  auto it = m_pointers.find(id);
  if (it == m_pointers.end()) return;
  GameObject* target = FindHandler<IPinchHandler>(it->second.hit.Get());
  if (!target) return;
  for (auto& [other, p] : m_pointers) {
    if (other == id || FindHandler<IPinchHandler>(p.hit.Get()) != target) continue;
    m_pinch = {};
    m_pinch.a = other;
    m_pinch.b = id;
    m_pinch.target = target;
    m_pinch.camera = p.camera;
    Vec2 pa = p.data.position, pb = it->second.data.position;
    // The floor of 1 pixel keeps the divisions in PinchData finite when both fingers share a spot.
    m_pinch.startDistance = m_pinch.lastDistance = std::max(1.0f, Vec2::Distance(pa, pb));
    m_pinch.lastCenter = (pa + pb) * 0.5f;
    PinchEventData e = PinchData();
    Deliver(m_pinch.target, e, &IPinchHandler::OnBeginPinch);
    return;
  }
}

// Also moves lastDistance and lastCenter on, so call it once per event. With distances of 100 at
// the start, 150 at the last event and 300 now, scale is 3 and scaleDelta is 2.
PinchEventData EventSystem::PinchData() {
  PinchEventData e;
  e.pointerA = m_pinch.a;
  e.pointerB = m_pinch.b;
  e.target = m_pinch.target.Get();
  e.pressEventCamera = m_pinch.camera.Get();
  auto a = m_pointers.find(m_pinch.a), b = m_pointers.find(m_pinch.b);
  if (a == m_pointers.end() || b == m_pointers.end()) {
    e.center = m_pinch.lastCenter;
    e.scale = m_pinch.lastDistance / m_pinch.startDistance;
    return e;
  }
  Vec2 pa = a->second.data.position, pb = b->second.data.position;
  float distance = std::max(1.0f, Vec2::Distance(pa, pb));
  e.center = (pa + pb) * 0.5f;
  e.centerDelta = e.center - m_pinch.lastCenter;
  e.scale = distance / m_pinch.startDistance;
  e.scaleDelta = distance / m_pinch.lastDistance;
  m_pinch.lastDistance = distance;
  m_pinch.lastCenter = e.center;
  return e;
}

void EventSystem::MovePinch() {
  if (!m_pinch.target) return;
  PinchEventData e = PinchData();
  Deliver(m_pinch.target, e, &IPinchHandler::OnPinch);
}

void EventSystem::EndPinch(int id) {
  if (!m_pinch.target || (id != m_pinch.a && id != m_pinch.b)) return;
  PinchEventData e = PinchData();
  Ref<GameObject> target = m_pinch.target;
  // Cleared before delivery, so the handler can press or release pointers without meeting the
  // ended pinch.
  m_pinch = {};
  Deliver(target, e, &IPinchHandler::OnEndPinch);
}

void EventSystem::PointerMove(int id, Vec2 screen) {
  auto it = m_pointers.find(id);
  if (it == m_pointers.end()) return;
  Pointer& p = it->second;
  p.data.delta = screen - p.data.position;
  p.data.position = screen;
  // Measured from the press point, not the last position. The flag is set even without a drag
  // handler, so a long move rules out the click too, and it stays set until release.
  if (!p.data.dragging && Vec2::Distance(screen, p.data.pressPosition) > DragThresholdPixels()) {
    p.data.dragging = true;
    if (p.drag) {
      p.dragBegun = true;
      PointerEventData e = p.Event();
      Ref<GameObject> target = p.drag;
      Deliver(target, e, &IBeginDragHandler::OnBeginDrag);
    }
  }
  it = m_pointers.find(id);  // a handler may have let go of the pointer
  if (it == m_pointers.end()) return;
  // The move that crosses the threshold delivers both OnBeginDrag and OnDrag.
  if (it->second.dragBegun) {
    PointerEventData e = it->second.Event();
    Ref<GameObject> target = it->second.drag;
    Deliver(target, e, &IDragHandler::OnDrag);
  }
  // With no pinch both ids are -1, which is also the mouse's id, so MovePinch checks the target
  // itself.
  if (id == m_pinch.a || id == m_pinch.b) MovePinch();
}

void EventSystem::PointerUp(int id, Vec2 screen) {
  auto it = m_pointers.find(id);
  if (it == m_pointers.end()) return;
  // A release at a new place is played as a move first, so a jump beyond the threshold ends as a
  // drag and not as a click.
  if (screen != it->second.data.position) PointerMove(id, screen);
  it = m_pointers.find(id);
  if (it == m_pointers.end()) return;
  // Must come before the erase: the last pinch event reads the positions of both pointers.
  EndPinch(id);
  it = m_pointers.find(id);
  if (it == m_pointers.end()) return;
  Pointer p = it->second;
  m_pointers.erase(it);
  p.data.delta = {};
  auto hits = RaycastAll(m_world, screen);
  p.hit = Ref<GameObject>(hits.empty() ? nullptr : hits.front().object);
  Deliver(p.up, p.Event(), &IPointerUpHandler::OnPointerUp);
  // The handler is searched again from the object under the release point, so letting go on
  // another child of the same button still clicks it.
  if (!p.data.dragging && p.click && FindHandler<IPointerClickHandler>(p.hit.Get()) == p.click.Get())
    Deliver(p.click, p.Event(), &IPointerClickHandler::OnPointerClick);
  if (p.dragBegun) Deliver(p.drag, p.Event(), &IEndDragHandler::OnEndDrag);
}

void EventSystem::CancelAll() {
  // Listed first because handlers may change m_pointers during the loop. Nothing is raycast and no
  // click is sent.
  std::vector<std::pair<int, Vec2>> live;
  for (auto& [id, p] : m_pointers) live.push_back({id, p.data.position});
  for (auto& [id, pos] : live) {
    EndPinch(id);
    auto it = m_pointers.find(id);
    if (it == m_pointers.end()) continue;
    Pointer p = it->second;
    m_pointers.erase(it);
    Deliver(p.up, p.Event(), &IPointerUpHandler::OnPointerUp);
    if (p.dragBegun) Deliver(p.drag, p.Event(), &IEndDragHandler::OnEndDrag);
  }
}

}  // namespace platform
