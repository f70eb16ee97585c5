/*
 * Runs one level from set-up to leaving the scene. Initialisation looks up the engine's systems,
 * builds the rules, shows or downloads the pictures, creates the objects and then announces the
 * items. After that the frame update drives the time limit, the controller objects and the delay
 * before the end screen, while finds and hints arrive as calls and go out as events. Leaving goes
 * through one latch, and moving on may first wait for the next level's picture, tracked by flags
 * that the download events and the frame update share.
 */
#include "hog/HogGameController.h"

#include <algorithm>

#include "ads/KAdSystem.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "content/HogSystem.h"
#include "content/Settings.h"
#include "core/KCoreExt.h"
#include "core/KEngine.h"
#include "core/KTaskQueue.h"
#include "hog/HogGameObject.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "ui/KScreenManager.h"
#include "util/Texts.h"

namespace Velgra::Hog {

Kibero::Core::KEngine* HogGameController::Engine() const {
  return SceneStarter ? SceneStarter->Engine() : nullptr;
}

bool HogGameController::HasNextLevel() const { return _hogSystem && _hogSystem->HasNextLevel(); }

void HogGameController::ShowWordsInLanguage(std::vector<GameObjectModel>& items) {
  // The clean-up ran on the English names; another language shows its table's word for the name.
  const std::string& lang = Kibero::Texts::Language();
  if (lang == Kibero::Texts::kEnglish) return;
  for (GameObjectModel& item : items) item.Text = Kibero::Texts::WordOr(item.Name(), item.Text);
}

void HogGameController::InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) {
  SceneStarter = &sceneStarter;
  if (screenManager) screenManager->InitScreenManager(&sceneStarter);
  Bind(screenManager);

  // Without an engine the system pointers stay null, no level is found, and the check below sends
  // the player to the menu.
  Kibero::Core::KEngine* engine = sceneStarter.Engine();
  if (engine) {
    _sceneLoader = engine->GetSystem<Kibero::Tasks::KTaskQueue>(false);
    if (auto* audio = engine->GetSystem<Kibero::Audio::KAudioSystem>(false))
      _sfxManager = audio->GetManager<Kibero::Audio::KSfxManager>();
    _hogSystem = engine->GetSystem<::Velgra::Hog::HogSystem>(false);
    _ads = engine->GetSystem<Kibero::Ads::KAdSystem>(false);
  }

  _curLevel = _hogSystem ? _hogSystem->SelectedLevel() : nullptr;
  if (!_curLevel) platform::Log::Error("HogGameController: no level selected");
  if (!_curLevel || !BuildRules()) {
    // Nothing to play: back to the level menu instead of a level without rules.
    LeaveTo(Settings::SceneMenu);
    return;
  }
  _isPlayable = true;
  ShowBackground();

  const int maxTime = GameModeConfig->MaxTime;
  // Without a limit the timer stays empty, and the frame update then skips the time check
  // altogether.
  if (maxTime != Consts::UnlimitedTime) _timerGameplay.emplace(static_cast<float>(maxTime));

  _items = GameObjectModel::ListOf(*_curLevel);
  for (GameObjectModel& item : _items) item.Sprite = _hogSystem->hiddenObjectPool->GetSprite(item.Model);
  // The order matters: the transformer works on the untranslated words, and the language step
  // after it passes the transformed Text as the fallback for its table lookup.
  if (GameplayAdapter->BarConfig.ItemTransformer) GameplayAdapter->BarConfig.ItemTransformer(_items);
  ShowWordsInLanguage(_items);

  _hiddenObjects.reserve(_items.size());
  _remainingObjects.reserve(_items.size());
  for (const GameObjectModel& item : _items) {
    platform::GameObject* go =
        objectTemplate ? world().Instantiate(objectTemplate, rootObject->gameObject()) : nullptr;
    auto* obj = go ? go->GetComponent<HogGameObject>() : nullptr;
    if (!obj) {
      platform::Log::Error("HogGameController: the object template builds no HogGameObject");
      break;
    }
    go->SetName(item.Name());
    obj->InitHiddenObject(this, item);
    if (obj->img) {
      obj->img->SetSprite(item.Sprite);
      if (!item.Sprite) obj->img->SetAlpha(0);  // still there to be found, but invisible
    }
    // Both lists start out equal. This one stays whole as the total for HasWon, while the other
    // shrinks with each find.
    _hiddenObjects.push_back(obj);
    _remainingObjects.push_back(obj);
  }

  for (const platform::Ref<platform::GameObject>& ref : rootControllerObjs) {
    platform::GameObject* root = ref.Get();
    if (!root) continue;
    for (IGameControllerObject* c : platform::FindComponents<IGameControllerObject>(root)) {
      // An object can be reached from more than one root, for example when one root lies under
      // another; it must be initialised and updated only once.
      if (std::find(_controllerObjects.begin(), _controllerObjects.end(), c) != _controllerObjects.end())
        continue;
      c->InitControllerObj(*this);
      _controllerObjects.push_back(c);
    }
  }

  // Raised after the controller objects are initialised, so that those which start listening in
  // InitControllerObj still receive the list.
  OnInitItems.Invoke(_items);
  _hogSystem->NextLevelBgExists(false);
}

