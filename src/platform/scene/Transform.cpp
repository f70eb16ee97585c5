/*
 * Derives world values from local ones by walking up the parents on each call. Nothing is cached,
 * so a change to an ancestor shows at once and deep trees cost more. The layout offset is added in
 * LocalMatrix and taken off again in SetPosition.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace platform {

Affine2 Transform::LocalMatrix() const {
  Vec2 t = m_localPosition.xy();
  if (m_hook) t += m_hook->LayoutOffset();
  return Affine2::Trs(t, m_localRotation, {m_localScale.x, m_localScale.y});
}

Affine2 Transform::WorldMatrix() const {
  Affine2 m = LocalMatrix();
  // Ancestors multiply from the left, so the innermost transform applies to a point first.
  for (GameObject* p = m_owner->Parent(); p; p = p->Parent()) m = p->transform().LocalMatrix() * m;
  return m;
}

Vec3 Transform::Position() const {
  float z = m_localPosition.z;
  for (GameObject* p = m_owner->Parent(); p; p = p->Parent()) z += p->transform().m_localPosition.z;
  Affine2 m = WorldMatrix();
  return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
  Vec2 local = world.xy();
  float parentZ = 0;
  if (GameObject* p = m_owner->Parent()) {
    // With an unrotated parent at x 100 and scale 2, world x 140 becomes local 20; a layout offset
    // of 5 then leaves 15 to store.
    local = p->transform().WorldMatrix().Inverse().Apply(local);
    parentZ = p->transform().Position().z;
  }
  if (m_hook) local -= m_hook->LayoutOffset();
  m_localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::Rotation() const {
  float r = m_localRotation;
  for (GameObject* p = m_owner->Parent(); p; p = p->Parent()) r += p->transform().m_localRotation;
  return WrapDegrees(r);
}

void Transform::SetRotation(float worldDegrees) {
  float parent = 0;
  for (GameObject* p = m_owner->Parent(); p; p = p->Parent()) parent += p->transform().m_localRotation;
  m_localRotation = worldDegrees - parent;
}

Vec2 Transform::LossyScale() const {
  Vec2 s{m_localScale.x, m_localScale.y};
  for (GameObject* p = m_owner->Parent(); p; p = p->Parent()) {
    Vec3 ps = p->transform().m_localScale;
    s = {s.x * ps.x, s.y * ps.y};
  }
  return s;
}

}  // namespace platform
