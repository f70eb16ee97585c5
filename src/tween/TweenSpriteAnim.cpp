/*
 * Plays sprite frames by using lerp nodes as timers. Setup finds the image, Play makes one node
 * per clip, and SetTargetData shows the clip whose index the lerper put into CurIdx. Play does
 * nothing before Setup.
 */
#include "tween/TweenSpriteAnim.h"

#include <algorithm>

#include "platform/base/Check.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Kibero::Tween {

void TweenSpriteAnim::Setup() {
  platform::GameObject* go = m_tweenData.GetTweenObject(gameObject());
  m_image = go->GetComponent<platform::Image>();
  PEEKLET_CHECK(m_image, go->Path(), "a sprite animation needs an Image on its tween object; add one");
  m_tween = std::make_unique<CTween<TweenAnimData>>(this, m_tweenData.m_id);
}

void TweenSpriteAnim::Play() {
  if (!m_tween) return;
  std::vector<TweenLerpData> nodes;
  nodes.reserve(m_clips.size());
  // The 0 to 1 values are not shown anywhere; only the duration matters. One node per clip, in
  // order, keeps node index and clip index equal.
  for (const auto& clip : m_clips) nodes.emplace_back(0.0f, 1.0f, clip.m_duration, 0.0f);
  m_tween->Play(std::move(nodes), m_loopData);
}

void TweenSpriteAnim::Stop() {
  if (m_tween) m_tween->Stop();
}

void TweenSpriteAnim::FastForward() {
  if (m_tween) m_tween->FastForward();
}

bool TweenSpriteAnim::UpdateTween(float dt) { return m_tween && m_tween->UpdateTween(dt); }

void TweenSpriteAnim::Replay() {
  Stop();
  Play();
}

TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
  data.TargetData = TweenValues(0.0f);
  return data;
}

bool TweenSpriteAnim::SetTargetData(const TweenAnimData& data) {
  platform::Image* image = m_image.Get();
  if (!image) return false;
  // True here leaves the image as it is, since false is kept for a missing image. It also covers
  // an empty clip list, where CurIdx 0 is out of range.
  if (data.CurIdx < 0 || data.CurIdx >= static_cast<int>(m_clips.size())) return true;
  const auto idx = static_cast<std::size_t>(data.CurIdx);
  const SpriteAnimData& clip = m_clips[idx];
  image->SetSprite(clip.m_sprite);
  if (clip.m_maxSize > 0 && clip.m_sprite) {
    // The native size comes first, so the fit is measured from this sprite and not from an earlier
    // shrunken frame.
    image->SetNativeSize();
    if (platform::RectTransform* rect = image->Rect()) {
      const platform::Vec2 size = rect->Size();
      const float larger = std::max(size.x, size.y);
      // Only shrinks, keeping proportions: 200 by 100 with a limit of 50 is scaled by 0.25 to 50
      // by 25.
      if (larger > clip.m_maxSize) rect->SetSizeWithCurrentAnchors(size * (clip.m_maxSize / larger));
    }
  }
  // Positions are optional and the list may be shorter than the clips; frames without an entry
  // keep the current position.
  if (idx < m_clipPositions.size()) {
    if (platform::RectTransform* rect = image->Rect()) rect->SetAnchoredPosition(m_clipPositions[idx]);
  }
  return true;
}

}  // namespace Kibero::Tween
