#pragma once
// Fills the screen around the level picture (on screens of another shape than the picture) with a
// calm wash of the picture's own edge colours: each band carries on the colours of the edge it
// touches, blurred along that edge so no drawn shape shows in it, and a little darker toward the
// screen's edge. It follows the source image's sprite and colour.
#include <array>

#include "platform/base/Math.h"
#include "platform/gui/Image.h"
#include "platform/image/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet::Hog {

class PLHogBackdrop : public platform::Component {
 public:
  enum class Side { Left, Right, Top, Bottom };

  // Scene data: the picture, the band beside each of its sides (by Side), and the strip that moves
  // with the picture right below it (what a picture lifted above the bar shows under it).
  platform::Ref<platform::Image> source;
  std::array<platform::Ref<platform::Image>, 4> bands;
  platform::Ref<platform::Image> apron;

  // The fill of the band beside the picture's `side` edge, times tint: rows top first, its side
  // that touches the picture matching the edge's colours.
  static platform::Picture BandPicture(const platform::Picture& picture, Side side, platform::Color tint);

 protected:
  void LateUpdate(float dt) override;

 private:
  // The band picture of a side for the source's current sprite and colour, made when first asked.
  const platform::SpritePtr& BandSprite(Side side);

  platform::SpritePtr m_sprite;  // the source's, when the bands were made
  platform::Color m_tint;
  std::array<platform::SpritePtr, 4> m_bandSprites;
};

}  // namespace Velgra::Peeklet::Hog
