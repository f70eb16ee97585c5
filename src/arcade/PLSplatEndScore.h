#pragma once
// The end screen's score and best score, filled in when the game ends.
#include "arcade/IGameObject.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet {

class PLSplatEndScore : public platform::Component, public Kibero::ArcadeShooting::IGameObject {
 public:
  // Scene data.
  platform::Ref<platform::Text> txtScore;
  platform::Ref<platform::Text> txtBest;
  platform::Ref<platform::GameObject> newBestMark;  // shown when this game set the best score

  void InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) override;
  void UpdateGameObject(float) override {}

 private:
  int m_startBest = 0;  // the best score before this game
};

}  // namespace Velgra::Peeklet
