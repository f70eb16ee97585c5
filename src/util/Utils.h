#pragma once
// Small generic shortcuts.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/base/Math.h"
#include "platform/os/PlatformInfo.h"

namespace Kibero {

class Utils {
 public:
  // (reference width / reference height) / (screen width / screen height)
  static float AspectRatioScaler(platform::Vec2 referenceResolution) {
    const auto& info = platform::PlatformInfo::Get();
    return (referenceResolution.x / referenceResolution.y) /
           (static_cast<float>(info.screenWidth) / static_cast<float>(info.screenHeight));
  }

  // R{} when obj is missing, else ifNotNull(obj).
  template <typename P, typename F>
  static auto CheckNull(const P& obj, F&& ifNotNull) -> decltype(ifNotNull(obj)) {
    using R = decltype(ifNotNull(obj));
    if (!obj) {
      if constexpr (std::is_void_v<R>)
        return;
      else
        return R{};
    }
    return ifNotNull(obj);
  }

  // The callback runs only in an authoring tool, never in the app.
  template <typename F>
  static void EditorOnly(F&&) {}

  // Calls success when t is an R.
  template <typename R, typename T, typename F>
  static void TryCastTo(T* t, F&& success) {
    if (auto* r = dynamic_cast<R*>(t)) success(r);
  }

  // Readable name of a type, for log lines.
  template <typename T>
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
  }
};

}  // namespace Kibero
