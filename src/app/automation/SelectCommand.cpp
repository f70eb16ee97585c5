/*
 * Turns a pack, game, gameplay and level index into a selection and a scene load. Select looks the
 * names up from the outside in, each step throwing its own error, and only then changes anything:
 * first the content system's selection, then the scene. Both commands share it and differ in who
 * loads the scene and whether a busy loader is refused.
 */
#include "app/automation/SelectCommand.h"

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

// Ids must match exactly; null entries are skipped, and of two packs with the same id the first is
// taken.
Velgra::Hog::HogPtr FindPack(const Velgra::Hog::HogSystem& content, const std::string& id) {
  for (const auto& hog : content.App().hogs)
    if (hog && hog->id == id) return hog;
  return nullptr;
}

// The game of the pack: the one named, or else the first that has the gameplay mode.
Velgra::Hog::GamePtr FindGame(const Velgra::Hog::HogModel& hog, const std::string& mode,
                              const std::string& gameplay) {
  for (const auto& game : hog.games) {
    if (!game) continue;
    // A named game is returned without a look at its gameplays, so the caller has to check that
    // separately.
    if (mode.empty() ? game->GetGameplay(gameplay) != nullptr : game->mode == mode) return game;
  }
  return nullptr;
}

// throughLoader false loads the level scene at the start of the next frame, without the scene
// loader's curtain (the older "level" command; scripts step a fixed number of frames after it).
void Select(const platform::AutomationArgs& args, platform::OrderedJson& answer, bool throughLoader) {
  const std::string packId = args.Has("pack") ? args.String("pack") : args.String("hog");
  const std::string gameMode = args.String("game", "");
  const std::string gameplayMode = args.String("gameplay");
  const int index = args.Int("level", 0, 99999, 0);

  auto* content = EngineSystem<Velgra::Hog::HogSystem>();
  auto* loader = EngineSystem<Kibero::Tasks::KTaskQueue>();
  // Both systems are required by both commands, even though level does not load through the
  // loader.
  if (!content || !loader) throw AutomationError("the game has not started yet");
  // the loader drops a request made while its tasks run
  if (throughLoader && loader->IsBusy()) throw AutomationError("a scene change is under way");

  const Velgra::Hog::HogPtr hog = FindPack(*content, packId);
  if (!hog) throw AutomationError("no pack \"" + packId + "\"");
  const Velgra::Hog::GamePtr game = FindGame(*hog, gameMode, gameplayMode);
  if (!game)
    throw AutomationError(gameMode.empty()
                              ? "pack \"" + packId + "\" has no gameplay \"" + gameplayMode + "\""
                              : "pack \"" + packId + "\" has no game \"" + gameMode + "\"");
  const Velgra::Hog::GameplayPtr gameplay = game->GetGameplay(gameplayMode);
  // Reached only when the game was named: with no name, FindGame has already required this
  // gameplay. A named game that lacks it gets this error instead of the one for an unknown game.
  if (!gameplay)
    throw AutomationError("game \"" + game->mode + "\" has no gameplay \"" + gameplayMode + "\"");
  // The size is tested first so that the null test never reads past the end. With 3 levels, index
  // 2 passes and 3 is refused; a null entry is refused as well. The index cannot be negative, so
  // the cast does not wrap.
  if (static_cast<std::size_t>(index) >= gameplay->levels.size() || !gameplay->levels[index])
    throw AutomationError("gameplay \"" + gameplayMode + "\" has " + std::to_string(gameplay->levels.size()) +
                          " levels, no level " + std::to_string(index));
  // Selecting comes before loading, so a refusal throws while the current scene is still left
  // alone.
  if (!content->SelectLevel(hog->category, hog->id, game->mode, gameplay->mode, index))
    throw AutomationError("the content system refused the level (see the log)");

  if (throughLoader)
    Kibero::KCoreExt::LoadScene(loader, Velgra::Hog::Settings::SceneGame);
  else
    args.App().GetWorld().LoadScene(Velgra::Hog::Settings::SceneGame);
  answer["pack"] = hog->id;
  answer["game"] = game->mode;
  answer["gameplay"] = gameplay->mode;
  answer["level"] = index;
  // Relies on the successful SelectLevel above for a level to read. The answer reports the
  // selection and does not wait for the scene.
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
