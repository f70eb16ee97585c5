#pragma once
// Target adapters: each is built for one scene object, finds the component it drives when it is
// created, and reads or writes the property kinds it supports. They hold that component weakly:
// once it is destroyed the target reads as not alive and writes nothing. An object without the
// component is a failed check (logged once in release) and the target does nothing.
#include "platform/scene/Ref.h"
#include "tween/TweenTargetData.h"

namespace platform {
class GameObject;
class Transform;
class RectTransform;
class Image;
class CanvasGroup;
class Text;
class SpriteRenderer;
}  // namespace platform

namespace Kibero::Tween {

// Local rotation read as an angle in (-180, 180].
float ReadRotation(float localDegrees);

class TargetRectTransform : public ITweenTarget<TweenMoveData>,
                            public ITweenTarget<TweenRotationData>,
                            public ITweenTarget<TweenScaleData> {
 public:
  explicit TargetRectTransform(platform::GameObject* go);
  TweenMoveData& GetTargetData(TweenMoveData& data) override;
  bool SetTargetData(const TweenMoveData& data) override;
  TweenRotationData& GetTargetData(TweenRotationData& data) override;
  bool SetTargetData(const TweenRotationData& data) override;
  TweenScaleData& GetTargetData(TweenScaleData& data) override;
  bool SetTargetData(const TweenScaleData& data) override;
  bool IsAlive() const override { return m_rect.Get() != nullptr; }

 protected:
  platform::Ref<platform::RectTransform> m_rect;
};

// Alpha and colour of a widget with a tint (image, text label, sprite renderer).
template <typename Widget>
class ColorTarget : public ITweenTarget<TweenFadeData>, public ITweenTarget<TweenColorData> {
 public:
  ColorTarget(platform::GameObject* go, bool clampAlpha, const char* widgetName);
  TweenFadeData& GetTargetData(TweenFadeData& data) override;
  bool SetTargetData(const TweenFadeData& data) override;
  TweenColorData& GetTargetData(TweenColorData& data) override;
  // Replaces r, g, b, a in order by as many values as the array holds.
  bool SetTargetData(const TweenColorData& data) override;
  bool IsAlive() const override { return m_widget.Get() != nullptr; }

 protected:
  platform::Ref<Widget> m_widget;
  bool m_clampAlpha;
};

// Image alpha is clamped to [0, 1] on write.
class TargetImage : public TargetRectTransform, public ColorTarget<platform::Image> {
 public:
  explicit TargetImage(platform::GameObject* go);
  using ColorTarget::GetTargetData;
  using TargetRectTransform::GetTargetData;
  // Every property needs both the image and its rectangle.
  bool SetTargetData(const TweenMoveData& data) override;
  bool SetTargetData(const TweenRotationData& data) override;
  bool SetTargetData(const TweenScaleData& data) override;
  bool SetTargetData(const TweenFadeData& data) override;
  bool SetTargetData(const TweenColorData& data) override;
  bool IsAlive() const override { return m_rect.Get() && m_widget.Get(); }
};

class TargetCanvasGroup : public ITweenTarget<TweenFadeData> {
 public:
  // Adds a group to the object when it has none.
  explicit TargetCanvasGroup(platform::GameObject* go);
  TweenFadeData& GetTargetData(TweenFadeData& data) override;
  // Interactable and blocking input exactly when the alpha is at least 1.
  bool SetTargetData(const TweenFadeData& data) override;
  bool IsAlive() const override { return m_group.Get() != nullptr; }

 private:
  platform::Ref<platform::CanvasGroup> m_group;
};

class TargetText : public ColorTarget<platform::Text>, public ITweenTarget<TweenNumberData> {
 public:
  explicit TargetText(platform::GameObject* go);
  using ColorTarget::GetTargetData;
  using ColorTarget::SetTargetData;
  // Leaves the record untouched.
  TweenNumberData& GetTargetData(TweenNumberData& data) override;
  // Shows the value as a whole number.
  bool SetTargetData(const TweenNumberData& data) override;
  bool IsAlive() const override { return m_widget.Get() != nullptr; }
};

class TargetSpriteRenderer : public ColorTarget<platform::SpriteRenderer> {
 public:
  explicit TargetSpriteRenderer(platform::GameObject* go);
};

class TargetTransform : public ITweenTarget<TweenMoveData>, public ITweenTarget<TweenScaleData> {
 public:
  explicit TargetTransform(platform::GameObject* go);
  // World position; writing sets z to 0.
  TweenMoveData& GetTargetData(TweenMoveData& data) override;
  bool SetTargetData(const TweenMoveData& data) override;
  // Local scale; writing sets z to 0.
  TweenScaleData& GetTargetData(TweenScaleData& data) override;
  bool SetTargetData(const TweenScaleData& data) override;
  bool IsAlive() const override { return m_object.Get() != nullptr; }

 private:
  platform::Ref<platform::GameObject> m_object;
};

}  // namespace Kibero::Tween
