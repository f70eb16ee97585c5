/*
 * Event values for showing and hiding a screen: each carries the screen's id and tells whether the
 * change is about to happen or is complete. A default-built event stands at the first moment.
 */
#pragma once
// The four moments of a screen transition.
#include <cstdint>
#include <string>

namespace Kibero::UI {

enum class ShowState : std::int32_t { WillShow = 0, DidShow = 1 };
enum class HideState : std::int32_t { WillHide = 0, DidHide = 1 };

struct ShowEv {
  std::string ScreenId;
  ShowState State = ShowState::WillShow;
  bool IsWillShow() const { return State == ShowState::WillShow; }
  bool IsDidShow() const { return State == ShowState::DidShow; }
};

struct HideEv {
  std::string ScreenId;
  HideState State = HideState::WillHide;
  bool IsWillHide() const { return State == HideState::WillHide; }
  bool IsDidHide() const { return State == HideState::DidHide; }
};

}  // namespace Kibero::UI
