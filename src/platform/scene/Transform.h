#pragma once
// Position, scale and rotation about the viewing axis of a scene object, relative to its parent.
#include "platform/base/Math.h"
#include "platform/scene/Links.h"

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : m_owner(owner) {}

  GameObject* gameObject() const { return m_owner; }

  Vec3 LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(Vec3 p) { m_localPosition = p; }
  Vec3 LocalScale() const { return m_localScale; }
  void SetLocalScale(Vec3 s) { m_localScale = s; }
  // Degrees, counter-clockwise.
  float LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(float degrees) { m_localRotation = degrees; }

  // Matrix from local space to the parent's space; an object with a layout (a UI rectangle)
  // adds its layout offset through the hook.
  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;  // world, in [-180, 180)
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const;

  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  // Extra translation of the local origin in the parent's space (used by UI layout).
  struct LayoutHook {
    virtual ~LayoutHook() = default;
    virtual Vec2 LayoutOffset() const = 0;
  };
  void SetLayoutHook(const LayoutHook* hook) { m_hook = hook; }
  const LayoutHook* GetLayoutHook() const { return m_hook; }

 private:
  Owner<GameObject> m_owner;
  Vec3 m_localPosition{};
  Vec3 m_localScale{1, 1, 1};
  float m_localRotation = 0;
  const LayoutHook* m_hook = nullptr;
};

}  // namespace platform
