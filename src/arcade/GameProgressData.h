#pragma once
// The saved state of the arcade games: {"highScore":42}.
#include <cstdint>

#include "platform/json/JsonRecord.h"

namespace Kibero::ArcadeShooting {

struct GameProgressData {
  std::int32_t highScore = 0;
};
PEEKLET_JSON_RECORD(GameProgressData, highScore)

}  // namespace Kibero::ArcadeShooting
