#pragma once
// Turns the pointer events of one scene object into tap, swipe and press callbacks. Whether a
// press is a drag and whether a release is a click is the pointer event system's decision.
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Event.h"
#include "platform/input/PointerEventReceiver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/SwipeEventData.h"

namespace Kibero::UI {

class CGestureHandler;

// Listener lists: adding appends, all run in the order added.
using OnTap = platform::Event<CGestureHandler, platform::Vec2>;
using OnStartSwipe = platform::Event<CGestureHandler, const SwipeEventData&>;
using OnSwiping = platform::Event<CGestureHandler, const SwipeEventData&>;
using OnEndSwipe = platform::Event<CGestureHandler, const SwipeEventData&>;
using OnStartPress = platform::Event<CGestureHandler>;
using OnPressing = platform::Event<CGestureHandler, float>;
using OnEndPress = platform::Event<CGestureHandler, float>;

class CGestureHandler {
 public:
  explicit CGestureHandler(platform::GameObject* go);
  CGestureHandler(const CGestureHandler&) = delete;
  CGestureHandler& operator=(const CGestureHandler&) = delete;

  CGestureHandler& SetTappable();
  CGestureHandler& SetDraggable();
  CGestureHandler& SetPressable();
  void UpdateHandler(float dt);

  bool IsSwiping() const { return m_isSwiping; }
  bool IsDown() const { return m_onDown; }

  OnTap OnTapListeners;
  OnStartSwipe OnStartSwipeListeners;
  OnSwiping OnSwipingListeners;
  OnEndSwipe OnEndSwipeListeners;
  OnStartPress OnStartPressListeners;
  OnPressing OnPressingListeners;
  OnEndPress OnEndPressListeners;

 private:
  using Channel = platform::Event<platform::PointerEventReceiver, const platform::PointerEventData&>
      platform::PointerEventReceiver::*;
  void Bind(Channel channel, std::function<void(const platform::PointerEventData&)> step);

  platform::Ref<platform::PointerEventReceiver> m_eventTrigger;
  std::vector<platform::Subscription> m_subscriptions;
  bool m_isSwiping = false;
  int m_swipePointer = 0;  // the finger of the swipe
  bool m_onDown = false;
  float m_pressTime = 0;
};

}  // namespace Kibero::UI
