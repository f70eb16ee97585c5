/*
 * Turns an object's name into clip ids and hands those to the sound manager that each call passes
 * in. Saying and preloading both start at ClipsOf, which keeps the ids by name, and ask HasClip
 * about the plain word. The two caches have different keys: the ids do not depend on the language,
 * while the file check does.
 */
#include "kids/PLHogWordVoice.h"

#include <cctype>

#include "audio/KSfxManager.h"
#include "platform/base/Log.h"
#include "platform/res/Resources.h"

namespace Velgra::Peeklet::Hog {

// An underscore is written only when another character follows the blanks, so runs shrink to one
// and blanks at either end vanish: " Hot  Air " gives "words/hot_air".
std::string PLHogWordVoice::ClipId(std::string_view name) {
  std::string id = std::string(Folder) + "/";
  bool blank = false;
  for (char c : name) {
    // isspace and tolower are undefined for negative values, which a plain char can hold for bytes
    // above 127.
    auto u = static_cast<unsigned char>(c);
    if (std::isspace(u)) {
      blank = id.back() != '/';
      continue;
    }
    if (blank) id += '_';
    blank = false;
    id += static_cast<char>(std::tolower(u));
  }
  return id;
}

const PLHogWordVoice::Clips& PLHogWordVoice::ClipsOf(std::string_view name) {
  auto it = _clips.find(name);
  if (it == _clips.end()) {
    Clips clips{ClipId(name), {}};
    clips.named = clips.word;
    clips.named.replace(0, std::string_view(Folder).size(), NamedFolder);
    // Adding to a std::map moves no entry, so references returned earlier stay valid.
    it = _clips.emplace(std::string(name), std::move(clips)).first;
  }
  return it->second;
}

bool PLHogWordVoice::HasClip(Kibero::Audio::KSfxManager& sfx, std::string_view name, const std::string& id,
                             bool toSay) {
  // Keyed by the local name, so after a language change the new language's file is looked for too.
  const std::string& local = sfx.LocalName(id);
  auto it = _found.find(local);
  if (it == _found.end()) {
    const bool has = platform::Resources::Resolve(sfx.path + "/" + local, {".ogg", ".wav"}).has_value();
    it = _found.emplace(local, Found{has, false}).first;
  }
  Found& found = it->second;
  if (!found.has && toSay && !found.logged) {
    found.logged = true;
    platform::Log::Warningf("no voice clip for the word \"{}\" ({})", std::string(name), id);
  }
  return found.has;
}

bool PLHogWordVoice::Say(Kibero::Audio::KSfxManager& sfx, std::string_view name) {
  const std::string& id = ClipsOf(name).word;
  if (!HasClip(sfx, name, id, true)) return false;
  sfx.PlaySound(id);
  return true;
}

bool PLHogWordVoice::SayAfterPhrase(Kibero::Audio::KSfxManager& sfx, std::string_view name) {
  const std::string& named = ClipsOf(name).named;
  if (sfx.LocalName(named) != named) {  // only the other languages have these clips
    sfx.PlaySound(named);
    return true;
  }
  return Say(sfx, name);
}

void PLHogWordVoice::Preload(Kibero::Audio::KSfxManager& sfx, std::string_view name) {
  const Clips& clips = ClipsOf(name);
  if (sfx.LocalName(clips.named) != clips.named) sfx.Preload(clips.named);
  if (HasClip(sfx, name, clips.word, false)) sfx.Preload(clips.word);
}

}  // namespace Velgra::Peeklet::Hog
