/*
 * Supplies the rules a level runs under and the addresses its content is fetched from. Two tables,
 * each built once from the rows of GameplayModes(), map a gameplay mode to a factory, and the Make
 * functions look the mode up and call it, so each call gives a new object. Addresses are put
 * together on demand from one process-wide content URL, so a change of it affects only addresses
 * built afterwards.
 */
#include "content/Settings.h"

#include <algorithm>
#include <utility>

#include "content/Consts.h"
#include "content/GameplayModes.h"
#include "content/WebRequestExt.h"
#include "util/MathExtensions.h"
#include "util/Print.h"
#include "util/StringExt.h"
#include "util/Unicode.h"

namespace Velgra::Hog {

namespace {

constexpr int kScorePerItem = 20;
constexpr int kBonusItems = 3;

// The static is created on the first call, so the value exists whichever initialiser asks for it
// first.
std::string& ContentUrlValue() {
  static std::string url = Settings::DefaultContentUrl;
  return url;
}

// The address builders add their own "/" after the result, so a slash kept here would be doubled.
std::string WithoutTrailingSlashes(std::string_view url) {
  while (!url.empty() && url.back() == '/') url.remove_suffix(1);
  return std::string(url);
}

}  // namespace

std::string Settings::CleanUpWord(std::string_view text) {
  static const std::pair<const char*, const char*> kFixes[] = {
      {"ice packs", "ice pack"},    {"hot air ballon", "hot air balloon"},    {"strawberr", "strawberry"},
      {"suitcase png", "suitcase"}, {"bowl of strawberries", "strawberries"}, {"italian dog", "dog"},
  };
  // The whole standardized text must equal a table entry, so the "strawberr" row leaves
  // "strawberry" alone. Entries on the left must be in the form Standardize returns, or they never
  // match.
  const std::string key = Kibero::StringExt::Standardize(text);
  for (const auto& [from, to] : kFixes) {
    if (key == from) return Kibero::Unicode::KeepLettersAndSpaces(to);
  }
  // The filter gets the text as it came, not the key, which serves only for the lookup.
  return Kibero::Unicode::KeepLettersAndSpaces(text);
}

void Settings::CleanUpWords(std::vector<GameObjectModel>& items, bool hasBonus) {
  if (hasBonus) {
    const int count = static_cast<int>(items.size());
    // Unique indices cannot outnumber the items: a list of two asks for min(3, 2) = 2, and an
    // empty list asks for none.
    for (int idx : Kibero::MathExtensions::GetUniqueRandomValue(0, count, std::min(kBonusItems, count))) {
      Kibero::Print::Log(fmt::format("RANDOM BONUS IDX = {}", idx));
      items[static_cast<std::size_t>(idx)].IsBonus = true;
    }
  }
  for (auto& item : items) item.Text = CleanUpWord(item.Text);
}

std::shared_ptr<HogGameplayAdapter> Settings::GameAdapterWord(bool hasBonus) {
  BarConfig bar;
  bar.Type = GameBarType::Text;
  // hasBonus is captured by value because the adapter keeps this function after the call has
  // returned.
  bar.ItemTransformer = [hasBonus](std::vector<GameObjectModel>& items) { CleanUpWords(items, hasBonus); };
  return std::make_shared<HogGameplayAdapter>(std::move(bar), kScorePerItem, 0.5f);
}

std::shared_ptr<HogGameplayAdapter> Settings::GameAdapterImage() {
  BarConfig bar;
  bar.Type = GameBarType::Image;
  return std::make_shared<HogGameplayAdapter>(std::move(bar), kScorePerItem, 0.5f);
}

std::shared_ptr<HogGameModeConfig> Settings::TraditionalOrChillConfig(std::string_view hogId) {
  if (Kibero::StringExt::CompareStandard(hogId, "traditional"))
    return std::make_shared<HogGameModeConfig>(360, 6);
  return std::make_shared<HogGameModeConfig>(Consts::UnlimitedTime, Consts::UnlimitedHints);
}

// Both tables are made from the rows of kGameplayModes (content/GameplayModes.h).
const std::map<std::string, HogGameRule::GameModeConfig, std::less<>>& Settings::GameModeConfigs() {
  // The lambda runs once, on the first call; later calls return the same map. std::less<> lets
  // find take a string_view without building a string.
  static const std::map<std::string, HogGameRule::GameModeConfig, std::less<>> table = [] {
    std::map<std::string, HogGameRule::GameModeConfig, std::less<>> t;
    for (const GameplayMode& row : GameplayModes()) {
      if (row.time == ModeTime::Bonus) {
        // The pack is ignored here: a bonus row gives 300 seconds and unlimited hints even in the
        // "traditional" pack.
        t[std::string(row.mode)] = [](const HogModel&, const GameplayModel&) {
          return std::make_shared<HogGameModeConfig>(300, Consts::UnlimitedHints);
        };
      } else {
        // The choice by pack is made when the factory is called, so one entry serves all packs.
        t[std::string(row.mode)] = [](const HogModel& hog, const GameplayModel&) {
          return TraditionalOrChillConfig(hog.id);
        };
      }
    }
    return t;
  }();
  return table;
}

const std::map<std::string, HogGameRule::GameplayAdapter, std::less<>>& Settings::GameBarConfigs() {
  static const std::map<std::string, HogGameRule::GameplayAdapter, std::less<>> table = [] {
    std::map<std::string, HogGameRule::GameplayAdapter, std::less<>> t;
    for (const GameplayMode& row : GameplayModes()) {
      if (row.bar == GameBarType::Text)
        t[std::string(row.mode)] = [bonus = row.hasBonus] { return GameAdapterWord(bonus); };
      else
        t[std::string(row.mode)] = [] { return GameAdapterImage(); };
    }
    return t;
  }();
  return table;
}

std::shared_ptr<HogGameModeConfig> Settings::MakeGameModeConfig(const HogModel& hog,
                                                                const GameplayModel& gameplay) {
  const auto& table = GameModeConfigs();
  auto it = table.find(gameplay.mode);
  return it == table.end() ? nullptr : it->second(hog, gameplay);
}

std::shared_ptr<HogGameplayAdapter> Settings::MakeGameplayAdapter(std::string_view gameplayMode) {
  const auto& table = GameBarConfigs();
  auto it = table.find(gameplayMode);
  return it == table.end() ? nullptr : it->second();
}

bool Settings::IsTimed(std::string_view hogId, std::string_view gameplayMode) {
  // A pack with nothing but its id is enough, since the factories read no other field. In a
  // non-bonus mode "traditional" gets 360 seconds, so the answer is true; other packs get
  // UnlimitedTime, so it is false.
  HogModel hog;
  hog.id = std::string(hogId);
  auto rules = MakeGameModeConfig(hog, GameplayModel(std::string(gameplayMode)));
  // An unknown mode also gives false; HasRules tells it apart from an untimed one.
  return rules && rules->MaxTime != Consts::UnlimitedTime;
}

bool Settings::HasRules(std::string_view gameplayMode) {
  return GameModeConfigs().count(gameplayMode) != 0 && GameBarConfigs().count(gameplayMode) != 0;
}

bool Settings::SetContentUrl(std::string_view url) {
  // rfind with position 0 tests only the start of the text, and case matters. Both checks come
  // before the assignment, so a refused address changes nothing.
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!web || url.find_first_of(" \t\r\n") != std::string_view::npos) return false;
  ContentUrlValue() = WithoutTrailingSlashes(url);
  return true;
}

