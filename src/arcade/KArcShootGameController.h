#pragma once
// Runs one arcade game in its scene: a countdown, then a fixed playing time in which the game
// objects move and taps score. Keeps the score and the best score and tells its components what
// happens through its callbacks.
#include <optional>
#include <vector>

#include "arcade/ArcadeEvents.h"
#include "arcade/IGameObject.h"
#include "core/ISceneController.h"
#include "core/ISceneStarter.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "util/KObservable.h"

namespace Kibero::ArcadeShooting {

class KArcShootObject;
class KArcShootSystem;

class KArcShootGameController : public platform::Component, public Core::ISceneController {
 public:
  platform::Event<KArcShootGameController, const TappedObjectEv&> OnObjectTapped;
  platform::Event<KArcShootGameController, const InitGameEv&> OnInitGame;
  platform::Event<KArcShootGameController> OnStartGame;
  platform::Event<KArcShootGameController> OnEndGame;
  platform::Event<KArcShootGameController, float> OnRemainingTime;  // seconds left
  platform::Event<KArcShootGameController, const CountingDownEv&> OnPreStart;

  Generic::KObservable<int> CurrentScore{0};
  Generic::KObservable<int> HighScore{0};
  Generic::KObservable<bool> IsPaused{false};

  // Scene data.
  std::vector<platform::Ref<platform::GameObject>> rootObjects;  // searched for IGameObject
  float countdownSec = 0;
  float playTimeSec = 60;

  void InitSceneController(Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float dt) override;

  // Whether the tap counted: only while playing and not paused.
  bool OnTappedObject(KArcShootObject& obj);
  void TogglePause() { IsPaused.Next(!IsPaused.Value()); }

  bool IsPlaying() const { return _isPlaying; }
  // True starts the playing time and raises OnStartGame; false raises OnEndGame.
  void SetIsPlaying(bool playing);
  bool IsInteractable() const { return IsPlaying() && !IsPaused.Value(); }
  bool IsCountingDown() const { return _timerCountdown.has_value(); }
  bool HasEnded() const { return !IsPlaying() && !IsCountingDown(); }

  // Seconds of playing time the game objects have been moved through: the clock of their
  // motion. It stands still while paused, and the game plays exactly playTimeSec of it.
  double PlayTime() const { return m_playTime; }

  Core::ISceneStarter* SceneStarter() const { return m_sceneStarter; }
  KArcShootSystem* System() const { return _system.Get(); }
  const std::vector<IGameObject*>& GameObjects() const { return _gameObjects; }

 private:
  Core::ISceneStarter* m_sceneStarter = nullptr;
  platform::Ref<KArcShootSystem> _system;
  bool _isPlaying = false;
  bool m_hasNewBest = false;  // this game beat the stored best score
  double m_playTime = 0;
  double m_carry = 0;  // countdown time past its end, played in the first playing frame
  std::vector<IGameObject*> _gameObjects;
  // Elapsed seconds of the countdown and of the playing time while they run. Counted in double:
  // float sums drift by milliseconds over a minute, differently at each frame rate.
  std::optional<double> _timerCountdown;
  std::optional<double> _timerPlaying;
};

}  // namespace Kibero::ArcadeShooting
