#pragma once
// The game's modal message box: title, text, round yes / no buttons and close triggers. It opens
// with a jelly pulse and fades out when closed; while either runs, taps and requests are ignored.
#include <memory>
#include <string>
#include <vector>

#include "anim/AnimUtils.h"
#include "anim/Interpolations.h"
#include "audio/KSfxManager.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/Links.h"
#include "ui/CTapHandler.h"
#include "ui/KAlertSystem.h"

namespace Velgra {

class VGAlertSystem : public Kibero::UI::KAlertSystem {
 public:
  VGAlertSystem() {
    BindUntilDone(_showLerp);
    Bind(_hideLerp);
  }
  // Scene data.
  platform::Child<platform::Text> txtTitle = nullptr;
  platform::Child<platform::Text> txtContent = nullptr;
  platform::Child<platform::Image> imgYes = nullptr;
  platform::Child<platform::Image> imgNo = nullptr;
  platform::Child<platform::RectTransform> box = nullptr;
  platform::Child<platform::CanvasGroup> canvasGroup = nullptr;
  std::vector<platform::Child<platform::GameObject>> closeTriggers;

  void Show(const ShowOptions& options) override;
  void Hide() override;
  void InitSystem() override;
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float) override {}

  bool IsTransitioning() const { return _showLerp || _hideLerp; }
  void SetActive(bool active);
  bool IsOpen() const { return gameObject()->ActiveSelf(); }

 private:
  void Close(bool yes);
  void PlayTap();
  // A scene change: the old scene's question goes, at once and silently.
  void DropSceneRequest();

  std::unique_ptr<Kibero::Anim::Vec2Sequence> _showLerp;
  std::shared_ptr<Kibero::Anim::InterpolationFloat> _hideLerp;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  static constexpr const char* _sfxTap = "tap";
  std::vector<std::unique_ptr<Kibero::UI::CTapHandler>> m_taps;
};

}  // namespace Velgra
