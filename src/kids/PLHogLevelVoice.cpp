#include "kids/PLHogLevelVoice.h"

#include <algorithm>

#include "audio/KSfxManager.h"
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

using Velgra::Hog::GameObjectModel;
using Velgra::Hog::HogGameObject;

void PLHogLevelVoice::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  _gc = &gc;
  _sfx = gc.SfxManager();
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
  const std::string langFolder = Kibero::Texts::Language() + "/";
  for (const auto* voice : _sfx->CurrentPlaying()) {
    std::string name = voice->AudioName();
    if (name.compare(0, langFolder.size(), langFolder) == 0)
      name.erase(0, langFolder.size());  // "de/tip_hint"
    auto in = [&name](const std::string& folder) {
      return name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0 &&
             name[folder.size()] == '/';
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

void PLHogLevelVoice::Say(const std::string& phrase, const std::string& name) {
  if (!_sfx) return;
  // a phrase the language has no clip of is left out: the word alone, not two languages in one
  const bool localPhrase =
      Kibero::Texts::Language() == Kibero::Texts::kEnglish || _sfx->LocalName(phrase) != phrase;
  if (!localPhrase || !platform::Resources::Resolve(_sfx->path + "/" + phrase, {".ogg", ".wav"})) {
    _voice.Say(*_sfx, name);
    return;
  }
  // effects play on across a scene change: the name follows only while this level lives
  platform::Ref<PLHogLevelVoice> self(this);
  _sfx->PlaySound(phrase, nullptr, [self, name] {
    if (auto* me = self.Get(); me && !me->_over && me->_sfx) me->_voice.SayAfterPhrase(*me->_sfx, name);
  });
}

const GameObjectModel* PLHogLevelVoice::FirstRemaining(bool skipRepeated) const {
  const auto* gc = _gc.Get();
  if (!gc) return nullptr;
  for (const GameObjectModel& item : gc->Items()) {
    if (skipRepeated && _repeated.count(item.Id)) continue;
    const auto& left = gc->RemainingObjects();
    if (std::any_of(left.begin(), left.end(),
                    [&](const HogGameObject* o) { return o->GameModel.Id == item.Id; }))
      return &item;
  }
  return nullptr;
}

void PLHogLevelVoice::UpdateControllerObj(float dt) {
  auto* gc = _gc.Get();
  if (_over || !gc || !gc->IsPlayable()) return;
  if (!_prompted) {
    if (!CanSpeak()) return;
    _prompted = true;
    _sinceFind = 0;
    if (const GameObjectModel* first = FirstRemaining(false)) Say(phrasePrompt, first->Name());
    return;
  }
  _sinceFind += dt;
  if (_sinceFind < repeatDelay) return;
  const GameObjectModel* next = FirstRemaining(true);
  if (!next || !CanSpeak()) return;
  _repeated.insert(next->Id);
  _sinceFind = 0;
  Say(phraseRepeat, next->Name());
}

}  // namespace Velgra::Peeklet::Hog