// Called only with a level selected, which implies that _hogSystem is set. A false result makes
// the caller leave for the menu.
bool HogGameController::BuildRules() {
  HogPtr hog = _hogSystem->SelectedHog();
  GameplayPtr gameplay = _hogSystem->SelectedGameplay();
  if (!hog || !gameplay) {
    platform::Log::Error("HogGameController: no scene pack or gameplay mode selected");
    return false;
  }
  GameModeConfig = Settings::MakeGameModeConfig(*hog, *gameplay);
  GameplayAdapter = Settings::MakeGameplayAdapter(gameplay->mode);
  if (!GameModeConfig || !GameplayAdapter) {
    platform::Log::Errorf("HogGameController: the gameplay mode \"{}\" has no rules", gameplay->mode);
    return false;
  }
  // The level's own copy of the rules: the tables keep their limits.
  if (_hogSystem->PlaysWithoutClock()) GameModeConfig->MaxTime = Consts::UnlimitedTime;
  return true;
}

void HogGameController::ShowBackground() {
  if (fg) fg->gameObject()->SetActive(false);
  // The foreground is wanted only when the level names one and the scene has an image for it. Each
  // flag is cleared once its picture is shown from the pool, so only the rest is downloaded.
  bool needsBg = true, needsFg = !_curLevel->fg.empty() && fg;
  if (platform::SpritePtr sprite = _hogSystem->bgPool->GetSprite(_curLevel->bg)) {
    ShowPictureSprite(bg.Get(), std::move(sprite));
    needsBg = false;
  }
  if (needsFg) {
    if (platform::SpritePtr sprite = _hogSystem->bgPool->GetSprite(_curLevel->fg)) {
      ShowPictureSprite(fg.Get(), std::move(sprite));
      needsFg = false;
    }
  }
  if (needsBg || needsFg) StartRoutine(DownloadPictures(needsBg, needsFg));
}

