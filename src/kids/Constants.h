#pragma once
// The kids game's scene name, default catalogue ids and sound ids.
#include <array>

namespace Velgra::Peeklet {

struct Constants {
  static constexpr const char* SceneMainMenu = "Menu";
  static constexpr const char* DefaultCategoryId = "normal";
  // The category whose scene packs the dynamic scene-pack screen lists.
  static constexpr const char* DefaultHogId = "traditional";
  static constexpr const char* SfxTap = "tap";
  static constexpr const char* SfxCorrect = "correct";
  static constexpr const char* SfxDing = "ding";
  static constexpr std::array<const char*, 4> SfxFoundItems = {"item_found1", "item_found2", "item_found3",
                                                               "item_found4"};
  static constexpr const char* SfxTapToPlay = "tap_button_play";
  static constexpr const char* SfxSmartyParty = "smarty_party";
  static constexpr const char* SfxBonusGame = "bonus_game";
  static constexpr const char* SfxPlayMiniGame = "btn_play_mini";
};

}  // namespace Velgra::Peeklet
