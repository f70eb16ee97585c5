/*
 * Runs a session by handing both streams straight to ReadLines.
 */
#include "platform/automation/AutomationSession.h"

namespace platform {

int AutomationSession::Run(std::istream& in, std::ostream& out) { return ReadLines(in, out); }

}  // namespace platform
