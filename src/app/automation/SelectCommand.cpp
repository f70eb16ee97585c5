#include "app/automation/SelectCommand.h"

#include "app/LevelChoice.h"
#include "app/automation/EngineLookup.h"
#include "content/HogSystem.h"
#include "content/Settings.h"
#include "core/KCoreExt.h"
#include "core/KTaskQueue.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/scene/World.h"

namespace peeklet::automation {

namespace {

using platform::AutomationError;

// throughLoader false loads the level scene at the start of the next frame, without the scene
// loader's curtain (the older "level" command; scripts step a fixed number of frames after it).
void Select(const platform::AutomationArgs& args, platform::OrderedJson& answer, bool throughLoader) {
  const std::string packId = args.Has("pack") ? args.String("pack") : args.String("hog");
  const std::string gameMode = args.String("game", "");
  const std::string gameplayMode = args.String("gameplay");
  const int index = args.Int("level", 0, 99999, 0);

  auto* content = EngineSystem<Velgra::Hog::HogSystem>();
  auto* loader = EngineSystem<Kibero::Tasks::KTaskQueue>();
  if (!content || !loader) throw AutomationError("the game has not started yet");
  // the loader drops a request made while its tasks run
  if (throughLoader && loader->IsBusy()) throw AutomationError("a scene change is under way");

  std::string error;
  if (!SelectLevel(*content, {packId, gameMode, gameplayMode, index}, error)) throw AutomationError(error);
  const Velgra::Hog::HogPtr hog = content->SelectedHog();
  const Velgra::Hog::GamePtr game = content->SelectedGame();
  const Velgra::Hog::GameplayPtr gameplay = content->SelectedGameplay();

  if (throughLoader)
    Kibero::KCoreExt::LoadScene(loader, Velgra::Hog::Settings::SceneGame);
  else
    args.App().GetWorld().LoadScene(Velgra::Hog::Settings::SceneGame);
  answer["pack"] = hog->id;
  answer["game"] = game->mode;
  answer["gameplay"] = gameplay->mode;
  answer["level"] = index;
  answer["name"] = content->SelectedLevel()->name;
}

}  // namespace

void AddSelectCommand(platform::AutomationSession& session) {
  session.AddCommand("select", [](const platform::AutomationArgs& args, platform::OrderedJson& answer) {
    Select(args, answer, true);
  });
  session.AddCommand("level", [](const platform::AutomationArgs& args, platform::OrderedJson& answer) {
    Select(args, answer, false);
  });
}

}  // namespace peeklet::automation
