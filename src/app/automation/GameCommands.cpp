/*
 * Adds the game's commands to one session, handing the log recorder to monkey and log, whose
 * handlers keep a reference to it, and dt to monkey alone.
 */
#include "app/automation/GameCommands.h"

#include "app/automation/LogCommand.h"
#include "app/automation/MonkeyCommand.h"
#include "app/automation/ObjectsCommand.h"
#include "app/automation/SelectCommand.h"
#include "app/automation/StateCommand.h"

namespace peeklet::automation {

void AddGameCommands(platform::AutomationSession& session, const LogRecorder& log, float dt) {
  AddStateCommand(session);
  AddObjectsCommand(session);
  AddSelectCommand(session);
  AddMonkeyCommand(session, log, dt);
  AddLogCommand(session, log);
}

}  // namespace peeklet::automation
