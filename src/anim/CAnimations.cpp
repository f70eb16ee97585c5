/*
 * Plays one animation at a time from a map of records filled at construction. Play picks the
 * record and draws its frame time; Update first waits out a delay, then advances the index and
 * sends the current frame to CurSprite until Finish runs onDone.
 */
#include "anim/CAnimations.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace Kibero::Generic {

CAnimations::CAnimations(const std::vector<AnimData>& anims) {
  // emplace keeps the first record when an id occurs twice.
  for (const auto& a : anims) _anims.emplace(a.id, a);
}

void CAnimations::Play(const std::string& id, std::function<void()> onDone) {
  auto it = _anims.find(id);
  if (it == _anims.end()) {
    platform::Log::Error("Can't find anim with id=" + id);
    return;
  }
  _curAnim = &it->second;
  _timerDelay.reset();
  StartCycleDelay();
  _timer = Chrono::Timer(_curAnim->duration.GetRand());
  _curIdx = 0;
  _counter = 0;
  _onDone = std::move(onDone);
}

void CAnimations::StartCycleDelay() {
  if (_curAnim->delay.max > 0) _timerDelay.emplace(_curAnim->delay.GetRand());
}

void CAnimations::Finish() {
  // Cleared first, so that onDone may play the next animation.
  _curAnim = nullptr;
  auto onDone = std::move(_onDone);
  _onDone = nullptr;
  if (onDone) onDone();
}

void CAnimations::Update(float dt) {
  if (!_curAnim) return;
  if (_timerDelay) {
    if (!_timerDelay->UpdateTimer(dt)) _timerDelay.reset();
    return;
  }
  AnimData& anim = *_curAnim;
  const int frames = static_cast<int>(anim.sprites.size());
  if (frames == 0) return;
  if (!_timer.UpdateTimer(dt)) {
    _timer.Reset();
    _curIdx += _isBackwards ? -1 : 1;
    if (anim.ShouldLoop()) {
      if (anim.pingPong) {
        // Each direction counts as one cycle, and the clamp below shows the end frame twice: three
        // frames run 0, 1, 2, 2, 1, 0.
        if ((_isBackwards && _curIdx < 0) || (!_isBackwards && _curIdx >= frames)) {
          _isBackwards = !_isBackwards;
          ++_counter;
          StartCycleDelay();
        }
      } else if (_curIdx >= frames) {
        _curIdx = 0;
        ++_counter;
        StartCycleDelay();
      }
    }
    _curIdx = std::clamp(_curIdx, 0, frames - 1);
  }
  if (anim.loop <= 0 || _counter <= anim.loop) {
    CurSprite.Invoke(anim.sprites[static_cast<std::size_t>(_curIdx)]);
    // A single play ends as the last frame is sent, without waiting out its time.
    if (anim.loop == 0 && _curIdx == frames - 1) Finish();
  } else {
    Finish();
  }
}

}  // namespace Kibero::Generic
