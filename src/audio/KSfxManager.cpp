/*
 * Plays sound effects on a fixed set of voices cloned at setup. A request is turned into the clip
 * name for the current language, looked up in a cache that also remembers misses, and given to the
 * first idle voice. Voices in use are listed in _currentPlaying, which the recycling methods
 * search and the frame update walks; a voice leaves it through its OnDeactivated event.
 * InitAudioManager has to run before any sound can play, since it creates the voices.
 */
#include "audio/KSfxManager.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/res/AssetDelivery.h"
#include "platform/res/Resources.h"
#include "platform/scene/GameObject.h"
#include "util/Print.h"
#include "util/Texts.h"

namespace Kibero::Audio {

void KSfxManager::InitAudioManager() {
  if (!isLazyLoad) {
    for (auto& clip : platform::AudioClip::LoadFolder(path)) {
      auto name = clip->Name();
      _audioClips.emplace(name, std::move(clip));
    }
  }
  // A negative channel count reserves nothing. _currentPlaying holds a voice at most once, so this
  // capacity is enough and playing a sound does not grow the lists.
  _sources.reserve(static_cast<std::size_t>(std::max(sfxChannel, 0)));
  _currentPlaying.reserve(_sources.capacity());
  _updating.reserve(_sources.capacity());
  for (PlayedSound& played : m_played) played.name.reserve(48);  // a name heard later is copied in place
  for (int i = 0; i < sfxChannel; ++i) {
    platform::GameObject* go = world().Instantiate(templateSound, gameObject());
    KSound* voice = go ? go->GetComponent<KSound>() : nullptr;
    // A clone without a KSound is skipped, so there can be fewer voices than sfxChannel.
    if (!voice) continue;
    voice->InitSound();
    Listen(voice->OnDeactivated, [this, voice] { std::erase(_currentPlaying, voice); });
    _sources.push_back(voice);
  }
  // Comes after the loop so that the volume reaches every new voice.
  SetVolume(1);
}

void KSfxManager::SetVolume(float volume) {
  _volume = volume;
  for (KSound* s : _sources) s->SetVolume(volume);
}

std::shared_ptr<platform::AudioClip> KSfxManager::FindClip(const std::string& name) {
  auto it = _audioClips.find(name);
  if (it != _audioClips.end()) return it->second;
  // a missing clip is remembered as missing, so it is looked up once
  auto clip = name.empty() ? nullptr : platform::AudioClip::Load(path + "/" + name);
  _audioClips.emplace(name, clip);
  return clip;
}

// Gives "de/good_job" for "good_job" in German if that clip exists, otherwise the plain name. The
// result refers to the argument or to an entry of m_localNames, which is cleared when the language
// changes, so use it at once and don't store it.
const std::string& KSfxManager::LocalName(const std::string& audioClipName) {
  const std::string& lang = Kibero::Texts::Language();
  if (lang == Kibero::Texts::kEnglish || audioClipName.empty()) return audioClipName;
  if (m_localNamesLang != lang) {
    m_localNames.clear();
    m_localNamesLang = lang;
  }
  auto named = m_localNames.find(audioClipName);
  if (named == m_localNames.end())
    named = m_localNames.emplace(audioClipName, lang + "/" + audioClipName).first;
  const std::string& local = named->second;
  auto it = _audioClips.find(local);
  if (it == _audioClips.end()) {
    // a clip the language lacks is remembered as missing, so it is looked up once; not while the
    // language's voices may still be on their way (the browser fetches them when it is chosen)
    if (!platform::Resources::Resolve(path + "/" + local, {".ogg", ".wav"})) {
      if (platform::AssetsArrived()) _audioClips.emplace(local, nullptr);
      return audioClipName;
    }
    return local;
  }
  // A null entry marks a clip known to be missing, so the plain name is used.
  return it->second ? local : audioClipName;
}

void KSfxManager::Preload(const std::string& audioClipName) { FindClip(LocalName(audioClipName)); }

// Returns null when the clip is missing or every voice is busy; it never cuts off a running sound.
// Callers that want a voice freed go through ReleaseCurrentPlaying or StopCurrentPlaying first.
KSound* KSfxManager::PlaySound(const std::string& audioClipName, const KSound::PlayOptions* options,
                               std::function<void()> onStopCallback) {
  const std::string& name = LocalName(audioClipName);
  auto clip = FindClip(name);
  if (!clip) {
    if (!audioClipName.empty()) Kibero::Print::LogColor("yellow", "sfx: " + audioClipName + " not found");
    return nullptr;
  }
  auto free = std::find_if(_sources.begin(), _sources.end(), [](KSound* s) { return !s->IsPlaying(); });
  if (free == _sources.end()) return nullptr;
  KSound* voice = *free;
  voice->PlaySound(std::move(clip), options, std::move(onStopCallback));
  // A ring that overwrites its oldest entry: if it kept 4, the sixth sound (count 5) would land in
  // slot 1.
  PlayedSound& played = m_played[m_playedCount++ % PlayedKept];
  played.name = name;  // the clip heard: "de/good_job" in German
  played.time = m_time;
  if (std::find(_currentPlaying.begin(), _currentPlaying.end(), voice) == _currentPlaying.end())
    _currentPlaying.push_back(voice);
  return voice;
}

std::vector<KSfxManager::PlayedSound> KSfxManager::Played() const {
  std::vector<PlayedSound> out;
  // Oldest first: with 4 kept and 6 played, first is 2 and the slots are read as 2, 3, 0, 1.
  const std::size_t first = m_playedCount > PlayedKept ? m_playedCount - PlayedKept : 0;
  for (std::size_t i = first; i < m_playedCount; ++i) out.push_back(m_played[i % PlayedKept]);
  return out;
}

void KSfxManager::PlaySound(const std::string& audioClipName, bool shouldRecycle,
                            std::function<void()> onStopCallback) {
  if (shouldRecycle) ReleaseCurrentPlaying(audioClipName);
  PlaySound(audioClipName, nullptr, std::move(onStopCallback));
}

void KSfxManager::PlayRecycleSound(const std::string& audioClipName) {
  ReleaseCurrentPlaying(audioClipName);
  PlaySound(audioClipName);
}

void KSfxManager::PlayAfterStop(const std::string& audioClipName) {
  StopCurrentPlaying(audioClipName);
  PlaySound(audioClipName);
}

// Stops a sound only when no voice is idle, unlike PlayAfterStop, which stops one even if others
// are free.
void KSfxManager::ReleaseCurrentPlaying(const std::string& audioClipName) {
  bool anyFree = std::any_of(_sources.begin(), _sources.end(), [](KSound* s) { return !s->IsPlaying(); });
  if (!anyFree) StopCurrentPlaying(audioClipName);
}

// Prefers a voice already playing this name; failing that, the front of the list, which is the one
// that has been listed longest.
void KSfxManager::StopCurrentPlaying(const std::string& audioClipName) {
  if (_currentPlaying.empty()) return;
  KSound* voice = GetPlayingSound(audioClipName);
  (voice ? voice : _currentPlaying.front())->ResetSound();
}

void KSfxManager::StopAllAudio() {
  for (KSound* s : _sources) s->ResetSound();
}

void KSfxManager::StopAudioByName(const std::string& audioClipName) {
  for (KSound* s : _sources)
    if (s->IsPlaying() && s->AudioName() == audioClipName) s->ResetSound();
}

bool KSfxManager::IsSoundPlaying(const std::string& audioClipName) const {
  return GetPlayingSound(audioClipName) != nullptr;
}

KSound* KSfxManager::GetPlayingSound(const std::string& audioClipName) const {
  for (KSound* s : _currentPlaying)
    if (s->AudioName() == audioClipName) return s;
  return nullptr;
}

void KSfxManager::UpdateAudio(float dt) {
  m_time += dt;
  // Walks a copy because a voice that deactivates during its update is erased from _currentPlaying
  // by the listener, which would invalidate a loop over that list. IsPlaying is checked again
  // since an earlier voice's update may have stopped a later one.
  _updating.assign(_currentPlaying.begin(), _currentPlaying.end());
  for (KSound* s : _updating)
    if (s->IsPlaying()) s->UpdateSound(dt);
}

}  // namespace Kibero::Audio
