#pragma once
// Static settings of the arcade games.
#include <string_view>

namespace Kibero::ArcadeShooting {

struct Settings {
  // The best-score file in the app's persistent data folder.
  static constexpr std::string_view FileGameData = "arcadesplat.json";
  // Where an arcade game goes back to.
  static constexpr std::string_view SceneMenu = "Menu";
};

}  // namespace Kibero::ArcadeShooting
