#pragma once
// A headless game on the level scene: the real engine and systems, a level selected in the content
// system (a bundled one or one made by the test), pointer taps at objects' screen positions and
// frames stepped with a fixed dt.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/HiddenObjectModel.h"
#include "platform/app/Application.h"
#include "platform/base/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "scenes/GameHiddenObjects.h"
#include "support/TempFolder.h"

namespace Velgra::Hog {
class HogGameController;
class HogGameObject;
class HogSystem;
}  // namespace Velgra::Hog

// The level's object paths, for the tests of the folders below the scene builders.
namespace level_path = scenes::level_path;

namespace peeklet::test {

class LevelFixture {
 public:
  static constexpr float Dt = 1.0f / 60;

  // contentUrl: the content server (a loopback server of the test); none by default.
  explicit LevelFixture(int width = 1920, int height = 1080, const std::string& contentUrl = "");
  ~LevelFixture();

  platform::World world;
  platform::Application app{world};

  Velgra::Hog::HogSystem& Content() const;
  // A level of the bundled catalogue; false when the catalogue refuses it.
  bool SelectBundled(const std::string& hog, const std::string& gameplay, int level = 0);
  // A pack made here, with `levels` levels of the given objects on the park pictures (or on the
  // pictures named in backgrounds).
  void SelectOwn(const std::string& hogId, const std::string& mode,
                 std::vector<Velgra::Hog::HiddenObjectModel> items, int levels = 2, int level = 0,
                 const std::vector<std::string>& backgrounds = {});
  // Loads "GameHiddenObjects" and steps until the level is built; null when it did not start.
  Velgra::Hog::HogGameController* Load();
  Velgra::Hog::HogGameController* Gc() const;

  void Step(int frames = 1) { app.StepFrames(frames, Dt); }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Dt + 0.5f)); }
  // Frames without frame time until done() holds (a download on the loopback server arrives), at
  // most about ten seconds of real time.
  bool StepUntil(const std::function<bool()>& done);
  // Centre of an object's rectangle on the screen.
  platform::Vec2 ScreenPoint(const platform::GameObject* go) const;
  platform::Vec2 ScreenPoint(const std::string& path) const;
  // A pointer tap at the object's centre, then one frame.
  void TapObject(const Velgra::Hog::HogGameObject* obj);
  void Tap(const std::string& path);
  // Steps through a scene change behind the curtain: true once the scene `name` is there and the
  // level `old` is gone (a new level scene also has its level playable).
  bool ArrivesAt(const std::string& name, const platform::Ref<Velgra::Hog::HogGameController>& old);
  std::string ProgressFile() const;
  std::string ActiveScene() const { return world.ActiveScene().name; }

  // n objects in a row, named o1 ... on, with the pictures of real objects.
  static std::vector<Velgra::Hog::HiddenObjectModel> Row(int n);

 private:
  TempFolder m_data{"peeklet-level"};
  std::filesystem::path m_oldData;
};

}  // namespace peeklet::test
