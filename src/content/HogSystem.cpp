/*
 * Builds one catalogue and one progress tree from two sources: the built-in file, whose parse
 * InitSystem starts, and the patch file, which StartUp fetches. Outside InitSystem and
 * MergeBuiltIn, both trees are reached through Catalogue() and ProgressTree(), which finish the
 * built-in merge first, so patch records always go on top of built-in ones. FinishStartUp raises
 * HasInit whether the patch arrived, failed or was late. Background requests share one timer, one
 * loader flag and one URL; EndBgWait or OnDownloadTimeout closes such a wait.
 */
#include "content/HogSystem.h"

#include <algorithm>

#include "audio/KAudioSystem.h"
#include "content/CachedPicture.h"
#include "content/Consts.h"
#include "content/Settings.h"
#include "content/WebRequestExt.h"
#include "platform/base/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/json/JsonText.h"
#include "platform/res/AssetDelivery.h"
#include "platform/res/Resources.h"
#include "util/Print.h"
#include "util/Texts.h"

namespace Velgra::Hog {

namespace {

// Waits until done holds or the frame time runs past seconds; tells which through timedOut.
struct WaitOrTimeOut {
  std::function<bool()> done;
  float seconds;
  // Written by the poll, frames after the wait began, so the flag must outlive the wait. StartUp
  // keeps it in its own coroutine frame.
  bool* timedOut;
  // When done already holds, the routine goes on at once and timedOut is not touched, so the
  // caller has to set it to false beforehand.
  bool await_ready() const { return done(); }
  void await_suspend(platform::Routine::Handle h) const {
    // The poll keeps its own copies of done and the time left, so it does not depend on this
    // object. Returning true resumes the routine, false waits for another frame.
    h.promise().poll = [d = done, left = seconds, out = timedOut](float dt) mutable {
      // Asked before the time is taken off, so a result that comes in on the very frame of the
      // deadline still counts as arrived.
      if (d()) return true;
      left -= dt;
      // With 10 s and frames of 0.5 s, frame 20 brings left to exactly 0 and still waits; frame 21
      // makes it negative and ends the wait.
      if (left >= 0) return false;
      *out = true;
      return true;
    };
  }
  void await_resume() const noexcept {}
};

// Runs fn only while owner lives (always when there is no owner).
HogSystem::TextureCallback Guarded(HogSystem::TextureCallback fn, const platform::Component* owner) {
  // An empty fn stays empty, so the later "if (callback)" tests still work; a wrapped one would
  // look callable and throw when called.
  if (!fn || !owner) return fn;
  // The token is held weakly: a pending download does not prolong it, and the owner pointer itself
  // is never used after this call.
  return [fn = std::move(fn),
          alive = std::weak_ptr<const char>(owner->LivenessToken())](platform::TexturePtr t) {
    if (!alive.expired()) fn(std::move(t));
  };
}

// Goes through the same CacheName as ImageDownloader::Download, so both look at the same file. A
// name that gives no cache name counts as not cached.
bool IsCached(const std::string& name) {
  const auto file = Kibero::ImageDownloader::CacheName(name);
  return file && Kibero::CachedPicture::Usable(*file);
}

}  // namespace

// RedownloadPatch has no WaitOrTimeOut around its fetch, so for that call this is the only limit
// set here.
HogSystem::HogSystem() { _patchDownloader.SetRequestTimeout(DownloadTimeoutSeconds); }
HogSystem::~HogSystem() = default;

void HogSystem::InitSystem() {
  // The saved progress has to be in place before any merge, because each merge ends by writing the
  // tree back to the same path. If nothing can be loaded, an empty tree is used.
  _progressModel = _serializer.Load<ProgressModel>(Consts::ProgressDataPath()).value_or(ProgressModel{});
  std::optional<std::string> text = platform::Resources::LoadText(Settings::PathPatches);
  if (text) {
    // A non-null m_builtInParse means that the built-in merge is still to be done.
    m_builtInParse = std::make_shared<platform::RecordParse<ReleaseModel>>(std::move(*text));
  } else {
    platform::Log::Errorf("built-in catalogue {} not loaded: missing", Settings::PathPatches);
    // Without text there is nothing to parse, so an empty release is merged right away.
    // m_builtInParse stays null and MergeBuiltIn has nothing to do from then on.
    _appModel.MergeRelease(ReleaseModel{});
    _progressModel.MergePatch(ReleaseModel{});
    SaveProgress();
  }
}

void HogSystem::MergeBuiltIn() {
  // Every access through Catalogue() or ProgressTree() comes by here, so after the one merge this
  // must return at once.
  if (!m_builtInParse) return;
  // The member is emptied before the merge because SaveProgress below calls ProgressTree(), which
  // enters this method again. With the parse still set, that inner call would start a second
  // merge.
  const std::shared_ptr<platform::RecordParse<ReleaseModel>> parse = std::exchange(m_builtInParse, nullptr);
  while (!parse->Done()) platform::WorkerJob::WaitForAny(0.05);
  std::string error;
  // A failed parse gives an empty release; the error is logged and the merges still run, so
  // start-up goes on with whatever the patch brings.
  ReleaseModel builtIn = parse->Take(&error).value_or(ReleaseModel{});
  if (!error.empty())
    platform::Log::Errorf("built-in catalogue {} not loaded: {}", Settings::PathPatches, error);
  _appModel.MergeRelease(builtIn);
  _progressModel.MergePatch(builtIn);
  SaveProgress();
}

void HogSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  Listen(gameEngine.OnChangeScene, [this](const Kibero::Core::KEngine::ChangeSceneEv& ev) {
    // The initial scene change keeps the handlers registered so far; only later changes drop them.
    if (!ev.IsInitial) ClearSceneHandlers();
  });
  if (auto* audio = gameEngine.GetSystem<Kibero::Audio::KAudioSystem>(false))
    _sfxManager = audio->GetManager<Kibero::Audio::KSfxManager>();
  StartRoutine(StartUp());
}

