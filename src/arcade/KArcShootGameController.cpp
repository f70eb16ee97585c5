/*
 * Moves one game from countdown to play to end, driven by UpdateSceneController once
 * InitSceneController has collected the objects and started the countdown. Two optional timers
 * mark the phase, and SetIsPlaying makes the changes and raises their events. Taps come in through
 * OnTappedObject and change the scores only during unpaused play.
 */
#include "arcade/KArcShootGameController.h"

#include <algorithm>

#include "arcade/KArcShootObject.h"
#include "arcade/KArcShootSystem.h"
#include "core/KEngine.h"

namespace Kibero::ArcadeShooting {

void KArcShootGameController::InitSceneController(Core::ISceneStarter& sceneStarter) {
  m_sceneStarter = &sceneStarter;
  if (Core::KEngine* engine = sceneStarter.Engine()) _system = engine->GetSystem<KArcShootSystem>();
  for (const auto& root : rootObjects) {
    if (!root) continue;
    for (IGameObject* obj : platform::FindComponents<IGameObject>(root.Get())) {
      // Roots may be nested or repeated, and an object entered twice would be moved twice in each
      // frame.
      if (std::find(_gameObjects.begin(), _gameObjects.end(), obj) != _gameObjects.end()) continue;
      obj->InitGameObject(*this);
      _gameObjects.push_back(obj);
    }
  }
  _timerCountdown.emplace(0);
  const int best = _system ? _system->HighScore() : 0;
  HighScore.Next(best);
  OnInitGame.Invoke({best, playTimeSec});
}

void KArcShootGameController::UpdateSceneController(float dt) {
  if (IsPaused.Value()) return;
  if (IsPlaying()) {
    // The objects move through exactly the time that is played, whatever the frame rate: the
    // countdown's overshoot is added to the first frame and the last frame stops at the end.
    const double step = dt + m_carry;
    m_carry = 0;
    // With 60 seconds to play, 59.99 elapsed and a step of 0.02, the objects move 0.01 and the
    // game ends in this frame. At exactly 60 it lasts one more frame, with no movement. The clamp
    // needs a step that is not negative.
    const double moved = std::clamp(playTimeSec - *_timerPlaying, 0.0, step);
    m_playTime += moved;
    for (IGameObject* obj : _gameObjects) obj->UpdateGameObject(static_cast<float>(moved));
    *_timerPlaying += step;
    if (*_timerPlaying > playTimeSec) {
      _timerPlaying.reset();
      SetIsPlaying(false);
    } else {
      OnRemainingTime.Invoke(static_cast<float>(playTimeSec - *_timerPlaying));
    }
    return;
  }
  if (_timerCountdown) {
    *_timerCountdown += dt;
    if (*_timerCountdown > countdownSec) {
      // With a 3 second countdown at 3.01, the 0.01 is carried over; no object moves in this
      // frame.
      m_carry = *_timerCountdown - countdownSec;
      // Cleared before the start event, so its listeners no longer see a countdown.
      _timerCountdown.reset();
      SetIsPlaying(true);
    } else {
      OnPreStart.Invoke({dt, static_cast<float>(countdownSec - *_timerCountdown)});
    }
  }
}

void KArcShootGameController::SetIsPlaying(bool playing) {
  // Set before the events are raised, so listeners already see the new state.
  _isPlaying = playing;
  if (playing) {
    _timerPlaying.emplace(0);
    OnStartGame.Invoke();
    return;
  }
  // a new best is written when the game ends, not only when the player leaves the scene
  if (m_hasNewBest && _system) _system->SaveProgress();
  m_hasNewBest = false;
  OnEndGame.Invoke();
}

bool KArcShootGameController::OnTappedObject(KArcShootObject& obj) {
  if (!IsInteractable()) return false;
  const KArcShootObjectModel* model = obj.Model();
  CurrentScore.Next(CurrentScore.Value() + (model ? model->score : 0));
  // Equalling the best is not enough. With a best of 40, going from 38 to 43 raises it to 43 at
  // once, while saving waits for the end of the game.
  if (HighScore.Value() < CurrentScore.Value()) {
    HighScore.Next(CurrentScore.Value());
    if (_system) _system->SetHighScore(CurrentScore.Value());
    m_hasNewBest = true;
  }
  // Raised last, so listeners find both scores already updated.
  OnObjectTapped.Invoke({model, obj.transform().Position().xy(), CurrentScore.Value()});
  return true;
}

}  // namespace Kibero::ArcadeShooting
