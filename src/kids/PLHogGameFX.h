#pragma once
// The kids level's sounds: a random cheer on every find, "zoom" on every zoom change, the
// first-time voice tips (first zoom, first hint, first level with a picture bar) and the words of
// the word bar read aloud when tapped.
#include <string>
#include <vector>

#include "effects/KRandomizer.h"
#include "hog/IGameControllerObject.h"
#include "kids/PLHogWordVoice.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"

namespace Kibero::Audio {
class KSfxManager;
}

namespace Velgra::Peeklet {
class PLSystem;
}

namespace Velgra::Peeklet::Hog {

class PLHogGameFX : public platform::Component, public Velgra::Hog::IGameControllerObject {
 public:
  // Scene data.
  std::string sfxFirstTapMagnify = "tip_magnify";
  std::string sfxFirstTapImgItem = "tip_picture_item";
  std::string sfxFirstTapHint = "tip_hint";

  PLHogGameFX();
  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float /*dt*/) override {}

 private:
  void Play(const std::string& id);

  std::vector<std::string> _foundSfxNames;
  Kibero::Generic::KRandomizer<std::string> _foundSfxs;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfxManager = nullptr;
  platform::Lasting<PLSystem> _system = nullptr;
  PLHogWordVoice _voice;
};

}  // namespace Velgra::Peeklet::Hog