void HogSystem::UpdateSystem(float dt) {
  if (m_builtInParse && m_builtInParse->Done()) MergeBuiltIn();
  // OnDownloadTimeout resets the timer itself, so it runs once per wait and not again on the next
  // frame.
  if (_downloadTimer && !_downloadTimer->UpdateTimer(dt)) OnDownloadTimeout();
}

// The co_await is what makes this body a coroutine; an override without one would have to return a
// Routine obtained elsewhere.
platform::Routine HogSystem::OnPreInit() { co_await platform::NextFrame{}; }

// Awaited callbacks and routines are named locals: g++ 12 destroys temporaries of a co_await
// expression twice.
platform::Routine HogSystem::StartUp() {
  // Offline no request is made: FinishStartUp merges the built-in catalogue on the spot, waiting
  // for its parse if need be, and OnPreInit is not awaited.
  if (isOfflineMode) {
    FinishStartUp();
    co_return;
  }
  // the patch download holds nobody up: the main menu stays usable, the level menu waits for HasInit
  ShowLoader(true, false);
  // FetchPatch writes to ended through a pointer into this coroutine's frame. That holds because
  // StartUp goes on only when the fetch has ended or after stopping it.
  bool ended = false, timedOut = false;
  const platform::RoutineId fetch = StartRoutine(FetchPatch(&ended));
  WaitOrTimeOut patchWait{[&ended] { return ended; }, DownloadTimeoutSeconds, &timedOut};
  co_await patchWait;
  if (timedOut) {
    StopRoutine(fetch);  // aborts the request
    platform::Log::Warningf("patch file {} did not arrive within {} s; built-in content only",
                            Settings::PatchUrl(), DownloadTimeoutSeconds);
  }
  // Awaited after a late or failed patch too, so an override cannot count on patch content being
  // there.
  co_await OnPreInit();
  FinishStartUp();
}

platform::Routine HogSystem::FetchPatch(bool* ended) {
  Kibero::JsonDownloader<ReleaseModel>::Result onPatch = [this](Kibero::DownloadResponse<ReleaseModel> r) {
    if (!r.IsError && r.Data) {
      CombinePatches(*r.Data);
    } else {
      platform::Log::Infof("no patch file ({}); built-in content only", r.Error);
    }
  };
  platform::Routine download = _patchDownloader.Download(Settings::PatchUrl(), std::move(onPatch));
  co_await download;
  // Set after a failed download as well, so StartUp need not sit out the full 10 s.
  // RedownloadPatch passes null because nobody waits for its fetch.
  if (ended) *ended = true;
}

// Reached offline, at the end of StartUp, and from OnDownloadTimeout when that has stopped
// StartUp. HasInit comes last, so its listeners find the catalogue merged and the loader gone.
void HogSystem::FinishStartUp() {
  MergeBuiltIn();
  ShowLoader(false, true);
  HasInit.Next(true);
}