const std::string& Settings::ContentUrl() { return ContentUrlValue(); }

// Arguments {"a", "--content-url", URL, "b"} leave {"a", "b"}. When the option is repeated, the
// last accepted value wins.
std::vector<std::string> Settings::ApplyContentArguments(std::vector<std::string>& args) {
  std::vector<std::string> errors, rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--content-url") {
      rest.push_back(args[i]);
    } else if (i + 1 >= args.size()) {
      // The option came last, so there is no value to read; this test must precede the ++i below.
      errors.push_back("--content-url needs a value");
    } else if (!SetContentUrl(args[++i])) {
      errors.push_back("bad --content-url " + args[i] + " (want an http or https address)");
    }
  }
  args = std::move(rest);
  return errors;
}

std::string Settings::S3Url() { return ContentUrl() + "/" + S3Bucket() + "/"; }

std::string Settings::FileServerUrl() { return ContentUrl() + "/" + S3Bucket() + "/"; }

std::string Settings::BackgroundUrl(std::string_view bgPoolResourcePath, std::string_view bgName) {
  std::string_view folder = bgPoolResourcePath;
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  // Trailing slashes had to go first, or the last segment would be empty: "pools/forest/" becomes
  // "pools/forest", then "forest". Without any slash the whole text is the folder.
  if (auto cut = folder.find_last_of('/'); cut != std::string_view::npos) folder.remove_prefix(cut + 1);
  std::string url = FileServerUrl();
  // With an empty folder the name goes directly under FileServerUrl, without a doubled slash.
  if (!folder.empty()) url += Kibero::WebRequestExt::EscapeSegment(folder) + "/";
  return url + Kibero::WebRequestExt::EscapePath(bgName);
}

std::string Settings::ThumbnailUrl(std::string_view name) {
  return FileServerUrl() + "thumbnails/" + Kibero::WebRequestExt::EscapePath(name) + ".jpg";
}

std::string Settings::PromoUrl() { return ContentUrl() + "/promo/"; }

}  // namespace Velgra::Hog
