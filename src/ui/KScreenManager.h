#pragma once
// Shows and hides the named screens below it, playing their "onshow" / "onhide" tweens and
// announcing every transition's four moments. Driven by the scene controller that owns it: the
// controller binds it (Bind(screenManager)) after InitScreenManager, and the world then runs
// UpdateScreenManager right after the controller's Update.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ISceneStarter.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenerType.h"
#include "ui/KScreen.h"
#include "ui/ScreenEvents.h"

namespace Kibero::UI {

class KScreenManager;

// Objects below the manager (not screens) that want the manager and a per-frame update.
class IScreenObject {
 public:
  virtual ~IScreenObject() = default;
  virtual void InitScreenObject(KScreenManager& controller) = 0;
  virtual void UpdateScreenObject(float dt) = 0;
};

class KScreenManager : public platform::Component {
 public:
  platform::Event<KScreenManager, const ShowEv&> OnShow;
  platform::Event<KScreenManager, const HideEv&> OnHide;

  // Scene data.
  Kibero::Tween::TweenerType transitionType = Kibero::Tween::TweenerType::Simultaneous;
  bool isStackable = false;
  std::string onShowTweenId = "onshow";
  std::string onHideTweenId = "onhide";

  void InitScreenManager(Kibero::Core::ISceneStarter* sceneStarter);
  void UpdateScreenManager(float dt);

  void ShowScreen(const std::string& screenId) { SwitchView(screenId, true); }
  void HideScreen(const std::string& screenId) { SwitchView(screenId, false); }
  void ShowScreen(const std::string& screenId, bool flag) { SwitchView(screenId, flag); }
  bool SwitchView(const std::string& viewId, bool flag);
  bool IsTransitioning() const;

  // The screen with exactly this id, or null.
  KScreen* GetScreen(const std::string& screenId) const;
  // The shown screens, most recent last.
  std::vector<KScreen*> Showings() const;

 private:
  bool TryShow(KScreen& view, bool flag);
  void ShowView(KScreen& screen, bool flag);

  std::vector<std::pair<std::string, platform::Ref<KScreen>>> _screens;  // insertion order, unique ids
  std::vector<platform::Ref<KScreen>> _showings;                         // top is the back
  std::unique_ptr<Kibero::Tween::CTweenChainer> _tweener;
  std::vector<platform::Ref<IScreenObject>> _screenObjects;
  std::vector<Kibero::Tween::ITween*> m_selected;  // scratch for one show step
};

// What ticking a bound screen manager does.
inline void TickHelper(KScreenManager& screens, float dt) { screens.UpdateScreenManager(dt); }

}  // namespace Kibero::UI