platform::Routine HogGameController::DownloadPictures(bool needsBg, bool needsFg) {
  // The controller may be destroyed while the routine is suspended, so self is tested after a wait
  // before members are used. The names are copied now for the same reason.
  platform::Ref<HogGameController> self(this);
  const std::string bgName = _curLevel->bg, fgName = _curLevel->fg;
  if (needsBg) {
    m_waitsForBackground = true;
    // at the time-out the alert is up and the level plays on without its picture
    Listen(_hogSystem->OnBgDownloadTimeout, [this] { m_waitsForBackground = false; });
    HogSystem::TextureCallback showBg = [self, bgName](platform::TexturePtr texture) {
      if (self) self->ShowPicture(self->bg.Get(), texture, bgName);
    };
    platform::Routine download = _hogSystem->DownloadBg(bgName, std::move(showBg));
    co_await download;
    // Reached when the download ends, with or without a picture, so the flag cannot stay set after
    // a failure.
    if (self) m_waitsForBackground = false;
  }
  if (!needsFg) co_return;
  // The downloader takes one picture at a time and drops a request while it is busy.
  while (self && _hogSystem->IsDownloading()) co_await platform::NextFrame{};
  if (!self) co_return;
  HogSystem::TextureCallback showFg = [self, fgName](platform::TexturePtr texture) {
    if (self) self->ShowPicture(self->fg.Get(), texture, fgName);
  };
  platform::Routine download = _hogSystem->DownloadBg(fgName, std::move(showFg));
  co_await download;
}

void HogGameController::ShowPicture(platform::Image* image, const platform::TexturePtr& texture,
                                    const std::string& name) {
  // A null texture leaves the image as it was.
  if (texture) ShowPictureSprite(image, platform::Sprite::FromTexture(texture, name));
}

void HogGameController::ShowPictureSprite(platform::Image* image, platform::SpritePtr sprite) {
  if (!image) return;
  image->SetSprite(std::move(sprite));
  image->SetColor(platform::Color::White());  // the panel's waiting colour gives way to the picture
  // ShowBackground switched the foreground off; it comes back only together with its picture.
  if (image == fg) image->gameObject()->SetActive(true);
}

void HogGameController::UpdateSceneController(float dt) {
  if (!_isPlayable) return;
  if (_timerGameplay) {
    // A false result means the time has run out. The timer is then dropped, so this branch runs
    // once, and no tick is raised for that frame.
    if (_timerGameplay->UpdateTimer(dt)) {
      OnTick.Invoke(static_cast<int>(_timerGameplay->GetDeltaTime()));
    } else {
      _timerGameplay.reset();
      EndGame();
    }
  }
  for (IGameControllerObject* c : _controllerObjects) c->UpdateControllerObj(dt);
  for (HogGameObject* obj : _hiddenObjects) obj->UpdateHiddenObject(dt);
  if (_delayShowEnd) _delayShowEnd->UpdateTimer(dt);
  // The download events only set this flag; the new request is made here, outside their callbacks.
  if (_askAgainForNextBg) AskAgainForNextBackground();
}

// True only for the first find of an object; null, destroyed and already found objects change
// nothing. The object leaves the remaining list before the event, so listeners and later hints no
// longer see it there. With three objects, the third find makes the counts 3 and 3, and the level
// ends.
bool HogGameController::HiddenObjectFound(HogGameObject* obj) {
  if (!obj || obj->IsDestroyed()) return false;
  if (_foundObjects.count(obj)) return false;
  _foundObjects.emplace(obj, obj);
  std::erase(_remainingObjects, obj);
  OnObjectFound.Invoke(*obj);
  GameplayConfig().AddScore(obj->GameModel.IsBonus);
  if (HasWon()) EndGame();
  return true;
}

bool HogGameController::UseHint() {
  if (HasWon()) return false;
  // The hint points at the last remaining object: with A, B and C left it is C, and once C is
  // found it is B.
  if (GameModeConfig->UseHint() && !_remainingObjects.empty()) OnUseHint.Invoke(*_remainingObjects.back());
  return GameModeConfig->HasHints();
}

void HogGameController::EndGame() {
  // The time limit and the last find both lead here; the first call wins, so one delay and one end
  // screen follow.
  if (_gameEnded) return;
  _gameEnded = true;
  _delayShowEnd = std::make_unique<Kibero::Chrono::ObservableTimer>(GameplayAdapter->DelayEndGame);
  Listen(_delayShowEnd->OnDone, [this] {
    // The event comes before the screen, so listeners have the result by the time it is shown.
    OnGameOver.Invoke(HasWon(), GameplayConfig().TotalScore.Value());
    if (screenManager) screenManager->ShowScreen(ScreenEnd);
  });
}

