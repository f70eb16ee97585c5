// In the browser the page sends the commands: window.peekletCommand(line) (pre.js) calls
// peeklet_automation, which answers at once, while the frame loop goes on playing. Under node (the
// build the automation tests run against) they come on standard input and frames pass only with
// "step", as on the desktop.
#include <emscripten/emscripten.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"

namespace platform {
namespace {
AutomationSession* g_session = nullptr;
}  // namespace

EM_JS(int, peeklet_under_node, (),
      { return typeof ENVIRONMENT_IS_NODE != 'undefined' && ENVIRONMENT_IS_NODE; });

extern "C" EMSCRIPTEN_KEEPALIVE const char* peeklet_automation(const char* line) {
  static std::string answer;
  answer = g_session ? g_session->Handle(line ? line : "")
                     : std::string(R"({"ok":false,"error":"automation is off"})");
  return answer.c_str();
}

int AutomationSession::Run(std::istream& in, std::ostream& out) {
  if (peeklet_under_node()) return ReadLines(in, out);
  g_session = this;
  m_app.Run(m_defaultDt);
  return 0;
}

}  // namespace platform
