#pragma once
// The device's preferred languages, most wanted first, as lower-case language codes ("de", "en").
#include <string>
#include <vector>

namespace platform {

// Empty when the system tells none.
std::vector<std::string> PreferredLanguages();

}  // namespace platform
