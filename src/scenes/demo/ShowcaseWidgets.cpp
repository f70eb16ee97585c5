/*
 * Reacts to taps and animation events by raising a counter and rewriting a label, if one is set.
 * The button also keeps a press flag and a pop timer, which its frame update turns into scale.
 */
#include "scenes/demo/ShowcaseWidgets.h"

#include <algorithm>
#include <string>

#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"

namespace scenes::showcase {

void ShowcaseButton::OnPointerDown(const platform::PointerEventData&) { m_pressed = true; }
void ShowcaseButton::OnPointerUp(const platform::PointerEventData&) { m_pressed = false; }

void ShowcaseButton::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>()) {
    Listen(button->OnClick, [this] {
      ++m_taps;
      // Read as seconds left: the scale jumps to 1 + 0.6 * 0.25 = 1.15 and shrinks back to 1.
      m_pop = 0.25f;
      if (m_label) m_label->SetText("Taps: " + std::to_string(m_taps));
    });
  }
}

void ShowcaseButton::Update(float dt) {
  m_pop = std::max(0.0f, m_pop - dt);
  float s = m_pressed ? 0.92f : 1.0f + 0.6f * m_pop;
  transform().SetLocalScale({s, s, 1});
}

void ShowcaseBounceCounter::OnAnimationEvent(const platform::AnimationEvent& e) {
  if (e.functionName != "Bounce") return;
  ++m_count;
  if (m_label) m_label->SetText("Bounces: " + std::to_string(m_count));
}

}  // namespace scenes::showcase
