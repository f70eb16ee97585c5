#pragma once
// The spoken words of the objects: one clip per catalogue name, named by the name in lower case with
// blanks as underscores, under "audio/sfx/words" (English) and "audio/sfx/<lang>/words". After a
// phrase ("Find the") a language whose phrases leave the article to the name says it from
// "<lang>/named" ("le canard"). A word without a clip is silent and logged once. A name's clips are
// named and looked for once, so saying a word again reads no file and builds no name.
#include <map>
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
  // Loads the clips the two above play for the name.
  void Preload(Kibero::Audio::KSfxManager& sfx, std::string_view name);

 private:
  struct Clips {
    std::string word;   // "words/duck"
    std::string named;  // "named/duck"
  };
  const Clips& ClipsOf(std::string_view name);
  // Whether the word's clip is there in the current language (looked for once); a missing one is
  // logged the first time it is to be said.
  bool HasClip(Kibero::Audio::KSfxManager& sfx, std::string_view name, const std::string& id, bool toSay);

  struct Found {
    bool has = false;
    bool logged = false;
  };
  std::map<std::string, Clips, std::less<>> _clips;  // by name
  std::map<std::string, Found, std::less<>> _found;  // by the clip's name in its language
};

}  // namespace Velgra::Peeklet::Hog
