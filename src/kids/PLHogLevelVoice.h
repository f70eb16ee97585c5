#pragma once
// The level speaks to a child who cannot read yet: once the curtain has lifted it asks for the
// first object still to find ("Find the" + its word), and after repeatDelay seconds without a find it asks
// for the first remaining object it has not asked for again yet (at most once per object). It never speaks
// over another voice (a tip, a word, the gate): a due prompt waits until the voice has ended. The
// phrases and the objects' words are loaded one a frame from the level's start, so that a prompt
// reads no file.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hog/IGameControllerObject.h"
#include "kids/PLHogWordVoice.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::Audio {
class KSfxManager;
class KSound;
}  // namespace Kibero::Audio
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
  void OnDestroy() override;

  bool HasPrompted() const { return _prompted; }
  // Whether a spoken clip is playing now.
  bool IsVoicePlaying() const;

 private:
  bool CanSpeak() const;
  // The phrase, then the word of the bar's item-th object once the phrase has ended.
  void Say(const std::string& phrase, std::size_t item);
  void OnPhraseEnded();
  // Whether the phrase is spoken in the current language (looked for once).
  bool HasPhrase(const std::string& phrase);
  // Loads the next clip a prompt may say; false once all are loaded.
  bool PreloadNext();
  // The index in the bar of the first object still to find (not yet asked for again, when
  // skipRepeated), or the bar's size.
  std::size_t FirstRemaining(bool skipRepeated) const;

  platform::Ref<Velgra::Hog::HogGameController> _gc;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  platform::Ref<Velgra::VGSceneLoader> _sceneLoader;
  platform::Ref<Velgra::VGLoader> _loader;
  platform::Ref<Velgra::VGAlertSystem> _alert;
  PLHogWordVoice _voice;
  std::vector<int> _repeated;                           // ids of the objects asked for again
  std::map<std::string, bool, std::less<>> _hasPhrase;  // by the phrase's clip in its language
  std::size_t _preloaded = 0;                           // clips loaded: the two phrases, then the bar
  // The phrase playing, while its stop calls back into this level, and the object to name after it.
  platform::Ref<Kibero::Audio::KSound> _phraseVoice;
  std::uint64_t _phrasePlays = 0;
  std::size_t _afterPhrase = 0;
  bool _prompted = false;
  bool _over = false;
  float _sinceFind = 0;
};

}  // namespace Velgra::Peeklet::Hog
