#include "core/ObservableTimer.h"

namespace Kibero::Chrono {

bool ObservableTimer::UpdateTimer(float dt) {
  if (!_timer) return false;
  if (_timer->UpdateTimer(dt)) {
    Progress.Invoke(_timer->GetPercentage());
    return true;
  }
  _timer.reset();  // first, so that OnDone may start the next cycle
  Progress.Invoke(1.0f);
  OnDone.Invoke();
  return false;
}

}  // namespace Kibero::Chrono
