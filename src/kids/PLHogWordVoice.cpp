#include "kids/PLHogWordVoice.h"

#include <cctype>

#include "audio/KSfxManager.h"
#include "platform/base/Log.h"
#include "platform/res/Resources.h"

namespace Velgra::Peeklet::Hog {

std::string PLHogWordVoice::ClipId(std::string_view name) {
  std::string id = std::string(Folder) + "/";
  bool blank = false;
  for (char c : name) {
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

bool PLHogWordVoice::Say(Kibero::Audio::KSfxManager& sfx, std::string_view name) {
  std::string id = ClipId(name);
  if (_missing.count(id)) return false;
  if (!platform::Resources::Resolve(sfx.path + "/" + sfx.LocalName(id), {".ogg", ".wav"})) {
    platform::Log::Warningf("no voice clip for the word \"{}\" ({})", std::string(name), id);
    _missing.insert(id);
    return false;
  }
  sfx.PlaySound(id);
  return true;
}

bool PLHogWordVoice::SayAfterPhrase(Kibero::Audio::KSfxManager& sfx, std::string_view name) {
  std::string named = ClipId(name);
  named.replace(0, std::string_view(Folder).size(), NamedFolder);
  const std::string local = sfx.LocalName(named);
  if (local != named) {  // only the other languages have these clips
    sfx.PlaySound(named);
    return true;
  }
  return Say(sfx, name);
}

}  // namespace Velgra::Peeklet::Hog
