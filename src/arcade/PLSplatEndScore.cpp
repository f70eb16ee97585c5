/*
 * Remembers the best score announced when a game starts and, when the game ends, writes both
 * scores and decides whether the new-best mark shows.
 */
#include "arcade/PLSplatEndScore.h"

#include <string>

#include "arcade/KArcShootGameController.h"

namespace Velgra::Peeklet {

void PLSplatEndScore::InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) {
  Listen(gc.OnInitGame, [this](const Kibero::ArcadeShooting::InitGameEv& ev) { m_startBest = ev.HighScore; });
  Listen(gc.OnEndGame, [this, &gc] {
    const int score = gc.CurrentScore.Value();
    if (txtScore) txtScore->SetText(std::to_string(score));
    if (txtBest) txtBest->SetText(std::to_string(gc.HighScore.Value()));
    // Compared with the remembered best, and strictly: equalling a best of 40 with 40 shows no
    // mark.
    if (newBestMark) newBestMark->SetActive(score > m_startBest);
  });
  if (newBestMark) newBestMark->SetActive(false);
}

}  // namespace Velgra::Peeklet
