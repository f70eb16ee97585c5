#pragma once
// What one kind of arcade object is worth and how it moves.
#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.h"

namespace Kibero::ArcadeShooting {

struct KArcShootObjectModel {
  std::int32_t score = 0;
  float moveSpeed = 0;  // UI units per second along x
  float frequency = 0;  // radians per second of app time, of the vertical wave
  float magnitude = 0;  // vertical wave step per frame at 60 frames per second
  std::string tag;      // names the splash effect; "bonus" marks bonus objects
};
PEEKLET_JSON_RECORD(KArcShootObjectModel, score, moveSpeed, frequency, magnitude, tag)

}  // namespace Kibero::ArcadeShooting
