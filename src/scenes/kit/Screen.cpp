/*
 * Builds a screen's object with its canvas group and, unless the transition is None, tweens under
 * the ids onshow and onhide. Fade has one alpha tween for each id; Pop adds a scale tween of the
 * same length under the same id.
 */
#include "scenes/kit/Screen.h"

#include "platform/gui/CanvasGroup.h"
#include "tween/TweenFade.h"
#include "tween/TweenScale.h"

namespace scenes::kit {

using namespace platform;
using namespace Kibero::Tween;

namespace {

void AddFade(GameObject* go, const char* id, float alpha, float seconds, Easing ease) {
  auto* fade = go->AddComponent<TweenFade>();
  fade->m_tweenData.m_id = id;
  fade->m_type = TargetType::CanvasGroup;
  fade->m_shouldFlipOnStart = true;
  fade->m_fadeData = {FadeData(alpha, seconds, ease)};
}

void AddScale(GameObject* go, const char* id, float scale, float seconds, Easing ease) {
  auto* grow = go->AddComponent<TweenScale>();
  grow->m_tweenData.m_id = id;
  grow->m_scaleData = {ScaleData({scale, scale}, seconds, ease)};
}

}  // namespace

GameObject* ScreenObject(GameObject* parent, const std::string& id, const Place& at, const ScreenLook& look) {
  GameObject* go = Node(parent, "Screen_" + id, at);
  // The fades target a CanvasGroup, so it is added before them, and before the early return so
  // that a screen without a transition has one too.
  go->AddComponent<CanvasGroup>();
  if (look.transition == Transition::None) return go;
  AddFade(go, "onshow", 1, look.showSeconds, Easing::OutQuad);
  // OutBack runs a little past scale 1 before settling there, which gives the pop its overshoot;
  // the fade beside it uses OutQuad, which does not overshoot.
  if (look.transition == Transition::Pop) AddScale(go, "onshow", 1, look.showSeconds, Easing::OutBack);
  AddFade(go, "onhide", 0, look.hideSeconds, Easing::InQuad);
  if (look.transition == Transition::Pop) AddScale(go, "onhide", 0.8f, look.hideSeconds, Easing::InQuad);
  return go;
}

Kibero::UI::KScreenManager* ScreenManager(GameObject* parent, const std::string& name, const Place& at,
                                          bool isStackable, TweenerType transitionType) {
  auto* manager = Node(parent, name, at)->AddComponent<Kibero::UI::KScreenManager>();
  manager->isStackable = isStackable;
  manager->transitionType = transitionType;
  return manager;
}

}  // namespace scenes::kit
