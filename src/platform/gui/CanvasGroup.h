#pragma once
// Group alpha for a subtree (multiplied down through nested groups), and whether the subtree
// takes pointer input.
#include "platform/gui/UiComponent.h"

namespace platform {

class GameObject;

class CanvasGroup : public UiComponent {
 public:
  CanvasGroup() : UiComponent(Kind::CanvasGroup) {}
  float Alpha() const { return m_alpha; }
  void SetAlpha(float a) { m_alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool v) { m_interactable = v; }
  bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
  void SetIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

  // Product of the alphas of the enabled groups on obj and its ancestors.
  static float GroupAlphaOf(const GameObject* obj);
  // False when an enabled group on obj or an ancestor is not interactable.
  static bool IsInteractable(const GameObject* obj);

 private:
  float m_alpha = 1;
  bool m_blocksRaycasts = true;
  bool m_interactable = true;
  bool m_ignoreParentGroups = false;
};

}  // namespace platform
