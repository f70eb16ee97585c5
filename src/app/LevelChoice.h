#pragma once
// Picks a level of the catalogue by pack, game and gameplay mode and index, and selects it in the
// content system: what `--scene GameHiddenObjects --pack ...` and the automation "select" and
// "level" commands start.
#include <string>

#include "content/HogSystem.h"

namespace peeklet {

struct LevelChoice {
  std::string pack;      // empty: the first pack
  std::string game;      // empty: the pack's first game with the gameplay
  std::string gameplay;  // empty: the game's first gameplay
  int level = 0;
};

// Selects the level. On failure returns false and says why in error; nothing is selected.
bool SelectLevel(Velgra::Hog::HogSystem& content, const LevelChoice& choice, std::string& error);

}  // namespace peeklet
