#include <istream>
#include <ostream>

#include "platform/automation/AutomationSession.h"

namespace platform {

int AutomationSession::Run(std::istream& in, std::ostream& out) {
  int errors = 0;
  std::string line;
  while (!m_quit && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string answer = Handle(line);
    if (answer.rfind("{\"ok\":false", 0) == 0) ++errors;
    out << answer << '\n' << std::flush;
  }
  return errors;
}

}  // namespace platform
