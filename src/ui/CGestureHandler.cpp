/*
 * Subscribes to an object's pointer events and forwards them to listener lists. Each Set method
 * opts in to one gesture, and calling it twice subscribes twice. Taps and drags share m_isSwiping,
 * while a press sets m_onDown and relies on regular UpdateHandler calls to add up its time.
 */
#include "ui/CGestureHandler.h"

namespace Kibero::UI {

CGestureHandler::CGestureHandler(platform::GameObject* go)
    : m_eventTrigger(go ? platform::PointerEventReceiver::On(go) : nullptr) {}

// Without a receiver nothing is subscribed and the handler stays silent. The steps capture this,
// so their subscriptions are kept as a member.
void CGestureHandler::Bind(Channel channel, std::function<void(const platform::PointerEventData&)> step) {
  auto* trigger = m_eventTrigger.Get();
  if (!trigger) return;
  m_subscriptions.push_back((trigger->*channel).Subscribe(std::move(step)));
}

CGestureHandler& CGestureHandler::SetTappable() {
  Bind(&platform::PointerEventReceiver::PointerClick, [this](const platform::PointerEventData& e) {
    // A click that arrives during a swipe is not a tap. Without SetDraggable the flag stays false
    // and every click passes.
    if (m_isSwiping) return;
    OnTapListeners.Invoke(e.position);
  });
  return *this;
}

CGestureHandler& CGestureHandler::SetDraggable() {
  // one finger swipes; another finger's drag is ignored until it lets go
  Bind(&platform::PointerEventReceiver::BeginDrag, [this](const platform::PointerEventData& e) {
    if (m_isSwiping) return;
    m_isSwiping = true;
    m_swipePointer = e.pointerId;
    OnStartSwipeListeners.Invoke(SwipeEventData{e.delta, e.position});
  });
  Bind(&platform::PointerEventReceiver::Drag, [this](const platform::PointerEventData& e) {
    if (!m_isSwiping || e.pointerId != m_swipePointer) return;
    OnSwipingListeners.Invoke(SwipeEventData{e.delta, e.position});
  });
  Bind(&platform::PointerEventReceiver::EndDrag, [this](const platform::PointerEventData& e) {
    if (!m_isSwiping || e.pointerId != m_swipePointer) return;
    OnEndSwipeListeners.Invoke(SwipeEventData{e.delta, e.position});
    // Cleared after the listeners, so IsSwiping is still true while they run.
    m_isSwiping = false;
  });
  return *this;
}

CGestureHandler& CGestureHandler::SetPressable() {
  Bind(&platform::PointerEventReceiver::PointerDown, [this](const platform::PointerEventData&) {
    m_onDown = true;
    OnStartPressListeners.Invoke();
  });
  Bind(&platform::PointerEventReceiver::PointerUp, [this](const platform::PointerEventData&) {
    m_onDown = false;
    if (OnEndPressListeners.HasHandlers()) {
      OnEndPressListeners.Invoke(m_pressTime);
      m_pressTime = 0;
    }
  });
  return *this;
}

void CGestureHandler::UpdateHandler(float dt) {
  if (!m_onDown) return;
  m_pressTime += dt;
  // Listeners get the dt of this update, not the accumulated time.
  OnPressingListeners.Invoke(dt);
}

}  // namespace Kibero::UI
