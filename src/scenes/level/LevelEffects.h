#pragma once
// The level's effects: frame animations (found burst, hint ring, missed tap), the hint hand and
// the particle pool (sparkles on a find, confetti on a win).
#include <string>

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra {
class VGAnims;
}

namespace scenes::level {

// An image that plays the frames prefix0 ... prefix(count-1), each for frameSeconds, loops+1 times.
Velgra::VGAnims* FrameAnim(platform::GameObject* parent, const std::string& name, const std::string& prefix,
                           int count, float size, float frameSeconds, int loops = 0);
// The pointing hand; its pivot is the fingertip.
platform::RectTransform* HandPicture(platform::GameObject* parent);
// The particle pool of the level ("star_burst", "stars", "confettis").
platform::GameObject* Particles(platform::GameObject* canvas);

}  // namespace scenes::level
