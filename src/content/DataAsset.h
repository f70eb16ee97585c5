#pragma once
// Loads a data asset (a pool, the model mapping) from a built-in JSON resource. A missing or
// unreadable asset is logged and gives an empty one, so the game still starts.
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/json/JsonText.h"
#include "platform/res/Resources.h"

namespace Velgra::Hog {

template <typename T>
std::shared_ptr<T> LoadDataAsset(std::string_view resource, std::string_view what) {
  std::string error = "missing";
  if (const auto text = platform::Resources::LoadText(resource)) {
    if (auto record = platform::ParseRecord<T>(*text, &error)) return std::make_shared<T>(std::move(*record));
  }
  platform::Log::Errorf("{} {} not loaded: {}", what, resource, error);
  return std::make_shared<T>();
}

}  // namespace Velgra::Hog
