#pragma once
// Context of one pack merge, for messages about where a merge happened.
#include <memory>
#include <string>

namespace Velgra::Hog {

struct AppModel;
struct HogModel;

struct Tracer {
  AppModel* App = nullptr;
  std::shared_ptr<HogModel> Hog;
  std::string GameMode;
  std::string GameplayMode;

  std::string Info() const;
};

}  // namespace Velgra::Hog
