#pragma once
// The end of a level: won or not, and the final score.
#include "platform/base/Event.h"

namespace Velgra::Hog {

class HogGameController;

using GameOverEv = platform::Event<HogGameController, bool, int>;

}  // namespace Velgra::Hog
