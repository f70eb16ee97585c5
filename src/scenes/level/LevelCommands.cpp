/*
 * Registers an automation command that finds a level in the catalogue, selects it and only then
 * loads the game scene. A failed lookup ends in an AutomationError, without a scene load.
 */
#include "scenes/level/LevelCommands.h"

#include "content/HogSystem.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationArgs.h"
#include "platform/automation/AutomationSession.h"
#include "platform/scene/World.h"

namespace scenes::level {

void AddLevelCommands(platform::AutomationSession& session) {
  session.AddCommand("level", [](const platform::AutomationArgs& args, platform::OrderedJson& answer) {
    const std::string hogId = args.String("hog");
    const std::string gameplay = args.String("gameplay");
    const int index = args.Int("level", 0, 9999, 0);
    auto* engine = Kibero::Core::KEngine::Instance();
    auto* content = engine ? engine->GetSystem<Velgra::Hog::HogSystem>(false) : nullptr;
    // A missing engine and a missing content system end in the same error, so the catalogue is not
    // touched before both exist.
    if (!content) throw platform::AutomationError("no content system yet");
    for (const auto& hog : content->App().hogs) {
      if (!hog || hog->id != hogId) continue;
      for (const auto& game : hog->games) {
        // The command carries no mode, so each game of the matching entry is tried with its own
        // mode, and the first one SelectLevel accepts is started.
        if (!content->SelectLevel(hog->category, hogId, game->mode, gameplay, index)) continue;
        args.App().GetWorld().LoadScene(Velgra::Hog::Settings::SceneGame);
        answer["name"] = content->SelectedLevel()->name;
        return;
      }
    }
    throw platform::AutomationError("no level " + std::to_string(index) + " of \"" + gameplay + "\" in \"" +
                                    hogId + "\"");
  });
}

}  // namespace scenes::level
