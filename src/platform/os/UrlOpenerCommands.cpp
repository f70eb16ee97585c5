/*
 * Registers one automation command that copies the recorded links into its JSON answer and empties
 * the record on request.
 */
#include "platform/os/UrlOpenerCommands.h"

#include "platform/automation/AutomationArgs.h"
#include "platform/automation/AutomationSession.h"
#include "platform/os/UrlOpener.h"

namespace platform {

void AddUrlOpenerCommands(AutomationSession& session) {
  session.AddCommand("urls", [](const AutomationArgs& args, OrderedJson& answer) {
    const bool clear = args.Bool("clear", false);
    OrderedJson list = OrderedJson::array();
    for (const UrlOpener::Request& r : UrlOpener::Requests())
      list.push_back(
          {{"url", r.url}, {"scene", r.scene}, {"throughGate", r.throughGate}, {"opened", r.opened}});
    answer["urls"] = std::move(list);
    // Clearing must follow the copy, or the answer would lose the links it is meant to report.
    if (clear) UrlOpener::ClearRequests();
  });
}

}  // namespace platform