void HogSystem::CombinePatches(const ReleaseModel& release) {
  for (const PatchPtr& patch : release.patches) {
    if (!patch) continue;
    for (const CategoryPtr& category : patch->categories) Catalogue().MergeCategory(category);
    for (const HogPtr& hog : patch->hogs) {
      if (!hog) continue;
      Catalogue().MergeHog(hog);
      // Raised in the middle of the merge: listeners see the packs merged so far, while words and
      // progress follow below. Code that needs the whole patch should listen to OnPatchMerged.
      OnHogDownloaded.Invoke(*hog);
    }
  }
  AddPatchWords(release);
  ProgressTree().MergePatch(release);
  SaveProgress();
  platform::Log::Infof("patch file merged: {} packs in the catalogue", Catalogue().hogs.size());
  OnPatchMerged.Invoke();
}

void HogSystem::AddPatchWords(const ReleaseModel& release) {
  for (const PatchPtr& patch : release.patches)
    if (patch)
      for (const auto& [lang, words] : patch->words)
        for (const auto& [name, word] : words) Kibero::Texts::AddWord(lang, name, word);
}

void HogSystem::RedownloadPatch() {
  // Before HasInit is true, StartUp may still be running its own fetch, so the call is ignored and
  // not remembered for later.
  if (HasInit.Value()) StartRoutine(FetchPatch(nullptr));
}

void HogSystem::ClearSceneHandlers() {
  HasInit.Clear();
  OnHogDownloaded.Clear();
  OnBgDownloaded.Clear();
  OnBgDownloadFailed.Clear();
  OnThumbnailDownloaded.Clear();
  OnThumbnailDownloadFailed.Clear();
  OnPatchMerged.Clear();
  OnBgDownloadTimeout.Clear();
  // the scene that waited for a background is gone: no time-out alert for it in the next one
  if (_downloadTimer || m_loaderForBg) EndBgWait();
}

// Selection

bool HogSystem::Refuse(std::string_view why) {
  platform::Log::Warningf("level selection refused: {}", why);
  return false;
}

void HogSystem::SetSelectedHog(HogPtr hog) {
  // Has to come before the move, which leaves hog empty. A null hog clears the selection without
  // asking for assets.
  if (hog) platform::RequestPackAssets(hog->id);
  m_selectedHog = std::move(hog);
}

bool HogSystem::SelectLevel(std::string_view categoryId, std::string_view hogId, std::string_view gameMode,
                            std::string_view gameplayMode, int levelIndex) {
  CategoryPtr category;
  // The model mapping's categories come first in this list, so when an id occurs twice the local
  // category is taken.
  for (const CategoryPtr& c : AllCategories()) {
    if (c && c->id == categoryId) {
      category = c;
      break;
    }
  }
  if (!category) return Refuse(fmt::format("no category '{}'", categoryId));
  HogPtr hog;
  for (const HogPtr& h : Catalogue().hogs) {
    if (h && h->id == hogId) {
      hog = h;
      break;
    }
  }
  if (!hog) return Refuse(fmt::format("no scene pack '{}'", hogId));
  // Each step searches inside the result of the one before, and all results stay in locals until
  // the last check has passed. That is how a refusal leaves the old selection whole.
  GamePtr game = hog->GetGameModel(gameMode);
  if (!game) return Refuse(fmt::format("scene pack '{}' has no game mode '{}'", hogId, gameMode));
  GameplayPtr gameplay = game->GetGameplay(gameplayMode);
  if (!gameplay)
    return Refuse(
        fmt::format("game mode '{}' of '{}' has no gameplay mode '{}'", gameMode, hogId, gameplayMode));
  if (!Settings::HasRules(gameplay->mode))
    return Refuse(fmt::format("gameplay mode '{}' has no rules", gameplayMode));
  // The sign is tested before the cast, since -1 as size_t would be a huge number. With 5 levels,
  // 0 to 4 pass while -1 and 5 are refused, as is an index whose entry is null.
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= gameplay->levels.size() ||
      !gameplay->levels[static_cast<std::size_t>(levelIndex)])
    return Refuse(
        fmt::format("'{}' / '{}' / '{}' has no level {}", hogId, gameMode, gameplayMode, levelIndex));
  m_selectedCategory = std::move(category);
  // Goes through the setter so that the pack's built-in pictures are requested here too.
  SetSelectedHog(std::move(hog));
  m_selectedGame = std::move(game);
  m_selectedGameplay = std::move(gameplay);
  m_selectedLevelIndex = levelIndex;
  return true;
}

