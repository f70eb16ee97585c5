/*
 * Turns a LevelChoice, whose fields may be blank, into one concrete level by narrowing from pack
 * to game to gameplay to index. SelectLevel runs the helpers in that order, each searching inside
 * what the one before it found, and stops at the first gap with a message in error. The content
 * system is asked to change its selection only in the last step, once every part has been found.
 */
#include "app/LevelChoice.h"

namespace peeklet {

namespace {

Velgra::Hog::HogPtr FindPack(const Velgra::Hog::HogSystem& content, const std::string& id) {
  for (const auto& hog : content.App().hogs)
    if (hog && (id.empty() || hog->id == id)) return hog;
  return nullptr;
}

// The game of the pack: the one named, or else the first that has the gameplay mode (any, when
// none is named).
Velgra::Hog::GamePtr FindGame(const Velgra::Hog::HogModel& hog, const std::string& mode,
                              const std::string& gameplay) {
  for (const auto& game : hog.games) {
    if (!game) continue;
    if (!mode.empty()) {
      // A named game is returned whatever gameplay was asked for; if it lacks that gameplay,
      // FindGameplay comes back null and SelectLevel reports it.
      if (game->mode == mode) return game;
    } else if (gameplay.empty() ? !game->gamePlays.empty() : game->GetGameplay(gameplay) != nullptr) {
      return game;
    }
  }
  return nullptr;
}

Velgra::Hog::GameplayPtr FindGameplay(const Velgra::Hog::GameModel& game, const std::string& mode) {
  if (!mode.empty()) return game.GetGameplay(mode);
  for (const auto& g : game.gamePlays)
    if (g) return g;
  return nullptr;
}

}  // namespace

bool SelectLevel(Velgra::Hog::HogSystem& content, const LevelChoice& choice, std::string& error) {
  const Velgra::Hog::HogPtr hog = FindPack(content, choice.pack);
  if (!hog) {
    error = choice.pack.empty() ? "the catalogue has no pack" : "no pack \"" + choice.pack + "\"";
    return false;
  }
  const Velgra::Hog::GamePtr game = FindGame(*hog, choice.game, choice.gameplay);
  if (!game) {
    error = !choice.game.empty() ? "pack \"" + hog->id + "\" has no game \"" + choice.game + "\""
                                 : "pack \"" + hog->id + "\" has no gameplay \"" + choice.gameplay + "\"";
    return false;
  }
  const Velgra::Hog::GameplayPtr gameplay = FindGameplay(*game, choice.gameplay);
  if (!gameplay) {
    error = "game \"" + game->mode + "\" has no gameplay \"" + choice.gameplay + "\"";
    return false;
  }
  // The sign is tested before the cast, which would turn -1 into a huge size. With 3 levels, 0 to
  // 2 pass and 3 fails; an empty slot fails too.
  if (choice.level < 0 || static_cast<std::size_t>(choice.level) >= gameplay->levels.size() ||
      !gameplay->levels[choice.level]) {
    error = "gameplay \"" + gameplay->mode + "\" has " + std::to_string(gameplay->levels.size()) +
            " levels, no level " + std::to_string(choice.level);
    return false;
  }
  if (!content.SelectLevel(hog->category, hog->id, game->mode, gameplay->mode, choice.level)) {
    error = "the content system refused the level (see the log)";
    return false;
  }
  return true;
}

}  // namespace peeklet
