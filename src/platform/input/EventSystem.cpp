#include "platform/input/EventSystem.h"

#include <vector>

#include "platform/input/Raycaster.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/World.h"

namespace platform {

float EventSystem::DragThresholdPixels() const {
  float dpi = PlatformInfo::Get().dpi;
  return m_thresholdPoints * (dpi > 0 ? dpi / 160.0f : 1.0f);
}

template <typename T>
void EventSystem::Deliver(const Ref<GameObject>& target, const PointerEventData& e,
                          void (T::*fn)(const PointerEventData&)) {
  GameObject* obj = target.Get();
  if (!obj || !obj->ActiveInHierarchy()) return;
  // collect first: a handler may add or remove components
  std::vector<Ref<Component>> handlers;
  for (auto& c : obj->Components())
    if (c->Enabled() && dynamic_cast<T*>(c.get())) handlers.emplace_back(c.get());
  for (auto& h : handlers)
    if (Component* c = h.Get(); c && c->Enabled()) (dynamic_cast<T*>(c)->*fn)(e);
}

void EventSystem::PointerDown(int id, Vec2 screen) {
  if (m_pointers.count(id)) PointerUp(id, screen);
  auto hits = RaycastAll(m_world, screen);
  Pointer p;
  p.data.pointerId = id;
  p.data.position = p.data.pressPosition = screen;
  if (!hits.empty()) {
    p.data.hit = hits.front().object;
    p.data.pressEventCamera = hits.front().camera;
  }
  GameObject* hit = p.data.hit;
  Ref<GameObject> down = FindHandler<IPointerDownHandler>(hit);
  p.up = FindHandler<IPointerUpHandler>(hit);
  p.click = FindHandler<IPointerClickHandler>(hit);
  p.drag = FindHandler<IDragHandler>(hit);
  if (!p.drag) p.drag = FindHandler<IBeginDragHandler>(hit);
  p.data.pressTarget = down.Get() ? down.Get() : p.click.Get();
  p.data.dragTarget = p.drag.Get();
  PointerEventData e = p.data;
  m_pointers[id] = p;
  Deliver(down, e, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::PointerMove(int id, Vec2 screen) {
  auto it = m_pointers.find(id);
  if (it == m_pointers.end()) return;
  Pointer& p = it->second;
  p.data.delta = screen - p.data.position;
  p.data.position = screen;
  if (!p.data.dragging && Vec2::Distance(screen, p.data.pressPosition) > DragThresholdPixels()) {
    p.data.dragging = true;
    if (p.drag) {
      p.dragBegun = true;
      PointerEventData e = p.data;
      Ref<GameObject> target = p.drag;
      Deliver(target, e, &IBeginDragHandler::OnBeginDrag);
    }
  }
  it = m_pointers.find(id);  // a handler may have let go of the pointer
  if (it == m_pointers.end()) return;
  if (it->second.dragBegun) {
    PointerEventData e = it->second.data;
    Ref<GameObject> target = it->second.drag;
    Deliver(target, e, &IDragHandler::OnDrag);
  }
}

void EventSystem::PointerUp(int id, Vec2 screen) {
  auto it = m_pointers.find(id);
  if (it == m_pointers.end()) return;
  if (screen != it->second.data.position) PointerMove(id, screen);
  it = m_pointers.find(id);
  if (it == m_pointers.end()) return;
  Pointer p = it->second;
  m_pointers.erase(it);
  p.data.delta = {};
  auto hits = RaycastAll(m_world, screen);
  p.data.hit = hits.empty() ? nullptr : hits.front().object;
  const PointerEventData& e = p.data;
  Deliver(p.up, e, &IPointerUpHandler::OnPointerUp);
  if (!p.data.dragging && p.click && FindHandler<IPointerClickHandler>(p.data.hit) == p.click.Get())
    Deliver(p.click, e, &IPointerClickHandler::OnPointerClick);
  if (p.dragBegun) Deliver(p.drag, e, &IEndDragHandler::OnEndDrag);
}

void EventSystem::CancelAll() {
  std::vector<std::pair<int, Vec2>> live;
  for (auto& [id, p] : m_pointers) live.push_back({id, p.data.position});
  for (auto& [id, pos] : live) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end()) continue;
    Pointer p = it->second;
    m_pointers.erase(it);
    Deliver(p.up, p.data, &IPointerUpHandler::OnPointerUp);
    if (p.dragBegun) Deliver(p.drag, p.data, &IEndDragHandler::OnEndDrag);
  }
}

}  // namespace platform
