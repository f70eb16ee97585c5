/*
 * Turns a tap on the button into a yes/no question and a yes into a scene load, using the dialog
 * and task queue that InitControllerObj looks up first; where one is missing, the step that needs
 * it does nothing.
 */
#include "hog/VGHogGameBtnBack.h"

#include "core/KCoreExt.h"
#include "core/KEngine.h"
#include "core/KTaskQueue.h"
#include "hog/HogGameController.h"
#include "platform/gui/RectTransform.h"
#include "ui/VGAlertSystem.h"
#include "util/Texts.h"

namespace Velgra::Hog {

void VGHogGameBtnBack::InitControllerObj(HogGameController& gc) {
  InitTappable(gc.RenderCamera());
  if (Kibero::Core::KEngine* engine = gc.Engine()) {
    _alert = engine->GetSystem<VGAlertSystem>(false);
    _taskLoader = engine->GetSystem<Kibero::Tasks::KTaskQueue>(false);
  }
  auto scale = [this](float s) {
    if (Rt()) Rt()->SetLocalScale({s, s, 1});
  };
  Listen(OnStartTap, [scale](const platform::PointerEventData&) { scale(0.95f); });
  Listen(OnEndTap, [scale](const platform::PointerEventData&) { scale(1.0f); });
  Listen(OnEndInside, [this](const platform::PointerEventData&) { AskToQuit(); });
}

void VGHogGameBtnBack::AskToQuit() {
  if (!_alert) return;
  Kibero::UI::KAlertSystem::ShowOptions options;
  options.Title = Kibero::Texts::Get("quit.title");
  options.Content = Kibero::Texts::Get("quit.ask");
  // The answer comes after this method has returned, so the callback holds a Ref and checks it: a
  // yes given once the button is gone does nothing, where a bare this would dangle.
  options.YesOption =
      Kibero::UI::KAlertSystem::ActionOptions{"Yes", [self = platform::Ref<VGHogGameBtnBack>(this)] {
                                                if (self) self->ToMenu();
                                              }};
  options.NoOption = Kibero::UI::KAlertSystem::ActionOptions{"No", nullptr};
  _alert->Show(options);
}

void VGHogGameBtnBack::ToMenu() {
  if (!_taskLoader) return;
  Kibero::KCoreExt::LoadScene(_taskLoader, sceneMenuName);
}

}  // namespace Velgra::Hog
