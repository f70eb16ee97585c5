#pragma once
// Static settings of the hidden-object game: scenes, the rule tables by gameplay mode, and where
// the content server is.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/HogGameRule.h"

namespace Velgra::Hog {

class Settings {
 public:
  static constexpr const char* SceneMenu = "MenuHiddenObjects";
  static constexpr const char* SceneGame = "GameHiddenObjects";
  static constexpr const char* PathPatches = "data/patches/patches";
  static constexpr const char* DefaultContentUrl = "http://127.0.0.1:8787";

  // Word bar with the word clean-up (and three bonus objects when hasBonus); 20 points an object.
  static std::shared_ptr<HogGameplayAdapter> GameAdapterWord(bool hasBonus);
  // Picture bar; 20 points an object.
  static std::shared_ptr<HogGameplayAdapter> GameAdapterImage();
  // 360 s and 6 hints for the pack "traditional" (trimmed, any case), else no limits.
  static std::shared_ptr<HogGameModeConfig> TraditionalOrChillConfig(std::string_view hogId);

  // Keys are exact gameplay-mode texts; one entry per row of kGameplayModes.
  static const std::map<std::string, HogGameRule::GameModeConfig, std::less<>>& GameModeConfigs();
  static const std::map<std::string, HogGameRule::GameplayAdapter, std::less<>>& GameBarConfigs();

  // Fresh rule objects for a level; null when the gameplay mode is not in the tables, and the level
  // must then not start.
  static std::shared_ptr<HogGameModeConfig> MakeGameModeConfig(const HogModel& hog,
                                                               const GameplayModel& gameplay);
  static std::shared_ptr<HogGameplayAdapter> MakeGameplayAdapter(std::string_view gameplayMode);
  static bool HasRules(std::string_view gameplayMode);
  // Whether a level of the pack in the gameplay mode has a time limit by the tables.
  static bool IsTimed(std::string_view hogId, std::string_view gameplayMode);

  // The word clean-up run on a word level's objects: bonus marking, the fix-up table, then every
  // character that is neither a letter nor white space removed.
  static void CleanUpWords(std::vector<GameObjectModel>& items, bool hasBonus);
  // One text through the fix-up table and the character filter.
  static std::string CleanUpWord(std::string_view text);

  // Content server: "<content-url>/<S3Bucket>/". Set from --content-url; only http and https
  // addresses are taken (false otherwise, the old value stays).
  static bool SetContentUrl(std::string_view url);
  static const std::string& ContentUrl();
  // Takes "--content-url URL" out of args (the arguments the app did not recognise) and applies
  // it; returns the error messages for a missing or unusable value.
  static std::vector<std::string> ApplyContentArguments(std::vector<std::string>& args);
  static std::string S3Bucket() { return "peeklet"; }
  static std::string S3Url();
  static std::string FileServerUrl();
  static std::string PatchUrl() { return S3Url() + "patches/patches.json"; }
  // Download address of a level background: FileServerUrl, the last segment of the background
  // pool's resource path, then the name; both percent-encoded.
  static std::string BackgroundUrl(std::string_view bgPoolResourcePath, std::string_view bgName);
  // FileServerUrl + "thumbnails/" + name + ".jpg", the name percent-encoded.
  static std::string ThumbnailUrl(std::string_view name);
  // Base of the promo store: "<content-url>/promo/".
  static std::string PromoUrl();
};

}  // namespace Velgra::Hog