// The menus set the fields one by one, so they need not belong together. Each is searched by
// pointer in its parent, which means another object with the same id does not count. The category
// is not part of the check.
bool HogSystem::IsSelectionPlayable() const {
  if (!m_selectedHog || !m_selectedGame || !m_selectedGameplay)
    return Refuse("no scene pack, game or gameplay mode selected");
  if (std::find(Catalogue().hogs.begin(), Catalogue().hogs.end(), m_selectedHog) == Catalogue().hogs.end())
    return Refuse(fmt::format("scene pack '{}' is not in the catalogue", m_selectedHog->id));
  const auto& games = m_selectedHog->games;
  if (std::find(games.begin(), games.end(), m_selectedGame) == games.end())
    return Refuse(
        fmt::format("game mode '{}' is not in scene pack '{}'", m_selectedGame->mode, m_selectedHog->id));
  const auto& gameplays = m_selectedGame->gamePlays;
  if (std::find(gameplays.begin(), gameplays.end(), m_selectedGameplay) == gameplays.end())
    return Refuse(fmt::format("gameplay mode '{}' is not in game mode '{}'", m_selectedGameplay->mode,
                              m_selectedGame->mode));
  if (!Settings::HasRules(m_selectedGameplay->mode))
    return Refuse(fmt::format("gameplay mode '{}' has no rules", m_selectedGameplay->mode));
  if (!SelectedLevel())
    return Refuse(
        fmt::format("no level {} in gameplay mode '{}'", m_selectedLevelIndex, m_selectedGameplay->mode));
  return true;
}

void HogSystem::ClearSelected() {
  m_selectedCategory = nullptr;
  m_selectedHog = nullptr;
  m_selectedGame = nullptr;
  m_selectedGameplay = nullptr;
  // With -1, SelectedLevel() stays null even after a gameplay mode is set, and HasNextLevel()
  // treats level 0 as the next one.
  m_selectedLevelIndex = -1;
}

LevelPtr HogSystem::SelectedLevel() const {
  if (!m_selectedGameplay || m_selectedLevelIndex < 0) return nullptr;
  const auto index = static_cast<std::size_t>(m_selectedLevelIndex);
  return index < m_selectedGameplay->levels.size() ? m_selectedGameplay->levels[index] : nullptr;
}

std::vector<CategoryPtr> HogSystem::AllCategories() const {
  std::vector<CategoryPtr> all;
  if (modelMapping) all = modelMapping->Categories();
  all.insert(all.end(), Catalogue().categories.begin(), Catalogue().categories.end());
  return all;
}

bool HogSystem::HasNextLevel() const {
  if (!m_selectedGameplay) return false;
  // The size becomes an int before 1 is taken off: for an empty list that gives -1, where the
  // unsigned size would wrap to a huge value. With 5 levels, index 3 has a next level and index 4
  // has none.
  return m_selectedLevelIndex < static_cast<int>(m_selectedGameplay->levels.size()) - 1;
}

// Null packs are skipped and an empty catalogue gives 0; the same goes for MaxLevels.
int HogSystem::MaxGameModes() const {
  std::size_t most = 0;
  for (const HogPtr& h : Catalogue().hogs)
    if (h) most = std::max(most, h->games.size());
  return static_cast<int>(most);
}

int HogSystem::MaxLevels() const {
  std::size_t most = 0;
  for (const HogPtr& h : Catalogue().hogs)
    if (h) most = std::max(most, h->AllLevels().size());
  return static_cast<int>(most);
}

bool HogSystem::SetNextLevel() {
  // Must come before the index moves, since the progress tree reads the level from the selection;
  // afterwards the next level would be marked. The last level is marked and saved too, although
  // false is returned.
  SetDoneCurrentLevel();
  if (!HasNextLevel()) return false;
  ++m_selectedLevelIndex;
  return true;
}

// Progress

bool HogSystem::IsLevelDone(const GameplayModel& m, int lvlIdx) {
  // The system passes itself as IHogSelection, so the tree can take the pack and game mode from
  // the current selection. PercentageLevelDone does the same.
  return ProgressTree().IsLevelDone(*this, &m, lvlIdx);
}

bool HogSystem::IsGameplayDone(const HogModel& h, const GameModel& g, const GameplayModel& gp) {
  return ProgressTree().IsGameplayDone(h, g, gp);
}

bool HogSystem::IsHogDone(const HogModel& h) { return ProgressTree().IsHogDone(h); }

