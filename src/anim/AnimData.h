#pragma once
// One sprite-frame animation, set in scene data.
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "util/RangeData.h"

namespace Kibero::Generic {

class AnimData {
 public:
  std::string id;
  std::vector<platform::SpritePtr> sprites;  // the frames in order
  RangeData duration;                        // time each frame is shown, drawn once per play
  RangeData delay;  // before the first frame and every further cycle, when its max is above 0
  int loop = 0;     // 0 plays once, N > 0 plays N further cycles, negative repeats forever
  bool pingPong = false;

  bool LoopForever() const { return loop < 0; }
  bool ShouldLoop() const { return loop != 0; }
};

}  // namespace Kibero::Generic