void HogGameController::LeaveTo(const std::string& sceneName, bool offerAd) {
  // A latch that is not reset: the first request decides the destination, and later taps cannot
  // load a second scene.
  if (_isLeaving) return;
  _isLeaving = true;
  if (offerAd) RequestInterstitial();
  Kibero::KCoreExt::LoadScene(_sceneLoader, sceneName);
}

void HogGameController::RequestInterstitial() {
  // Shown when one is loaded; nothing waits for it.
  if (_ads) _ads->Show(Kibero::Ads::AdType::Interstitial, nullptr);
}

void HogGameController::Restart() { LeaveTo(Settings::SceneGame); }

void HogGameController::BackToMenu() { LeaveTo(Settings::SceneMenu); }

void HogGameController::NextLevel() {
  if (_isLeaving) return;
  if (_sfxManager) _sfxManager->PlaySound(Consts::SfxTap);
  // A lost level is replayed with the selection unchanged. Only a win moves the selection, and
  // when there is no next level the menu follows.
  if (!HasWon()) {
    LeaveTo(Settings::SceneGame);
    return;
  }
  // The child asked for the next level of the pack: it comes at once, without an ad.
  if (_hogSystem->SetNextLevel())
    LeaveTo(Settings::SceneGame, false);
  else
    LeaveTo(Settings::SceneMenu);
}

void HogGameController::TryNextLevel() {
  // Once per leaving: a second tap while the next picture downloads must not move the selection.
  if (_isLeaving || _waitingForNextBg || !_hogSystem) return;
  // With the picture at hand the next level starts now; otherwise the download events decide when
  // to go on.
  if (_hogSystem->NextLevelBgExists(true)) {
    NextLevel();
    return;
  }
  WaitForNextBackground();
}

void HogGameController::WaitForNextBackground() {
  _waitingForNextBg = true;
  // The listeners are added once and stay. _waitingForNextBg switches them on and off, so a second
  // wait does not make them react twice.
  if (_listensForNextBg) return;
  _listensForNextBg = true;
  const auto& levels = _hogSystem->SelectedGameplay()->levels;
  const std::size_t next = static_cast<std::size_t>(_hogSystem->SelectedLevelIndex() + 1);
  // Past the end of the pack the name stays empty: with five levels and index 4 selected, next is
  // 5, which is not below 5.
  const std::string nextBg = next < levels.size() && levels[next] ? levels[next]->bg : std::string();
  // Only the next level's own picture leads on. Another picture ending the wait (this level's own,
  // still on its way, while the request for the next one was dropped) means asking again.
  Listen(_hogSystem->OnBgDownloaded, [this, nextBg](const std::string& name) {
    if (!_waitingForNextBg) return;
    if (name == nextBg)
      NextLevel();
    else
      _askAgainForNextBg = true;
  });
  Listen(_hogSystem->OnBgDownloadFailed, [this, nextBg](const std::string& name) {
    if (!_waitingForNextBg) return;
    // Its own failure: the alert is up and the end screen stays, so the player may ask again.
    if (name == nextBg)
      _waitingForNextBg = false;
    else
      _askAgainForNextBg = true;
  });
  Listen(_hogSystem->OnBgDownloadTimeout, [this] {
    if (_waitingForNextBg) BackToMenu();
  });
}

void HogGameController::AskAgainForNextBackground() {
  _askAgainForNextBg = false;
  if (!_waitingForNextBg || _isLeaving || _hogSystem->IsWaitingForBg()) return;
  // Must be cleared first, because TryNextLevel returns at once while it is set.
  _waitingForNextBg = false;
  TryNextLevel();
}

}  // namespace Velgra::Hog
