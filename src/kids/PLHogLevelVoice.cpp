/*
 * Runs the spoken prompts from the frame update: it loads one clip, then checks whether a prompt
 * is due and whether anything blocks speech. Say starts the phrase and stores the item's index;
 * the phrase's stop callback, OnPhraseEnded, then speaks that item's word. The time since the last
 * find and the list of ids already repeated decide when and for what the next prompt comes.
 */
#include "kids/PLHogLevelVoice.h"

#include <algorithm>
#include <string_view>

#include "audio/KSfxManager.h"
#include "audio/KSound.h"
#include "core/KEngine.h"
#include "core/KTaskQueue.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/res/Resources.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGLoader.h"
#include "ui/VGSceneLoader.h"
#include "util/Texts.h"

namespace Velgra::Peeklet::Hog {

using Velgra::Hog::HogGameObject;

void PLHogLevelVoice::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  _gc = &gc;
  _sfx = gc.SfxManager();
  // Without an engine, or without one of these systems, the reference stays empty and CanSpeak
  // skips that check.
  if (Kibero::Core::KEngine* engine = gc.Engine()) {
    _sceneLoader = dynamic_cast<Velgra::VGSceneLoader*>(engine->GetSystem<Kibero::Tasks::KTaskQueue>(false));
    _loader = engine->GetSystem<Velgra::VGLoader>(false);
    _alert = engine->GetSystem<Velgra::VGAlertSystem>(false);
  }
  Listen(gc.OnObjectFound, [this](HogGameObject&) { _sinceFind = 0; });
  Listen(gc.OnGameOver, [this](bool, int) { _over = true; });
}

bool PLHogLevelVoice::IsVoicePlaying() const {
  if (!_sfx) return false;
  const std::string& lang = Kibero::Texts::Language();
  for (const auto* voice : _sfx->CurrentPlaying()) {
    std::string_view name = voice->AudioName();
    // The slash must follow the language code directly: with "de", "de/tip_hint" loses three
    // characters and becomes "tip_hint", while a name such as "demo" stays whole.
    if (name.size() > lang.size() && name.starts_with(lang) && name[lang.size()] == '/')
      name.remove_prefix(lang.size() + 1);  // "de/tip_hint"
    auto in = [name](std::string_view folder) {
      return name.size() > folder.size() && name.starts_with(folder) && name[folder.size()] == '/';
    };
    if (in(PLHogWordVoice::Folder) || in("phrases") ||
        std::find(otherVoices.begin(), otherVoices.end(), name) != otherVoices.end())
      return true;
  }
  return false;
}

bool PLHogLevelVoice::CanSpeak() const {
  if (const auto* scenes = _sceneLoader.Get(); scenes && scenes->IsChangingScene()) return false;
  if (const auto* loader = _loader.Get(); loader && loader->IsShown()) return false;
  if (const auto* alert = _alert.Get(); alert && alert->IsOpen()) return false;
  return !IsVoicePlaying();
}

// Needs _sfx to be set; both callers check it first.
bool PLHogLevelVoice::HasPhrase(const std::string& phrase) {
  const std::string& local = _sfx->LocalName(phrase);
  auto it = _hasPhrase.find(local);
  if (it == _hasPhrase.end()) {
    // a phrase the language has no clip of is left out: the word alone, not two languages in one
    const bool localPhrase = Kibero::Texts::Language() == Kibero::Texts::kEnglish || local != phrase;
    const bool has = localPhrase && platform::Resources::Resolve(_sfx->path + "/" + phrase, {".ogg", ".wav"});
    it = _hasPhrase.emplace(local, has).first;
  }
  return it->second;
}

void PLHogLevelVoice::Say(const std::string& phrase, std::size_t item) {
  const auto* gc = _gc.Get();
  // FirstRemaining returns the bar's size when nothing is left, so this bound also turns "no
  // object" into silence.
  if (!_sfx || !gc || item >= gc->Items().size()) return;
  if (!HasPhrase(phrase)) {
    _voice.Say(*_sfx, gc->Items()[item].Name());
    return;
  }
  // effects play on across a scene change: the name follows only while this level lives (OnDestroy)
  Kibero::Audio::KSound* voice = _sfx->PlaySound(phrase, nullptr, [this] { OnPhraseEnded(); });
  _phraseVoice = voice;
  // The play count marks this very playback, so that OnDestroy can tell it from a later use of the
  // same sound.
  _phrasePlays = voice ? voice->Plays() : 0;
  _afterPhrase = item;
}

void PLHogLevelVoice::OnPhraseEnded() {
  _phraseVoice = nullptr;
  const auto* gc = _gc.Get();
  // The level may have ended while the phrase played; the word is then left out.
  if (!_over && _sfx && gc && _afterPhrase < gc->Items().size())
    _voice.SayAfterPhrase(*_sfx, gc->Items()[_afterPhrase].Name());
}

// The stop callback holds this object's pointer, so it must be dropped before the object goes. If
// the count has moved on, say from 3 to 4, the sound is on another playback and its callback is
// left alone.
void PLHogLevelVoice::OnDestroy() {
  if (auto* voice = _phraseVoice.Get(); voice && voice->Plays() == _phrasePlays) voice->DropStopCallback();
}

bool PLHogLevelVoice::PreloadNext() {
  const auto* gc = _gc.Get();
  if (!_sfx || !gc || _preloaded >= 2 + gc->Items().size()) return false;
  // Slots 0 and 1 are the phrases and slot n is item n - 2, so five items end at 7. The counter
  // moves on before loading, so a phrase without a clip is passed over and not tried again.
  const std::size_t next = _preloaded++;
  if (next < 2) {
    const std::string& phrase = next == 0 ? phrasePrompt : phraseRepeat;
    if (HasPhrase(phrase)) _sfx->Preload(phrase);
  } else {
    _voice.Preload(*_sfx, gc->Items()[next - 2].Name());
  }
  return true;
}

std::size_t PLHogLevelVoice::FirstRemaining(bool skipRepeated) const {
  const auto* gc = _gc.Get();
  if (!gc) return 0;
  const auto& items = gc->Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int id = items[i].Id;
    if (skipRepeated && std::find(_repeated.begin(), _repeated.end(), id) != _repeated.end()) continue;
    const auto& left = gc->RemainingObjects();
    if (std::any_of(left.begin(), left.end(), [id](const HogGameObject* o) { return o->GameModel.Id == id; }))
      return i;
  }
  return items.size();
}

void PLHogLevelVoice::UpdateControllerObj(float dt) {
  auto* gc = _gc.Get();
  if (!gc) return;
  // Comes before the playable check, so that loading goes on while the level is not yet playable.
  PreloadNext();
  if (_over || !gc->IsPlayable()) return;
  if (!_prompted) {
    if (!CanSpeak()) return;
    _prompted = true;
    // The repeat delay counts from the first prompt, however long that had to wait. The object it
    // names is not put in _repeated, so it can still be asked for once more.
    _sinceFind = 0;
    _repeated.reserve(gc->Items().size());
    Say(phrasePrompt, FirstRemaining(false));
    return;
  }
  _sinceFind += dt;
  if (_sinceFind < repeatDelay) return;
  const std::size_t next = FirstRemaining(true);
  // The timer is not reset here, so a repeat that falls due during another voice comes on the
  // first free frame: due at 8 s with a voice until 9.5 s, it is spoken at about 9.5 s.
  if (next >= gc->Items().size() || !CanSpeak()) return;
  _repeated.push_back(gc->Items()[next].Id);
  _sinceFind = 0;
  Say(phraseRepeat, next);
}

}  // namespace Velgra::Peeklet::Hog
