/*
 * Relays the manager's show and hide events to one screen's own events, keeping those whose
 * ScreenId matches id. InitScreen subscribes, then collects the screen's components and tweens.
 * The manager later reads the tweens through Tweens() to play a transition, and UpdateScreen
 * passes the frame time to the components.
 */
#include "ui/KScreen.h"

#include "platform/scene/GameObject.h"
#include "ui/KScreenManager.h"
#include "util/StringExt.h"

namespace Kibero::UI {

void KScreen::InitScreen(Kibero::Core::ISceneStarter* sceneStarter, KScreenManager& controller) {
  m_sceneStarter = sceneStarter;
  _screenManager = &controller;
  m_onManagerShow = controller.OnShow += [this](const ShowEv& ev) {
    if (!StringExt::CompareStandard(ev.ScreenId, id)) return;
    // The general event, which carries the state, goes out before the specific one.
    OnShow.Invoke(ev.State);
    if (ev.State == ShowState::DidShow)
      OnDidShow.Invoke();
    else
      OnWillShow.Invoke();
  };
  m_onManagerHide = controller.OnHide += [this](const HideEv& ev) {
    if (!StringExt::CompareStandard(ev.ScreenId, id)) return;
    OnHide.Invoke(ev.State);
    if (ev.State == HideState::DidHide)
      OnDidHide.Invoke();
    else
      OnWillHide.Invoke();
  };
  _components = platform::FindComponents<IScreenComponent>(gameObject());
  for (IScreenComponent* c : _components) c->InitScreenComponent(*this);
  // Only tweens with the manager's show or hide id are kept and set up. Clearing first keeps a
  // second call from listing them twice.
  m_tweens.clear();
  for (auto* t : platform::FindComponents<Kibero::Tween::ITween>(gameObject())) {
    if (StringExt::CompareStandard(t->TweenId(), controller.onShowTweenId) ||
        StringExt::CompareStandard(t->TweenId(), controller.onHideTweenId))
      m_tweens.push_back(t);
  }
  for (auto* t : m_tweens) t->Setup();
}

void KScreen::UpdateScreen(float dt) {
  for (IScreenComponent* c : _components) c->UpdateScreenComponent(dt);
}

bool KScreen::Visible() const { return gameObject()->ActiveSelf(); }
void KScreen::SetVisible(bool visible) { gameObject()->SetActive(visible); }

}  // namespace Kibero::UI
