/*
 * Connects tween records to live scene components. Each adapter finds its component when built and
 * holds it weakly; GetTargetData reads the property into the record, and SetTargetData writes it
 * back and returns false once the component is gone. A read from a missing component leaves the
 * record unchanged. The image adapter combines the rect and color adapters, while the canvas group
 * and plain transform adapters stand alone.
 */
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

// Brings an angle into the range above -180 up to 180, so that a tween starts from the signed
// reading: 270 becomes -90, -190 becomes -190 + 360 = 170, and 180 stays 180.
float ReadRotation(float localDegrees) {
  float r = std::fmod(localDegrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r > 180.0f ? r - 360.0f : r;
}

namespace {
// The component a target drives, or null after a failed check that names the object.
template <typename C>
C* Required(platform::GameObject* go, const char* name) {
  // The object must not be null; the factory returns before building an adapter without one.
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
bool TargetRectTransform::SetTargetData(const TweenMoveData& data) {
  auto* rect = m_rect.Get();
  if (rect) rect->SetAnchoredPosition(data.TargetData.ToVec2());
  // The pointer converts to bool: true when the rect was there and has been written.
  return rect;
}
TweenRotationData& TargetRectTransform::GetTargetData(TweenRotationData& data) {
  // Rotation goes through the object's transform, while the rect reference decides whether the
  // target still exists.
  if (auto* rect = m_rect.Get())
    data.TargetData = TweenValues(ReadRotation(rect->gameObject()->transform().LocalRotation()));
  return data;
}
bool TargetRectTransform::SetTargetData(const TweenRotationData& data) {
  auto* rect = m_rect.Get();
  if (rect) rect->gameObject()->transform().SetLocalRotation(data.TargetData.At(0));
  return rect;
}
TweenScaleData& TargetRectTransform::GetTargetData(TweenScaleData& data) {
  if (auto* rect = m_rect.Get()) data.TargetData = TweenValues(rect->LocalScale().xy());
  return data;
}
bool TargetRectTransform::SetTargetData(const TweenScaleData& data) {
  auto* rect = m_rect.Get();
  if (rect) rect->SetLocalScale({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
  return rect;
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
bool ColorTarget<Widget>::SetTargetData(const TweenFadeData& data) {
  Widget* w = m_widget.Get();
  if (!w) return false;
  const float alpha = data.TargetData.At(0);
  // With clamping, an alpha of 1.2 is written as 1; without it the value reaches the widget as it
  // is. Only the image adapter asks for clamping.
  w->SetAlpha(m_clampAlpha ? platform::Clamp01(alpha) : alpha);
  return true;
}
template <typename Widget>
TweenColorData& ColorTarget<Widget>::GetTargetData(TweenColorData& data) {
  if (Widget* w = m_widget.Get()) data.TargetData = TweenValues(w->GetColor());
  return data;
}
template <typename Widget>
bool ColorTarget<Widget>::SetTargetData(const TweenColorData& data) {
  Widget* w = m_widget.Get();
  if (!w) return false;
  // Starts from the current color, so channels the record does not carry survive: with three
  // values r, g and b change and alpha stays.
  platform::Color c = w->GetColor();
  float* parts[] = {&c.r, &c.g, &c.b, &c.a};
  for (std::size_t i = 0; i < data.TargetData.size() && i < 4; ++i) *parts[i] = data.TargetData[i];
  w->SetColor(c);
  return true;
}
// The member templates are defined in this source file, so each widget type needs an instantiation
// here; another type used elsewhere would fail to link.
template class ColorTarget<platform::Image>;
template class ColorTarget<platform::Text>;
template class ColorTarget<platform::SpriteRenderer>;

// Needs both a RectTransform and an Image on the object, and each is checked separately.
TargetImage::TargetImage(platform::GameObject* go)
    : TargetRectTransform(go), ColorTarget(go, true, "Image") {}
bool TargetImage::SetTargetData(const TweenMoveData& data) {
  // The image is tested first, so nothing moves once it is gone even if the rect remains. The
  // overloads below apply the same rule, and fade and color test the rect in turn.
  return m_widget.Get() && TargetRectTransform::SetTargetData(data);
}
bool TargetImage::SetTargetData(const TweenRotationData& data) {
  return m_widget.Get() && TargetRectTransform::SetTargetData(data);
}
bool TargetImage::SetTargetData(const TweenScaleData& data) {
  return m_widget.Get() && TargetRectTransform::SetTargetData(data);
}
bool TargetImage::SetTargetData(const TweenFadeData& data) {
  return m_rect.Get() && ColorTarget::SetTargetData(data);
}
bool TargetImage::SetTargetData(const TweenColorData& data) {
  return m_rect.Get() && ColorTarget::SetTargetData(data);
}
TargetText::TargetText(platform::GameObject* go) : ColorTarget(go, false, "Text") {}
TargetSpriteRenderer::TargetSpriteRenderer(platform::GameObject* go)
    : ColorTarget(go, false, "SpriteRenderer") {}

TargetCanvasGroup::TargetCanvasGroup(platform::GameObject* go) {
  auto* group = go->GetComponent<platform::CanvasGroup>();
  // A missing group is added here, where the other component adapters fail a check instead.
  m_group = group ? group : go->AddComponent<platform::CanvasGroup>();
}
TweenFadeData& TargetCanvasGroup::GetTargetData(TweenFadeData& data) {
  if (auto* g = m_group.Get()) data.TargetData = TweenValues(g->Alpha());
  return data;
}
bool TargetCanvasGroup::SetTargetData(const TweenFadeData& data) {
  auto* g = m_group.Get();
  if (!g) return false;
  const float alpha = data.TargetData.At(0);
  g->SetAlpha(alpha);
  // Input is accepted only at full alpha: 0.99 already turns off interaction and raycast blocking,
  // and 1 turns both on. A fade-out therefore disables the group with its first write below 1.
  g->SetInteractable(alpha >= 1.0f);
  g->SetBlocksRaycasts(alpha >= 1.0f);
  return true;
}

// The shown text is not parsed back into a number; the record keeps the value it already holds.
TweenNumberData& TargetText::GetTargetData(TweenNumberData& data) { return data; }
bool TargetText::SetTargetData(const TweenNumberData& data) {
  platform::Text* text = m_widget.Get();
  if (!text) return false;
  // Whole number, halves away from zero; never "-0".
  const long n = std::lround(data.TargetData.At(0));
  // Going through an integer drops the sign of zero: -0.4 rounds to 0 and shows "0", while 2.5
  // shows "3" and -2.5 shows "-3".
  text->SetText(std::to_string(n));
  return true;
}

// Needs no particular component, because the transform is reached through the object itself, so
// the target lasts as long as the object.
TargetTransform::TargetTransform(platform::GameObject* go) : m_object(go) {}

TweenMoveData& TargetTransform::GetTargetData(TweenMoveData& data) {
  // Uses Position here, where the rect adapter uses the anchored position, so move values for the
  // two target types are not interchangeable.
  if (auto* go = m_object.Get()) data.TargetData = TweenValues(go->transform().Position().xy());
  return data;
}
bool TargetTransform::SetTargetData(const TweenMoveData& data) {
  auto* go = m_object.Get();
  if (go) go->transform().SetPosition({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
  return go;
}
TweenScaleData& TargetTransform::GetTargetData(TweenScaleData& data) {
  // Scale is read as the local scale, as in the rect adapter.
  if (auto* go = m_object.Get()) data.TargetData = TweenValues(go->transform().LocalScale().xy());
  return data;
}
bool TargetTransform::SetTargetData(const TweenScaleData& data) {
  auto* go = m_object.Get();
  if (go) go->transform().SetLocalScale({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
  return go;
}

}  // namespace Kibero::Tween
