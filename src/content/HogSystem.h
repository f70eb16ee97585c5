#pragma once
// The content system: builds the catalogue from the built-in file and the downloaded patch, owns
// the progress tree, holds the player's selection, finds or downloads level backgrounds and pack
// thumbnails, and raises the content events. Scene handlers are dropped on every scene change.
// Abstract: the game uses its own variant.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/KSfxManager.h"
#include "content/AppModel.h"
#include "content/HogHiddenObjectPool.h"
#include "content/HogObjectPool.h"
#include "content/IHogSelection.h"
#include "content/ImageDownloader.h"
#include "content/JsonDownloader.h"
#include "content/ProgressModel.h"
#include "content/VGHogModelMapping.h"
#include "core/ISystem.h"
#include "core/JsonDataSerializer.h"
#include "core/KEngine.h"
#include "core/Timer.h"
#include "platform/base/Event.h"
#include "platform/json/RecordParse.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "util/KObservable.h"

namespace Velgra::Hog {

class HogSystem : public platform::Component, public Kibero::Core::ISystem, public IHogSelection {
 public:
  using TextureCallback = std::function<void(platform::TexturePtr)>;

  // How long a background download (and the patch request) may take, in frame time.
  static constexpr float DownloadTimeoutSeconds = 10.0f;

  ~HogSystem() override;

  // Scene data.
  std::shared_ptr<HogObjectPool> bgPool = std::make_shared<HogObjectPool>();
  std::shared_ptr<HogObjectPool> thumbnailPool = std::make_shared<HogObjectPool>();
  std::shared_ptr<HogHiddenObjectPool> hiddenObjectPool = std::make_shared<HogHiddenObjectPool>();
  std::shared_ptr<VGHogModelMapping> modelMapping = std::make_shared<VGHogModelMapping>();
  bool isOfflineMode = false;

  // False until start-up (with the patch download) has ended, however it ended.
  Kibero::Generic::KObservable<bool> HasInit{false};
  platform::Event<HogSystem, const HogModel&> OnHogDownloaded;
  platform::Event<HogSystem, const std::string&> OnBgDownloaded;
  platform::Event<HogSystem, const std::string&> OnBgDownloadFailed;
  platform::Event<HogSystem, const std::string&> OnThumbnailDownloaded;
  platform::Event<HogSystem, const std::string&> OnThumbnailDownloadFailed;
  platform::Event<HogSystem> OnPatchMerged;
  platform::Event<HogSystem> OnBgDownloadTimeout;

  void InitSystem() override;
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float dt) override;
  // Awaited during start-up after the patch download; nothing by default.
  virtual platform::Routine OnPreInit();
  // Marks the selected level completed and saves; moves to the next level when there is one.
  virtual bool SetNextLevel();
  // Whether levels are played without their time limit; false here.
  virtual bool PlaysWithoutClock() const { return false; }

  // Selection, set field by field by the menus.
  CategoryPtr SelectedCategory() const { return m_selectedCategory; }
  HogPtr SelectedHog() const override { return m_selectedHog; }
  GamePtr SelectedGame() const override { return m_selectedGame; }
  GameplayPtr SelectedGameplay() const override { return m_selectedGameplay; }
  int SelectedLevelIndex() const override { return m_selectedLevelIndex; }
  void SetSelectedCategory(CategoryPtr category) { m_selectedCategory = std::move(category); }
  // Opening a pack asks for its built-in pictures (the browser fetches them then).
  void SetSelectedHog(HogPtr hog);
  void SetSelectedGame(GamePtr game) { m_selectedGame = std::move(game); }
  void SetSelectedGameplay(GameplayPtr gameplay) { m_selectedGameplay = std::move(gameplay); }
  void SetSelectedLevelIndex(int index) { m_selectedLevelIndex = index; }
  // The whole selection by ids. Refused (false, logged, selection unchanged) when the catalogue
  // lacks any of it, the gameplay mode has no rules or the level index is out of range.
  bool SelectLevel(std::string_view categoryId, std::string_view hogId, std::string_view gameMode,
                   std::string_view gameplayMode, int levelIndex);
  // Whether the current selection names a playable level of the catalogue; logs why not.
  bool IsSelectionPlayable() const;
  void ClearSelected();

  // The selected level; null without a gameplay mode or when the index is out of range.
  LevelPtr SelectedLevel() const;
  // The local categories of the model mapping, then the catalogue's (duplicates kept).
  std::vector<CategoryPtr> AllCategories() const;
  std::vector<HogPtr> GetHogs(std::string_view catId) const { return Catalogue().GetHogs(catId); }
  bool HasNextLevel() const;
  int MaxHogs() const { return static_cast<int>(Catalogue().hogs.size()); }
  int MaxGameModes() const;
  int MaxLevels() const;
  // A background download is under way.
  bool IsDownloading() const { return _imgDownloader.Downloading(); }
  const AppModel& App() const { return Catalogue(); }
  const ProgressModel& Progress() const { return ProgressTree(); }

