#pragma once
// The scene controller of a level: builds the level from the content system's selection, counts
// finds, keeps score, grants hints, runs the time limit, ends the level and leaves the scene.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/GameObjectModel.h"
#include "content/HogGameModeConfig.h"
#include "content/HogGameplayAdapter.h"
#include "content/LevelModel.h"
#include "core/ISceneController.h"
#include "core/ISceneStarter.h"
#include "core/ObservableTimer.h"
#include "core/Timer.h"
#include "hog/GameOverEv.h"
#include "hog/IGameControllerObject.h"
#include "platform/base/Event.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "util/KObservable.h"

namespace Kibero::Audio {
class KSfxManager;
}
namespace Kibero::Ads {
class KAdSystem;
}
namespace Kibero::Tasks {
class KTaskQueue;
}
namespace Kibero::UI {
class KScreenManager;
}
namespace Kibero::Core {
class KEngine;
}

namespace Velgra::Hog {

class HogSystem;
class HogGameObject;

class HogGameController : public platform::Component, public Kibero::Core::ISceneController {
 public:
  static constexpr const char* ScreenEnd = "end";

  std::shared_ptr<HogGameplayAdapter> GameplayAdapter;
  std::shared_ptr<HogGameModeConfig> GameModeConfig;
  Kibero::Core::ISceneStarter* SceneStarter = nullptr;

  platform::Event<HogGameController, int> OnTick;
  platform::Event<HogGameController, HogGameObject&> OnUseHint;
  platform::Event<HogGameController, HogGameObject&> OnObjectFound;
  // Raised by the bar's entries through TapHudObject.
  platform::Event<HogGameController, const GameObjectModel&> OnTapHudObject;
  // A word of the word bar was tapped (it is read aloud); raised through TapBarWord.
  platform::Event<HogGameController, const GameObjectModel&> OnTapBarWord;
  platform::Event<HogGameController, const std::vector<GameObjectModel>&> OnInitItems;
  Kibero::Generic::KObservable<bool> IsZoomed{false};
  GameOverEv OnGameOver;

  // Scene data.
  platform::Ref<platform::Camera> renderCamera;
  platform::Ref<platform::Image> bg;
  // Drawn above the objects when the level names a foreground; kept inactive until it is shown.
  platform::Ref<platform::Image> fg;
  std::vector<platform::Ref<platform::GameObject>> rootControllerObjs;
  platform::Ref<platform::RectTransform> rootObject;
  platform::Template objectTemplate;  // builds an object carrying a HogGameObject
  platform::Ref<Kibero::UI::KScreenManager> screenManager;

  void InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float dt) override;

  bool HiddenObjectFound(HogGameObject* obj);
  bool UseHint();
  void EndGame();
  void TryNextLevel();
  void NextLevel();
  void Restart();
  void BackToMenu();
  void TapHudObject(const GameObjectModel& model) { OnTapHudObject.Invoke(model); }
  void TapBarWord(const GameObjectModel& model) { OnTapBarWord.Invoke(model); }

  HogGameplayConfig& GameplayConfig() const { return GameplayAdapter->GameplayConfig; }
  const BarConfig& GameBarConfig() const { return GameplayAdapter->BarConfig; }
  platform::Camera* RenderCamera() const { return renderCamera.Get(); }
  Kibero::Core::KEngine* Engine() const;
  bool HasNextLevel() const;
  bool HasWon() const { return _foundObjects.size() == _hiddenObjects.size(); }

  // False when the selection could not start a level (no selection, or a mode without rules); the
  // level then returns to the menu.
  bool IsPlayable() const { return _isPlayable; }
  // The level's background is still on its way (its download has neither shown it nor ended).
  bool WaitsForBackground() const { return m_waitsForBackground; }
  bool GameEnded() const { return _gameEnded; }
  const std::vector<HogGameObject*>& HiddenObjects() const { return _hiddenObjects; }
  const std::vector<HogGameObject*>& RemainingObjects() const { return _remainingObjects; }
  const std::vector<GameObjectModel>& Items() const { return _items; }
  const LevelModel* CurLevel() const { return _curLevel.get(); }
  // The running time limit; none without a limit and once it has run out.
  const std::optional<Kibero::Chrono::Timer>& GameplayTimer() const { return _timerGameplay; }
  Kibero::Audio::KSfxManager* SfxManager() const { return _sfxManager; }
  // The content system (found at initialisation); null before it and in a bare scene.
  ::Velgra::Hog::HogSystem* HogSystem() const { return _hogSystem; }

 private:
  bool BuildRules();
  static void ShowWordsInLanguage(std::vector<GameObjectModel>& items);
  void ShowBackground();
  platform::Routine DownloadPictures(bool needsBg, bool needsFg);
  void ShowPicture(platform::Image* image, const platform::TexturePtr& texture, const std::string& name);
  void ShowPictureSprite(platform::Image* image, platform::SpritePtr sprite);
  // offerAd: an interstitial may come before the scene (not on the way to the next level).
  void LeaveTo(const std::string& sceneName, bool offerAd = true);
  void WaitForNextBackground();
  void AskAgainForNextBackground();
  void RequestInterstitial();

  platform::Lasting<::Velgra::Hog::HogSystem> _hogSystem = nullptr;
  platform::Lasting<Kibero::Tasks::KTaskQueue> _sceneLoader = nullptr;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfxManager = nullptr;
  LevelPtr _curLevel;
  std::vector<IGameControllerObject*> _controllerObjects;
  bool _gameEnded = false;
  std::optional<Kibero::Chrono::Timer> _timerGameplay;
  std::vector<platform::Child<HogGameObject>> _hiddenObjects;
  std::vector<platform::Child<HogGameObject>> _remainingObjects;
  std::map<const HogGameObject*, HogGameObject*> _foundObjects;
  std::unique_ptr<Kibero::Chrono::ObservableTimer> _delayShowEnd;
  platform::Lasting<Kibero::Ads::KAdSystem> _ads = nullptr;

  std::vector<GameObjectModel> _items;
  bool _isPlayable = false;
  bool m_waitsForBackground = false;
  bool _isLeaving = false;
  bool _waitingForNextBg = false;
  bool _listensForNextBg = false;
  bool _askAgainForNextBg = false;
};

}  // namespace Velgra::Hog
