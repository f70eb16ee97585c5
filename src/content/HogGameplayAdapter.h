#pragma once
#include "content/BarConfig.h"
#include "content/HogGameplayConfig.h"

namespace Velgra::Hog {

using BarRule = BarConfig;

class HogGameplayAdapter {
 public:
  HogGameplayAdapter(BarRule barConfig, int score, float delayEndGame = 0.5f)
      : BarConfig(std::move(barConfig)), GameplayConfig(score), DelayEndGame(delayEndGame) {}

  BarRule BarConfig;
  HogGameplayConfig GameplayConfig;
  float DelayEndGame;  // seconds between the end of play and the end screen
};

}  // namespace Velgra::Hog
