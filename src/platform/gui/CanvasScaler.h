#pragma once
// Decides the scale factor of the canvas on its object: constant, or from a reference
// resolution matched by width or height (or expanded / shrunk to fit).
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode UiScaleMode() const { return m_mode; }
  void SetUiScaleMode(ScaleMode m) { m_mode = m; }
  Vec2 ReferenceResolution() const { return m_reference; }
  void SetReferenceResolution(Vec2 r) { m_reference = r; }
  ScreenMatchMode MatchMode() const { return m_match; }
  void SetMatchMode(ScreenMatchMode m) { m_match = m; }
  // 0 matches the width, 1 the height.
  float MatchWidthOrHeight() const { return m_matchWeight; }
  void SetMatchWidthOrHeight(float w) { m_matchWeight = Clamp01(w); }
  // Used in constant pixel size mode.
  float ScaleFactor() const { return m_scaleFactor; }
  void SetScaleFactor(float s) { m_scaleFactor = s; }

  // The scale factor for a screen of this size in pixels.
  float ComputeScale(Vec2 screen) const;

 private:
  ScaleMode m_mode = ScaleMode::ScaleWithScreenSize;
  Vec2 m_reference{1920, 1080};
  ScreenMatchMode m_match = ScreenMatchMode::MatchWidthOrHeight;
  float m_matchWeight = 0;
  float m_scaleFactor = 1;
};

}  // namespace platform
