#pragma once
// The spoken words of the objects: one clip per catalogue name, named by the name in lower case with
// blanks as underscores, under "audio/sfx/words" (English) and "audio/sfx/<lang>/words". After a
// phrase ("Find the") a language whose phrases leave the article to the name says it from
// "<lang>/named" ("le canard"). A word without a clip is silent and logged once.
#include <set>
#include <string>
#include <string_view>

namespace Kibero::Audio {
class KSfxManager;
}

namespace Velgra::Peeklet::Hog {

class PLHogWordVoice {
 public:
  static constexpr const char* Folder = "words";
  static constexpr const char* NamedFolder = "named";

  // "Hot Air Balloon" -> "words/hot_air_balloon".
  static std::string ClipId(std::string_view name);
  // Says the object's word in the current language; false when it has no clip.
  bool Say(Kibero::Audio::KSfxManager& sfx, std::string_view name);
  // Says it as it follows a phrase: with its article where the language has such clips.
  bool SayAfterPhrase(Kibero::Audio::KSfxManager& sfx, std::string_view name);

 private:
  std::set<std::string, std::less<>> _missing;
};

}  // namespace Velgra::Peeklet::Hog