float HogSystem::PercentageLevelDone(const GameplayModel& m) {
  const ProgressGameplayModel* gp = ProgressTree().GetProgressGameplay(*this, &m);
  return gp ? gp->DonePercentage() : 0.0f;
}

int HogSystem::GetNextIncompleteLevelIdx() {
  const ProgressGameplayModel* gp = CurProgressGameplay();
  // Without a progress entry the answer is level 0.
  return gp ? gp->LastIncompleteLevelIdx() : 0;
}

ProgressGameplayModel* HogSystem::CurProgressGameplay() {
  // The pointer leads into the progress tree, which keeps ownership. It may be null, so callers
  // have to check it.
  return ProgressTree().GetProgressGameplay(*this, m_selectedGameplay.get());
}

void HogSystem::SetDoneCurrentLevel() {
  ProgressTree().SetDoneLevel(*this);
  SaveProgress();
}

void HogSystem::ResetProgress() {
  for (auto& hog : ProgressTree().progressHogs)
    for (auto& game : hog.games)
      for (auto& gameplay : game.gameplays) gameplay.levels.assign(gameplay.levels.size(), false);
  SaveProgress();
}

void HogSystem::SaveProgress() {
  // ProgressTree() merges the built-in records first, so a save cannot write a tree that lacks
  // them. A failed save is only logged, and the progress in memory stays as it is.
  if (!_serializer.Save(ProgressTree(), Consts::ProgressDataPath(), false))
    platform::Log::Errorf("progress could not be saved to {}", Consts::ProgressDataPath().string());
}

// Pictures

bool HogSystem::CheckBgExistsReturnTexture(const std::string& bgName, bool autoDownload, bool showLoader,
                                           TextureCallback callback, const platform::Component* owner) {
  // Wrapped once here, so both routines below receive a callback that already checks its owner.
  callback = Guarded(std::move(callback), owner);
  if (bgPool && bgPool->CheckSpriteExists(bgName)) {
    if (platform::AssetsArrived()) {
      // Runs before this method returns, and true is returned only on this path. After a false,
      // the callback runs later or, if the download fails or nothing was started, not at all.
      if (callback) callback(bgPool->GetTexture(bgName));
      return true;
    }
    // a built-in picture still on its way (the browser fetches a pack's pictures when it opens):
    // waited for like a download
    if (!autoDownload) return false;
    // The flag records that the loader is up for a background, so that AwaitBuiltInBg or a scene
    // change knows to take it down.
    if (showLoader) {
      ShowLoader(true, true);
      m_loaderForBg = true;
    }
    StartRoutine(AwaitBuiltInBg(bgName, std::move(callback)));
    return false;
  }
  if (!autoDownload) return false;
  if (showLoader) {
    ShowLoader(true, true);
    m_loaderForBg = true;
  }
  StartRoutine(DownloadBg(bgName, std::move(callback)));
  return false;
}

void HogSystem::CheckBgExistsOrDownload(const std::string& bgName, TextureCallback callback,
                                        const platform::Component* owner) {
  CheckBgExistsReturnTexture(bgName, true, true, std::move(callback), owner);
}

bool HogSystem::NextLevelBgExists(bool showLoader) {
  // True also stands for "nothing to wait for": no next level, or an empty entry in the list.
  if (!HasNextLevel() || !m_selectedGameplay) return true;
  // HasNextLevel() keeps the index in range: with 5 levels and index 3 selected, this reads entry
  // 4.
  const LevelPtr& next = m_selectedGameplay->levels[static_cast<std::size_t>(m_selectedLevelIndex + 1)];
  if (!next) return true;
  if (!CheckBgExistsReturnTexture(next->bg, true, showLoader)) return false;
  // The picture is there: fetch its foreground meanwhile (the level shows it when it arrives).
  if (!next->fg.empty()) CheckBgExistsReturnTexture(next->fg, true, false);
  return true;
}

