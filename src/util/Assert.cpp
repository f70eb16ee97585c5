/*
 * Logs failed checks, adding the object's text when one is given; with NDEBUG the body is empty
 * and both parameters go unused.
 */
#include "util/Assert.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace Kibero {

void Assert::Fail([[maybe_unused]] std::string_view err, [[maybe_unused]] const platform::GameObject* go) {
#ifndef NDEBUG
  if (go)
    platform::Log::Errorf("assertion failed: {} ({})", err, go->DisplayText());
  else
    platform::Log::Errorf("assertion failed: {}", err);
#endif
}

}  // namespace Kibero
