/*
 * Holds one flag that can be flipped or read as index 0 or 1.
 */
#pragma once

namespace Kibero {

class ToggleState {
 public:
  explicit ToggleState(bool state = false) : State(state) {}
  int Idx() const { return State ? 1 : 0; }
  void Toggle() { State = !State; }

  bool State;
};

}  // namespace Kibero
