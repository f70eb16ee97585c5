#pragma once
// The gameplay modes, one row each: the one table the rules (Settings::GameModeConfigs and
// GameBarConfigs), the level menu's gameplay cards and the art generator (tools/art/generate.js
// reads the rows below) take the modes from. Adding a mode is adding a row; see "Add a gameplay
// mode" in docs/DEVELOPING.md.
#include <span>
#include <string_view>

#include "content/GameBarType.h"

namespace Velgra::Hog {

// Time limit and hints: by the scene pack (TraditionalOrChillConfig), or the bonus game's 300 s
// with unlimited hints.
enum class ModeTime { ByPack, Bonus };

struct GameplayMode {
  std::string_view mode;  // the exact gameplay-mode text of the catalogue
  ModeTime time;
  GameBarType bar;  // words (with the word clean-up) or pictures
  bool hasBonus;    // three bonus objects at random (word bar only)
  int card;         // place of its card on the level menu, from 1; 0: no card
};

// clang-format off
inline constexpr GameplayMode kGameplayModes[] = {
    {"word",      ModeTime::ByPack, GameBarType::Text,  false, 2},
    {"picture",   ModeTime::ByPack, GameBarType::Image, false, 1},
    {"collector", ModeTime::ByPack, GameBarType::Image, false, 3},
    {"challenge", ModeTime::ByPack, GameBarType::Text,  true,  4},
    {"bonus",     ModeTime::Bonus,  GameBarType::Text,  true,  0},
};
// clang-format on

inline std::span<const GameplayMode> GameplayModes() { return kGameplayModes; }

}  // namespace Velgra::Hog