  // Progress of the player.
  bool IsLevelDone(const GameplayModel& m, int lvlIdx);
  bool IsGameplayDone(const HogModel& h, const GameModel& g, const GameplayModel& gp);
  bool IsHogDone(const HogModel& h);
  // Fraction 0..1 of the gameplay mode's levels done (of the selected pack and game mode); 0
  // without an entry.
  float PercentageLevelDone(const GameplayModel& m);
  int GetNextIncompleteLevelIdx();
  ProgressGameplayModel* CurProgressGameplay();
  void SetDoneCurrentLevel();
  void SaveProgress();
  // Every level not done again (the tree keeps its entries), and saved.
  void ResetProgress();

  // Pictures. A callback handed in with an owner runs only while that owner lives.
  bool CheckBgExistsReturnTexture(const std::string& bgName, bool autoDownload = true, bool showLoader = true,
                                  TextureCallback callback = {}, const platform::Component* owner = nullptr);
  void CheckBgExistsOrDownload(const std::string& bgName, TextureCallback callback,
                               const platform::Component* owner = nullptr);
  bool NextLevelBgExists(bool showLoader);
  platform::Routine DownloadBg(std::string bgName, TextureCallback callback = {});
  // A built-in picture whose resources are still on their way: handed over once they are in.
  platform::Routine AwaitBuiltInBg(std::string bgName, TextureCallback callback);
  bool CheckThumbnailExists(const std::string& name);
  platform::Routine DownloadThumbnail(std::string name);
  // A pack thumbnail, built in or downloaded; null when it is neither.
  std::shared_ptr<platform::Sprite> GetThumbnail(std::string_view name) const;
  // Whether a background download is being waited for (its time-out runs).
  bool IsWaitingForBg() const { return _downloadTimer.has_value(); }

  // Fetches and merges the patch file again (only once start-up has ended).
  void RedownloadPatch();
  void PlaySound(const std::string& id);
  // Words for objects in other languages that the patches carry go into the words tables.
  static void AddPatchWords(const ReleaseModel& release);

 protected:
  HogSystem();

 protected:
  // How the player is told what the content system is doing; the game's variant answers (here
  // nothing shows): the loader while the patch or a background is awaited (blockTaps: taps wait
  // too), and the download alert of a failed or late download.
  virtual void ShowLoader(bool /*flag*/, bool /*blockTaps*/) {}
  virtual void ShowDownloadAlert() {}

 private:
  platform::Routine StartUp();
  platform::Routine FetchPatch(bool* ended);
  void FinishStartUp();
  void CombinePatches(const ReleaseModel& release);
  void ClearSceneHandlers();
  void EndBgWait();
  void OnDownloadTimeout();
  // A refusal with its reason in the log; always false.
  static bool Refuse(std::string_view why);
  // The built-in catalogue is parsed on a worker from InitSystem on, so that start-up does not grow
  // with it; it is merged (catalogue, progress tree, save) on the first frame after the parse, or
  // at once, waiting for the parse, by whoever needs the catalogue or the progress sooner (a patch
  // merge, HasInit): every caller sees the same records, in the same order, as if InitSystem had.
  void MergeBuiltIn();
  AppModel& Catalogue() const {
    const_cast<HogSystem*>(this)->MergeBuiltIn();
    return _appModel;
  }
  ProgressModel& ProgressTree() const {
    const_cast<HogSystem*>(this)->MergeBuiltIn();
    return _progressModel;
  }

  std::shared_ptr<platform::RecordParse<ReleaseModel>> m_builtInParse;
  mutable AppModel _appModel;
  platform::Ref<Kibero::Audio::KSfxManager> _sfxManager;
  Kibero::JsonDownloader<ReleaseModel> _patchDownloader;
  Kibero::ImageDownloader _imgDownloader;
  Kibero::ImageDownloader _thumbDownloader;
  Kibero::Serialization::JsonDataSerializer _serializer;
  mutable ProgressModel _progressModel;
  std::optional<Kibero::Chrono::Timer> _downloadTimer;

  CategoryPtr m_selectedCategory;
  HogPtr m_selectedHog;
  GamePtr m_selectedGame;
  GameplayPtr m_selectedGameplay;
  int m_selectedLevelIndex = 0;

  std::set<std::string, std::less<>> m_thumbnailsDownloading;
  bool m_loaderForBg = false;
  std::string m_bgUrl;  // of the background download waited for
};

}  // namespace Velgra::Hog
