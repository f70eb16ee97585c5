/*
 * Switches the engine's logger on and off and feeds it the platform log. The first successful
 * enable puts a forwarding sink in front of the existing one; disabling later only sets the
 * logger's flag, and the sink stays in the chain.
 */
#include "app/OnScreenLog.h"

#include <string>

#include "core/KEngine.h"
#include "log/VGLogger.h"
#include "platform/automation/AutomationArgs.h"
#include "platform/automation/AutomationSession.h"
#include "platform/base/Log.h"

namespace peeklet {

namespace {
Velgra::VGLogger* Logger() {
  Kibero::Core::KEngine* engine = Kibero::Core::KEngine::Instance();
  return engine ? engine->GetSystem<Velgra::VGLogger>(false) : nullptr;
}

// Chains the platform log into the on-screen log once; lines go on to the previous sink too.
void ForwardPlatformLog() {
  static bool forwarding = false;
  if (forwarding) return;
  forwarding = true;
  // SetSink hands back the old sink only once the new one is in place, so the lambda shares a
  // holder that is filled afterwards.
  auto previous = std::make_shared<platform::Log::Sink>();
  *previous = platform::Log::SetSink([previous](platform::LogLevel level, std::string_view line) {
    if (*previous) (*previous)(level, line);
    // Looked up for each line, so no logger pointer is kept beyond its engine's life.
    if (Velgra::VGLogger* logger = Logger()) logger->Log(std::string(line));
  });
}
}  // namespace

bool EnableOnScreenLog(bool enabled) {
  Velgra::VGLogger* logger = Logger();
  if (!logger) return false;
  logger->SetDisabled(!enabled);
  if (enabled) ForwardPlatformLog();
  return true;
}

void AddOnScreenLogCommands(platform::AutomationSession& session) {
  session.AddCommand("onscreenlog", [](const platform::AutomationArgs& args, platform::OrderedJson& answer) {
    Velgra::VGLogger* logger = Logger();
    if (!logger) throw platform::AutomationError("no on-screen log in this scene's engine");
    if (args.Has("enabled")) EnableOnScreenLog(args.Bool("enabled"));
    if (args.Has("showing")) logger->SetShowing(args.Bool("showing"));
    // Read back after any change, so a call without arguments simply reports.
    answer["enabled"] = !logger->Disabled();
    answer["showing"] = logger->Showing();
    answer["lines"] = logger->Lines().size();
  });
}

}  // namespace peeklet
