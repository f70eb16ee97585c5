#pragma once
// The one-line tap binding: a gesture handler on an object with one tap listener.
#include <memory>

#include "ui/CGestureHandler.h"

namespace Kibero::UI {

class CTapHandler {
 public:
  CTapHandler(platform::GameObject* go, std::function<void(platform::Vec2)> listener)
      : m_gesture(std::make_unique<CGestureHandler>(go)) {
    m_gesture->SetTappable();
    m_listeners.push_back(m_gesture->OnTapListeners += std::move(listener));
  }

  CTapHandler(platform::GameObject* go, std::function<void()> listener)
      : CTapHandler(go, [l = std::move(listener)](platform::Vec2) {
          if (l) l();
        }) {}

  OnTap& OnTapListeners() { return m_gesture->OnTapListeners; }
  // Appends; it never replaces the listeners already there.
  void SetOnTapListeners(std::function<void(platform::Vec2)> listener) {
    m_listeners.push_back(m_gesture->OnTapListeners += std::move(listener));
  }
  CGestureHandler& Gesture() { return *m_gesture; }

 private:
  std::unique_ptr<CGestureHandler> m_gesture;
  std::vector<platform::Subscription> m_listeners;
};

}  // namespace Kibero::UI
