#pragma once
// The interactive pieces of the showcase: a button that counts taps and a counter of animation
// events.
#include <functional>

#include "platform/gui/Animator.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace scenes::showcase {

// Counts the clicks of the button on its object, shows the count on its label and pops its scale
// for a moment.
class ShowcaseButton : public platform::Component,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler {
 public:
  void SetLabel(platform::Text* label) { m_label = label; }
  int Taps() const { return m_taps; }

  void OnPointerDown(const platform::PointerEventData&) override;
  void OnPointerUp(const platform::PointerEventData&) override;

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  platform::Ref<platform::Text> m_label;
  int m_taps = 0;
  bool m_pressed = false;
  float m_pop = 0;
};

// Counts the animator's "Bounce" events on its label.
class ShowcaseBounceCounter : public platform::Component, public platform::IAnimationEventListener {
 public:
  void SetLabel(platform::Text* label) { m_label = label; }
  void OnAnimationEvent(const platform::AnimationEvent& e) override;
  int Count() const { return m_count; }

 private:
  platform::Ref<platform::Text> m_label;
  int m_count = 0;
};

}  // namespace scenes::showcase
