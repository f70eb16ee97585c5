#pragma once
// A fixed pack screen ("select_hog") whose buttons name their pack, with an information panel.
#include <memory>
#include <string>

#include "anim/Interpolations.h"
#include "audio/KSfxManager.h"
#include "kids/PLHogMenuScreenBase.h"
#include "platform/gui/CanvasGroup.h"

namespace Velgra::Peeklet {

class PLHogMenuSelectMode : public PLHogMenuScreenBase {
 public:
  // Scene data.
  platform::Ref<platform::CanvasGroup> bgInfo;

  std::string Id() const override { return PLHogMenu::ScreenSelectHog; }
  void InitMenuObject() override;
  void UpdateMenuObject(float dt) override;

  // Called by the screen's buttons.
  void SelectItem(const std::string& id);
  void ShowInfo(bool flag);

 private:
  platform::Ref<Kibero::Audio::KSfxManager> _sfx;
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _twShow;
};

}  // namespace Velgra::Peeklet
