/*
 * Moves the current clip's time forward, writes the sampled tracks to the object's components and
 * delivers the events passed on the way. Advance applies the pose before it fires events, except
 * at a loop's wrap, where the rest of the old cycle fires first. Listeners may call Play or Stop
 * in the middle of Fire, so the code holds its own reference to the clip and compares it with
 * m_current afterwards.
 */
#include "platform/gui/Animator.h"

#include <cmath>

#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace platform {

AnimationClip* Animator::FindClip(std::string_view name) const {
  for (auto& c : m_clips)
    if (c && c->name == name) return c.get();
  return nullptr;
}

bool Animator::Play(std::string_view name) {
  for (auto& c : m_clips) {
    if (c && c->name == name) {
      m_current = c;
      m_time = 0;
      // Events at time 0 are not raised here: the cleared flag makes the next Advance include
      // them.
      m_firedStart = false;
      Apply(0);
      return true;
    }
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!m_current) return;
  ClipPtr clip = m_current;
  float from = m_time, to = m_time + dt * m_speed;
  // An infinite or NaN step is dropped before it can spoil m_time.
  if (!std::isfinite(to)) return;
  float length = clip->length > 0 ? clip->length : 0;
  // A clip without a positive length has length 0 here, so unless it loops, its first forward step
  // ends it.
  if (to >= length && !clip->loop) {
    m_time = length;
    Apply(length);
    Fire(from, length);
    if (m_current == clip) m_current = nullptr;
    return;
  }
  if (clip->loop && length > 0 && to >= length) {
    // With length 2, from 1.5 and to 5, the events after 1.5 up to 2 fire here; then to becomes 1
    // and those from 0 to 1 fire below.
    Fire(from, length);
    if (m_current != clip) return;
    to = std::fmod(to, length);  // any dt in one step; the events of skipped cycles are not repeated
    m_firedStart = false;
    from = 0;
  }
  m_time = to;
  Apply(to);
  Fire(from, to);
}

void Animator::Fire(float from, float to) {
  ClipPtr clip = m_current;
  bool includeFrom = !m_firedStart;
  // Set before delivery, so a Play called by a listener can clear it again for the new clip.
  m_firedStart = true;
  // copy: a listener may add events to the clip
  std::vector<AnimationEvent> events = clip->events;
  for (const auto& e : events) {
    // The start is left out and the end included, so an event exactly on a step's boundary fires
    // once, in the step that ends there.
    bool inside = (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
    if (!inside) continue;
    for (auto* l : gameObject()->GetComponents<IAnimationEventListener>()) l->OnAnimationEvent(e);
    EventRaised.Invoke(e);
    if (m_current != clip) return;  // a listener started another clip
  }
}

void Animator::Apply(float t) {
  const AnimationClip& c = *m_current;
  GameObject* go = gameObject();
  auto* rt = go->GetComponent<RectTransform>();
  // An empty track leaves its property as other code set it.
  if (!c.position.empty()) {
    Vec2 p = SampleTrack(c.position, t);
    if (rt)
      rt->SetAnchoredPosition(p);
    else
      transform().SetLocalPosition({p.x, p.y, transform().LocalPosition().z});
  }
  if (!c.scale.empty()) {
    Vec2 s = SampleTrack(c.scale, t);
    transform().SetLocalScale({s.x, s.y, transform().LocalScale().z});
  }
  if (!c.rotation.empty()) transform().SetLocalRotation(SampleTrack(c.rotation, t));
  if (!c.alpha.empty()) {
    float a = SampleTrack(c.alpha, t);
    if (auto* g = go->GetComponent<CanvasGroup>())
      g->SetAlpha(a);
    else if (auto* gr = go->GetComponent<Graphic>())
      gr->SetAlpha(a);
    else if (auto* sr = go->GetComponent<SpriteRenderer>())
      sr->SetAlpha(a);
  }
  if (!c.sprite.empty()) {
    SpritePtr s = SampleTrack(c.sprite, t);
    if (auto* img = go->GetComponent<Image>())
      img->SetSprite(s);
    else if (auto* sr = go->GetComponent<SpriteRenderer>())
      sr->SetSprite(s);
  }
}

}  // namespace platform
