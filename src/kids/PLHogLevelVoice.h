#pragma once
// The level speaks to a child who cannot read yet: once the curtain has lifted it asks for the
// first object still to find ("Find the" + its word), and after repeatDelay seconds without a find it asks
// for the first remaining object it has not asked for again yet (at most once per object). It never speaks
// over another voice (a tip, a word, the gate): a due prompt waits until the voice has ended.
#include <set>
#include <string>
#include <vector>

#include "hog/IGameControllerObject.h"
#include "kids/PLHogWordVoice.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::Audio {
class KSfxManager;
}
namespace Velgra {
class VGSceneLoader;
class VGLoader;
class VGAlertSystem;
}  // namespace Velgra
namespace Velgra::Hog {
struct GameObjectModel;
}

namespace Velgra::Peeklet::Hog {

class PLHogLevelVoice : public platform::Component, public Velgra::Hog::IGameControllerObject {
 public:
  // Scene data.
  std::string phrasePrompt = "phrases/find_the";
  std::string phraseRepeat = "phrases/where_is_the";
  float repeatDelay = 8.0f;
  // Spoken clips besides the words and phrases (their folders): a prompt waits while one plays.
  std::vector<std::string> otherVoices = {"tip_magnify", "tip_picture_item", "tip_hint",
                                          "uh_oh",       "uh_oh_tapxorhome", "grownups_only"};

  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float dt) override;

  bool HasPrompted() const { return _prompted; }
  // Whether a spoken clip is playing now.
  bool IsVoicePlaying() const;

 private:
  bool CanSpeak() const;
  // The phrase, then the word of the object named `name` once the phrase has ended.
  void Say(const std::string& phrase, const std::string& name);
  // The first object of the bar still to find (not yet asked for again, when skipRepeated).
  const Velgra::Hog::GameObjectModel* FirstRemaining(bool skipRepeated) const;

  platform::Ref<Velgra::Hog::HogGameController> _gc;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  platform::Ref<Velgra::VGSceneLoader> _sceneLoader;
  platform::Ref<Velgra::VGLoader> _loader;
  platform::Ref<Velgra::VGAlertSystem> _alert;
  PLHogWordVoice _voice;
  std::set<int> _repeated;  // ids of the objects asked for again
  bool _prompted = false;
  bool _over = false;
  float _sinceFind = 0;
};

}  // namespace Velgra::Peeklet::Hog
