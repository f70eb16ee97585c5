#pragma once
// "select_gameplay": browse the levels of the selected pack (background and banner of the shown
// level) and start one with a gameplay card.
#include <functional>
#include <string>
#include <vector>

#include "anim/VGTweens.h"
#include "audio/KSfxManager.h"
#include "effects/KParticlePool.h"
#include "kids/PLHogMenuScreenBase.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"

namespace Velgra::Peeklet {

class PLHogMenuGameplayItem;

class PLHogMenuSelectGameplay : public PLHogMenuScreenBase {
 public:
  // Scene data.
  std::vector<platform::Ref<PLHogMenuGameplayItem>> items;
  platform::Ref<platform::RawImage> bgImg;
  platform::Ref<platform::Image> imgBanner;
  std::string bannerPath = "sprites/scene_banners";

  std::string Id() const override { return PLHogMenu::ScreenSelectGameplay; }
  void InitMenuObject() override;
  void Show(bool flag, bool force = false) override;
  void UpdateMenuObject(float dt) override;

  void Prev();
  void Next();
  void SelectItem(PLHogMenuGameplayItem& item);
  void TrySetBg(const std::string& gpMode, std::function<void()> onDone = {});
  void RefreshDoneStat();

  Kibero::Audio::KSfxManager* Sfx() const;
  Kibero::TwoDee::KParticlePool* ParticlePool() const { return _particlePool.Get(); }

 private:
  // The gameplay whose levels the browser shows, and the number of its levels (0 without one).
  int ShownLevelCount() const;
  void PlayTap();

  Velgra::VGTweens _tween;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
};

}  // namespace Velgra::Peeklet
