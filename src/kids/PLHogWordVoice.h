#pragma once
// The spoken words of the object names: one clip per word under "audio/sfx/words", named by the
// word in lower case with blanks as underscores. A word without a clip is silent and logged once.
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

  // "Hot Air Balloon" -> "words/hot_air_balloon".
  static std::string ClipId(std::string_view word);
  // Says the word; false when it has no clip.
  bool Say(Kibero::Audio::KSfxManager& sfx, std::string_view word);

 private:
  std::set<std::string, std::less<>> _missing;
};

}  // namespace Velgra::Peeklet::Hog
