#pragma once
// A screen of the level menu: fades in and out through its group alpha.
#include <memory>
#include <string>

#include "anim/Interpolations.h"
#include "kids/PLHogMenu.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet {

class PLHogMenuScreenBase : public platform::Component, public PLHogMenu::IMenuObject {
 public:
  // Scene data.
  platform::Ref<platform::CanvasGroup> canvasGroup;
  float durationFade = 0.25f;

  PLHogMenu* MainController() const override { return _mainController.Get(); }
  void SetMainController(PLHogMenu* controller) override { _mainController = controller; }
  virtual std::string Id() const = 0;
  virtual void Show(bool flag, bool force = false);
  void InitMenuObject() override {}
  void UpdateMenuObject(float dt) override;

  bool IsShowing() const { return m_isShowing; }
  // Becoming visible: a fade towards shown is running.
  bool IsFadingIn() const { return _tw && m_fadingIn; }
  Kibero::Core::ISceneStarter* SceneStarter() const;

 private:
  void SetAlpha(float a);

  platform::Ref<PLHogMenu> _mainController;
  bool m_isShowing = false;
  bool m_fadingIn = false;
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _tw;
};

}  // namespace Velgra::Peeklet
