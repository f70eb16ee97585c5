/*
 * Renders the merge context as one line, with an empty name when Hog is null.
 */
#include "content/Tracer.h"

#include "content/HogModel.h"

namespace Velgra::Hog {

std::string Tracer::Info() const {
  return "Hog = " + (Hog ? Hog->name : std::string()) + ", Game Mode = " + GameMode +
         ", Gameplay Mode = " + GameplayMode;
}

}  // namespace Velgra::Hog
