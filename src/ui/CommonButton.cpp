/*
 * Wires a tap to the tween and onTap; m_tap is declared last, so the members its callback uses are
 * built first.
 */
#include "ui/CommonButton.h"

namespace Kibero {

CommonButton::CommonButton(platform::GameObject* gameObject, std::function<void()> onTap,
                           std::shared_ptr<Tween::ITween> tween)
    : _tw(tween ? std::move(tween) : Tween::Tweener::Pulse(gameObject, 1.05f, 0.1f, 1)),
      m_onTap(std::move(onTap)),
      m_tap(gameObject, [this] {
        _tw.Play();
        if (m_onTap) m_onTap();
      }) {}

}  // namespace Kibero
