#pragma once
// Steps through the frames of AnimData records, by id, and hands each frame to CurSprite.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "anim/AnimData.h"
#include "core/ObservableTimer.h"
#include "core/Timer.h"
#include "platform/base/Event.h"

namespace Kibero::Generic {

class CAnimations {
 public:
  explicit CAnimations(const std::vector<AnimData>& anims);
  CAnimations(const CAnimations&) = delete;
  CAnimations& operator=(const CAnimations&) = delete;

  // An unknown id is logged and changes nothing. Replaces a running animation without its onDone.
  void Play(const std::string& id, std::function<void()> onDone = {});
  void Update(float dt);

  bool IsPlaying() const { return _curAnim != nullptr; }
  int CurrentIndex() const { return _curIdx; }

  platform::Event<CAnimations, const platform::SpritePtr&> CurSprite;

 private:
  void StartCycleDelay();
  void Finish();

  std::map<std::string, AnimData> _anims;
  AnimData* _curAnim = nullptr;
  int _curIdx = 0;
  int _counter = 0;
  std::optional<Chrono::ObservableTimer> _timerDelay;
  Chrono::Timer _timer{0.0f};
  std::function<void()> _onDone;
  bool _isBackwards = false;
};

}  // namespace Kibero::Generic
