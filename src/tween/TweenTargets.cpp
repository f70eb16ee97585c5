#include "tween/TweenTargets.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/base/Check.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"

namespace Kibero::Tween {

float ReadRotation(float localDegrees) {
  float r = std::fmod(localDegrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r > 180.0f ? r - 360.0f : r;
}

namespace {
// The component a target drives, or null after a failed check that names the object.
template <typename C>
C* Required(platform::GameObject* go, const char* name) {
  C* c = go->GetComponent<C>();
  PEEKLET_CHECK(c, go->Path(),
                fmt::format("a tween drives the {0} of this object, which has none; add a {0} or pick the "
                            "target type of a component it has",
                            name));
  return c;
}
}  // namespace

TargetRectTransform::TargetRectTransform(platform::GameObject* go)
    : m_rect(Required<platform::RectTransform>(go, "RectTransform")) {}

TweenMoveData& TargetRectTransform::GetTargetData(TweenMoveData& data) {
  if (auto* rect = m_rect.Get()) data.TargetData = TweenValues(rect->AnchoredPosition());
  return data;
}
void TargetRectTransform::SetTargetData(const TweenMoveData& data) {
  if (auto* rect = m_rect.Get()) rect->SetAnchoredPosition(data.TargetData.ToVec2());
}
TweenRotationData& TargetRectTransform::GetTargetData(TweenRotationData& data) {
  if (auto* rect = m_rect.Get())
    data.TargetData = TweenValues(ReadRotation(rect->gameObject()->transform().LocalRotation()));
  return data;
}
void TargetRectTransform::SetTargetData(const TweenRotationData& data) {
  if (auto* rect = m_rect.Get()) rect->gameObject()->transform().SetLocalRotation(data.TargetData.At(0));
}
TweenScaleData& TargetRectTransform::GetTargetData(TweenScaleData& data) {
  if (auto* rect = m_rect.Get()) data.TargetData = TweenValues(rect->LocalScale().xy());
  return data;
}
void TargetRectTransform::SetTargetData(const TweenScaleData& data) {
  if (auto* rect = m_rect.Get()) rect->SetLocalScale({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
}

template <typename Widget>
ColorTarget<Widget>::ColorTarget(platform::GameObject* go, bool clampAlpha, const char* widgetName)
    : m_widget(Required<Widget>(go, widgetName)), m_clampAlpha(clampAlpha) {}
template <typename Widget>
TweenFadeData& ColorTarget<Widget>::GetTargetData(TweenFadeData& data) {
  if (Widget* w = m_widget.Get()) data.TargetData = TweenValues(w->Alpha());
  return data;
}
template <typename Widget>
void ColorTarget<Widget>::SetTargetData(const TweenFadeData& data) {
  Widget* w = m_widget.Get();
  if (!w) return;
  const float alpha = data.TargetData.At(0);
  w->SetAlpha(m_clampAlpha ? platform::Clamp01(alpha) : alpha);
}
template <typename Widget>
TweenColorData& ColorTarget<Widget>::GetTargetData(TweenColorData& data) {
  if (Widget* w = m_widget.Get()) data.TargetData = TweenValues(w->GetColor());
  return data;
}
template <typename Widget>
void ColorTarget<Widget>::SetTargetData(const TweenColorData& data) {
  Widget* w = m_widget.Get();
  if (!w) return;
  platform::Color c = w->GetColor();
  float* parts[] = {&c.r, &c.g, &c.b, &c.a};
  for (std::size_t i = 0; i < data.TargetData.size() && i < 4; ++i) *parts[i] = data.TargetData[i];
  w->SetColor(c);
}
template class ColorTarget<platform::Image>;
template class ColorTarget<platform::Text>;
template class ColorTarget<platform::SpriteRenderer>;

TargetImage::TargetImage(platform::GameObject* go)
    : TargetRectTransform(go), ColorTarget(go, true, "Image") {}
TargetText::TargetText(platform::GameObject* go) : ColorTarget(go, false, "Text") {}
TargetSpriteRenderer::TargetSpriteRenderer(platform::GameObject* go)
    : ColorTarget(go, false, "SpriteRenderer") {}

TargetCanvasGroup::TargetCanvasGroup(platform::GameObject* go) {
  auto* group = go->GetComponent<platform::CanvasGroup>();
  m_group = group ? group : go->AddComponent<platform::CanvasGroup>();
}
TweenFadeData& TargetCanvasGroup::GetTargetData(TweenFadeData& data) {
  if (auto* g = m_group.Get()) data.TargetData = TweenValues(g->Alpha());
  return data;
}
void TargetCanvasGroup::SetTargetData(const TweenFadeData& data) {
  auto* g = m_group.Get();
  if (!g) return;
  const float alpha = data.TargetData.At(0);
  g->SetAlpha(alpha);
  g->SetInteractable(alpha >= 1.0f);
  g->SetBlocksRaycasts(alpha >= 1.0f);
}

TweenNumberData& TargetText::GetTargetData(TweenNumberData& data) { return data; }
void TargetText::SetTargetData(const TweenNumberData& data) {
  platform::Text* text = m_widget.Get();
  if (!text) return;
  // Whole number, halves away from zero; never "-0".
  const long n = std::lround(data.TargetData.At(0));
  text->SetText(std::to_string(n));
}

TargetTransform::TargetTransform(platform::GameObject* go) : m_object(go) {}

TweenMoveData& TargetTransform::GetTargetData(TweenMoveData& data) {
  if (auto* go = m_object.Get()) data.TargetData = TweenValues(go->transform().Position().xy());
  return data;
}
void TargetTransform::SetTargetData(const TweenMoveData& data) {
  if (auto* go = m_object.Get())
    go->transform().SetPosition({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
}
TweenScaleData& TargetTransform::GetTargetData(TweenScaleData& data) {
  if (auto* go = m_object.Get()) data.TargetData = TweenValues(go->transform().LocalScale().xy());
  return data;
}
void TargetTransform::SetTargetData(const TweenScaleData& data) {
  if (auto* go = m_object.Get())
    go->transform().SetLocalScale({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
}

}  // namespace Kibero::Tween
