#pragma once
// A clock on a card whose levels run against a time limit, so that a grown-up sees before the start
// that the level can be lost. Hidden when the card's levels have no limit or the kids settings play
// without a clock.
#include <string>

#include "platform/gui/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet {

class PLClockBadge : public platform::Component {
 public:
  // Scene data: the badge, and the levels the card starts (hogId empty: the selected pack). A pack
  // card sets hogId with its pack.
  platform::Ref<platform::Image> img;
  std::string hogId;
  std::string gameplayMode = "word";

  // Shows or hides the badge for the card's levels now.
  void Refresh();
  bool Shows() const;

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace Velgra::Peeklet
