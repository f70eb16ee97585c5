#pragma once
// Plays interpolations one after another and publishes how many have finished.
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "anim/InterpolationBase.h"
#include "util/CapacityData.h"

namespace Kibero::Anim {

template <typename TLerper, typename T>
class InterpolationSequence {
 public:
  using Step = std::shared_ptr<TLerper>;

  explicit InterpolationSequence(std::vector<Step> steps, bool autoStart = true) : _steps(std::move(steps)) {
    if (autoStart) Start();
  }
  template <typename... Steps>
  explicit InterpolationSequence(Step first, Steps... rest) : _steps{std::move(first), std::move(rest)...} {
    Start();
  }
  InterpolationSequence(const InterpolationSequence&) = delete;
  InterpolationSequence& operator=(const InterpolationSequence&) = delete;

  // Replays every step from its beginning.
  void Start() {
    _lerpers.clear();
    for (auto& step : _steps) {
      step->Start();
      _lerpers.push_back(step.get());
    }
    Progress.Next(CapacityData(static_cast<int>(_steps.size()), 0));
  }

  bool Update(float dt) {
    if (_lerpers.empty()) return false;
    TLerper* step = _lerpers.front();
    if (step->Run(dt)) {
      OnLerp.Invoke(step->Lerp());
      return true;
    }
    // A step is finished at the first update in which it publishes nothing.
    _lerpers.pop_front();
    if (Progress.Value()) {
      CapacityData progress = *Progress.Value();
      progress.Add();
      Progress.Next(progress);
    }
    if (_lerpers.empty()) OnDone.Invoke();
    return true;
  }

  bool IsDone() const { return _lerpers.empty(); }
  const std::vector<Step>& Steps() const { return _steps; }

  platform::Event<InterpolationSequence, T> OnLerp;
  platform::Event<InterpolationSequence> OnDone;
  // None until the first Start.
  Generic::KObservable<std::optional<CapacityData>> Progress;

 private:
  std::deque<TLerper*> _lerpers;
  std::vector<Step> _steps;
};

}  // namespace Kibero::Anim
