/*
 * Maps gestures to the button's scale and action. Press and release set the scale directly, but a
 * running pulse owns it and they leave it alone; Update drives the pulse and restores the resting
 * scale when it ends.
 */
#include "ui/VGButton.h"

#include "anim/AnimUtils.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "core/KEngine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Velgra {

void VGButton::Awake() {
  // Later scales multiply this one, so a button placed at scale 2 dips to 1.9 when pressedScale is
  // 0.95.
  m_baseScale = transform().LocalScale();
  m_gesture = std::make_unique<Kibero::UI::CGestureHandler>(gameObject());
  m_gesture->SetTappable().SetPressable();
  Listen(m_gesture->OnTapListeners, [this](platform::Vec2) {
    if (m_interactable) Tap();
  });
  Listen(m_gesture->OnStartPressListeners, [this] {
    if (m_interactable && !m_pulse) SetScale({pressedScale, pressedScale});
  });
  Listen(m_gesture->OnEndPressListeners, [this](float) {
    if (!m_pulse) SetScale({1, 1});
  });
}

void VGButton::SetInteractable(bool v) {
  m_interactable = v;
  if (!v && !m_pulse) SetScale({1, 1});
}

void VGButton::Tap() {
  if (!sfx.empty())
    if (auto* engine = Kibero::Core::KEngine::Instance())
      if (auto* audio = engine->GetSystem<Kibero::Audio::KAudioSystem>(false))
        if (auto* effects = audio->GetManager<Kibero::Audio::KSfxManager>()) effects->PlaySound(sfx);
  m_pulse = Kibero::Anim::AnimUtils::Pulse(1.0f);
  m_pulseScale = m_pulse->OnLerp.Subscribe([this](platform::Vec2 s) { SetScale(s); });
  // the action may leave the scene or destroy this button: it runs last
  if (onTap) {
    // Runs a copy, because the action may replace onTap or destroy the button while it is still
    // executing.
    auto action = onTap;
    action();
  }
}

void VGButton::Update(float dt) {
  if (!m_pulse) return;
  m_pulse->Update(dt);
  if (m_pulse && m_pulse->IsDone()) {
    m_pulse.reset();
    SetScale({1, 1});
  }
}

// Drops a running pulse and restores the scale, so the button does not come back mid-stretch.
void VGButton::OnDisable() {
  m_pulse.reset();
  SetScale({1, 1});
}

void VGButton::SetScale(platform::Vec2 s) {
  transform().SetLocalScale({m_baseScale.x * s.x, m_baseScale.y * s.y, m_baseScale.z});
}

}  // namespace Velgra
