#pragma once
// A named screen of a scene, shown and hidden by its KScreenManager. A hidden screen is an
// inactive scene object.
#include <string>
#include <vector>

#include "core/ISceneStarter.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tween/ITween.h"
#include "ui/ScreenEvents.h"

namespace Kibero::UI {

class KScreenManager;

class KScreen : public platform::Component {
 public:
  // Parts of a screen that want the screen and a per-frame update.
  class IScreenComponent {
   public:
    virtual ~IScreenComponent() = default;
    virtual void InitScreenComponent(KScreen& screen) = 0;
    virtual void UpdateScreenComponent(float dt) = 0;
  };

  platform::Event<KScreen> OnWillShow, OnDidShow;
  platform::Event<KScreen, ShowState> OnShow;
  platform::Event<KScreen> OnWillHide, OnDidHide;
  platform::Event<KScreen, HideState> OnHide;

  // Scene data.
  std::string id;
  bool isDefault = false;

  virtual void InitScreen(Kibero::Core::ISceneStarter* sceneStarter, KScreenManager& controller);
  virtual void UpdateScreen(float dt);

  bool Visible() const;
  void SetVisible(bool visible);
  const std::vector<Kibero::Tween::ITween*>& Tweens() const { return m_tweens; }
  Kibero::Core::ISceneStarter* SceneStarter() const { return m_sceneStarter; }
  KScreenManager* ScreenManager() const { return _screenManager.Get(); }

 private:
  Kibero::Core::ISceneStarter* m_sceneStarter = nullptr;
  std::vector<Kibero::Tween::ITween*> m_tweens;
  platform::Ref<KScreenManager> _screenManager;
  std::vector<IScreenComponent*> _components;
  platform::Subscription m_onManagerShow, m_onManagerHide;
};

}  // namespace Kibero::UI