// The parameters are taken by value because the routine outlives the call; a reference to the
// caller's string could dangle after the first suspension.
platform::Routine HogSystem::DownloadBg(std::string bgName, TextureCallback callback) {
  Kibero::Print::LogColor("cyan", "downloading bg = " + bgName);
  if (_imgDownloader.Downloading()) {
    // dropped: the running download's outcome ends the wait
    co_return;
  }
  // the time-out runs only for a transfer that really starts
  if (!IsCached(bgName)) _downloadTimer.emplace(DownloadTimeoutSeconds);
  const std::string url = Settings::BackgroundUrl(bgPool ? bgPool->resourcePath : std::string(), bgName);
  // Kept in a member because OnDownloadTimeout runs outside this routine and needs the URL for its
  // log entry.
  m_bgUrl = url;
  Kibero::ImageDownloader::Result onResult = [this, bgName,
                                              callback](Kibero::DownloadResponse<platform::Texture> r) {
    if (r.IsError || !r.Data) {
      // On failure the callback is not called; whoever asked learns of it through this event.
      OnBgDownloadFailed.Invoke(bgName);
      ShowDownloadAlert();
    } else {
      if (callback) callback(r.Data);
      OnBgDownloaded.Invoke(bgName);
    }
    // Needed after success and failure alike: a timer left running would later report a time-out
    // for a download that has already ended.
    EndBgWait();
  };
  // A picture from the cache reaches the callback without OnBgDownloaded, because nothing was
  // downloaded.
  Kibero::ImageDownloader::IfExists onCached = [this, callback](platform::TexturePtr texture) {
    if (callback) callback(std::move(texture));
    EndBgWait();
  };
  platform::Routine download = _imgDownloader.Download(url, bgName, std::move(onResult), std::move(onCached));
  co_await download;
}

// Starts no _downloadTimer, so IsWaitingForBg() does not report this wait.
platform::Routine HogSystem::AwaitBuiltInBg(std::string bgName, TextureCallback callback) {
  while (!platform::AssetsArrived()) co_await platform::NextFrame{};
  if (callback) callback(bgPool ? bgPool->GetTexture(bgName) : nullptr);
  if (m_loaderForBg) EndBgWait();
}

void HogSystem::EndBgWait() {
  _downloadTimer.reset();
  ShowLoader(false, true);
  m_loaderForBg = false;
}

void HogSystem::OnDownloadTimeout() {
  _downloadTimer.reset();
  Kibero::WebRequestExt::LogFailure(m_bgUrl, "timed out",
                                    fmt::format("no picture after {} s; stopped", DownloadTimeoutSeconds));
  // Stops every routine of this component, not just the late picture: thumbnails, a patch fetch
  // and StartUp end as well. The steps below settle what those can no longer settle themselves.
  StopAllRoutines();
  // Stopped thumbnail routines do not reach their own erase. Names left in the set would keep
  // CheckThumbnailExists from ever requesting those pictures again.
  m_thumbnailsDownloading.clear();
  OnBgDownloadTimeout.Invoke();
  ShowLoader(false, true);
  m_loaderForBg = false;
  ShowDownloadAlert();
  // StartUp may be among the stopped routines; without this, HasInit would stay false and those
  // waiting for it would be stuck.
  if (!HasInit.Value()) FinishStartUp();
}

bool HogSystem::CheckThumbnailExists(const std::string& name) {
  if (thumbnailPool && thumbnailPool->CheckSpriteExists(name)) return true;
  // The set lets callers ask repeatedly while a thumbnail is on its way without starting a second
  // download of it.
  if (!m_thumbnailsDownloading.count(name)) StartRoutine(DownloadThumbnail(name));
  return false;
}

platform::Routine HogSystem::DownloadThumbnail(std::string name) {
  platform::Log::Info("thumbnail dont exist = " + name);
  m_thumbnailsDownloading.insert(name);
  Kibero::ImageDownloader::Result onResult = [this, name](Kibero::DownloadResponse<platform::Texture> r) {
    // Erased before the events are raised, so a handler that asks for the same thumbnail again can
    // start a new download.
    m_thumbnailsDownloading.erase(name);
    if (r.IsError || !r.Data) {
      OnThumbnailDownloadFailed.Invoke(name);
      ShowDownloadAlert();
    } else {
      platform::Log::Info("thumbnail downloaded = " + name);
      OnThumbnailDownloaded.Invoke(name);
    }
  };
  platform::Routine download =
      _thumbDownloader.Download(Settings::ThumbnailUrl(name), name + ".jpg", std::move(onResult));
  co_await download;
  // Covers the case where onResult does not run, as when the file was already cached. Erasing a
  // name that is gone does nothing.
  m_thumbnailsDownloading.erase(name);
}

std::shared_ptr<platform::Sprite> HogSystem::GetThumbnail(std::string_view name) const {
  return thumbnailPool ? thumbnailPool->GetSprite(name) : nullptr;
}

void HogSystem::PlaySound(const std::string& id) {
  // Without an audio system there is no manager, and the sound is skipped silently.
  if (auto* sfx = _sfxManager.Get()) sfx->PlaySound(id);
}

}  // namespace Velgra::Hog
