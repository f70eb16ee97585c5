#pragma once
// Effect names shared by the screens.
#include <array>
#include <string_view>

namespace Velgra {

struct VGSettings {
  static constexpr std::string_view SfxTap = "tap";
  static constexpr std::array<std::string_view, 5> SfxGoodJobs{"good_job", "awesome", "fantastic",
                                                               "super_job", "congratulations"};
};

}  // namespace Velgra
