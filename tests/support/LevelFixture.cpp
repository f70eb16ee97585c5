/*
 * Brings the game up headless inside a test process and drives it frame by frame. The constructor
 * points process-wide state (content URL, ad network, data folder) at test values, opens the app
 * and steps until start-up is over; the destructor puts the URL and the folder back. In between, a
 * test selects a level with SelectBundled or SelectOwn, then calls Load, which builds the scene
 * from that selection. Taps go through screen coordinates, so they take the same way into the game
 * as a pointer.
 */
#include "support/LevelFixture.h"

#include <gtest/gtest.h>

#include <chrono>

#include "content/Consts.h"
#include "content/HogSystem.h"
#include "content/Settings.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/ads/AdNetwork.h"
#include "platform/io/DataFolder.h"
#include "scenes/GameScenes.h"
#include "scenes/engine/BuildEngine.h"

namespace peeklet::test {

using namespace Velgra::Hog;

LevelFixture::LevelFixture(int width, int height, const std::string& contentUrl) {
  Settings::SetContentUrl(contentUrl.empty() ? Settings::DefaultContentUrl : contentUrl);
  platform::ads::AdNetwork::Reset();
  // The redirect has to come before Open, so that what start-up reads or saves is in this
  // fixture's temporary folder.
  m_oldData = platform::DataFolder::Path();
  platform::DataFolder::SetPath(m_data.Path());
  EXPECT_TRUE(app.Open({.headless = true, .width = width, .height = height}));
  scenes::RegisterGameScenes(world);
  world.RegisterScene("Boot", [](platform::World& w) { scenes::BuildEngine(w); });
  // Until the level menu exists, going back lands on an empty scene of its name.
  if (!world.HasScene("MenuHiddenObjects"))
    world.RegisterScene("MenuHiddenObjects", [](platform::World& w) { scenes::BuildEngine(w); });
  // The wait below is bounded: 600 steps of 1/60 s are ten seconds of game time, and then the
  // constructor returns either way.
  world.LoadSceneNow("Boot");
  // Start-up ends once the patch request has been answered (or refused).
  for (int i = 0; i < 600 && !Content().HasInit.Value(); ++i) Step();
}

// Close comes first, while the data folder is still the temporary one. m_data deletes that folder
// only after this body, when the members are destroyed.
LevelFixture::~LevelFixture() {
  app.Close();
  Settings::SetContentUrl(Settings::DefaultContentUrl);
  platform::DataFolder::SetPath(m_oldData);
}

HogSystem& LevelFixture::Content() const {
  return *Kibero::Core::KEngine::Instance()->GetSystem<HogSystem>();
}

// Plays the first pack with this id in its first game mode; the pack must have at least one game.
bool LevelFixture::SelectBundled(const std::string& hog, const std::string& gameplay, int level) {
  auto packs = Content().App().hogs;
  for (auto& h : packs)
    if (h && h->id == hog)
      return Content().SelectLevel(h->category, hog, h->games.front()->mode, gameplay, level);
  return false;
}

// Names repeat after eight and y cycles through -100, 0 and 100: item 8 is a second "apple" at
// (600, 100).
std::vector<HiddenObjectModel> LevelFixture::Row(int n) {
  static const char* names[] = {"apple", "ball", "banana", "bee", "bell", "boat", "cake", "car"};
  std::vector<HiddenObjectModel> items;
  for (int i = 0; i < n; ++i) {
    std::string name = names[i % 8];
    items.emplace_back(name, name, platform::Vec2{-600.0f + 150 * i, 100.0f * (i % 3) - 100},
                       platform::Vec2{120, 120});
  }
  return items;
}

// The pack is set directly as the selection and not added to the catalogue. Each level gets its
// own copy of the items.
void LevelFixture::SelectOwn(const std::string& hogId, const std::string& mode,
                             std::vector<HiddenObjectModel> items, int levels, int level,
                             const std::vector<std::string>& backgrounds) {
  auto gameplay = std::make_shared<GameplayModel>(mode);
  for (int i = 0; i < levels; ++i) {
    auto l = std::make_shared<LevelModel>();
    l->name = hogId + "_" + std::to_string(i + 1);
    // Levels beyond the given backgrounds cycle through park_1 to park_5, so index 5 is back at
    // park_1.
    l->bg = i < static_cast<int>(backgrounds.size()) ? backgrounds[i] : "park_" + std::to_string(i % 5 + 1);
    l->items = items;
    gameplay->levels.push_back(l);
  }
  auto game = std::make_shared<GameModel>();
  game->mode = "normal";
  game->gamePlays.push_back(gameplay);
  auto hog = std::make_shared<HogModel>();
  hog->id = hogId;
  hog->name = hogId;
  hog->category = "traditional";
  hog->games.push_back(game);
  Content().SetSelectedHog(hog);
  Content().SetSelectedGame(game);
  Content().SetSelectedGameplay(gameplay);
  Content().SetSelectedLevelIndex(level);
}

// The limit is wall-clock time because the frames have a dt of zero; a condition that already
// holds costs no frame.
bool LevelFixture::StepUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app.StepFrames(1, 0.0f);
  }
  return true;
}

HogGameController* LevelFixture::Gc() const {
  auto all = world.FindAll<HogGameController>();
  return all.empty() ? nullptr : all.front();
}

HogGameController* LevelFixture::Load() {
  world.LoadSceneNow("GameHiddenObjects");
  Step(2);
  HogGameController* gc = Gc();
  return gc && gc->IsPlayable() ? gc : nullptr;
}

// An object without a rectangle fails the test but does not stop it; the caller goes on with (-1,
// -1).
platform::Vec2 LevelFixture::ScreenPoint(const platform::GameObject* go) const {
  auto r = go ? app.ScreenRectOf(go) : std::nullopt;
  EXPECT_TRUE(r) << (go ? go->Path() : "no object");
  return r ? r->Center() : platform::Vec2{-1, -1};
}

platform::Vec2 LevelFixture::ScreenPoint(const std::string& path) const {
  return ScreenPoint(world.Find(path));
}

void LevelFixture::TapObject(const HogGameObject* obj) {
  app.Tap(ScreenPoint(obj->gameObject()));
  Step();
}

void LevelFixture::Tap(const std::string& path) {
  app.Tap(ScreenPoint(path));
  Step();
}

// Waiting for `old` to go matters when a level is reloaded, as the active scene's name matches
// from the start. Playability is judged once, on the first frame that meets both conditions.
bool LevelFixture::ArrivesAt(const std::string& name, const platform::Ref<HogGameController>& old) {
  for (int i = 0; i < 600; ++i) {
    Step();
    if (old || ActiveScene() != name) continue;
    return name != "GameHiddenObjects" || (Gc() && Gc()->IsPlayable());
  }
  return false;
}

std::string LevelFixture::ProgressFile() const {
  auto text = platform::DataFolder::ReadText(Consts::ProgressFileName);
  return text ? *text : std::string();
}

}  // namespace peeklet::test
