#pragma once
// A UI picture: a sprite stretched over the rectangle, tinted by the colour. With preserve aspect
// the sprite keeps its proportions inside the rectangle; a sliced image draws the sprite's borders
// unscaled (9-slice). Without a sprite it draws nothing but still takes taps (a tap area, a picture
// that arrives later); a solid rectangle is the white sprite (Sprite::White()) tinted by the colour.
#include "platform/gui/Graphic.h"
#include "platform/render/Sprite.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  const SpritePtr& GetSprite() const { return m_sprite; }
  void SetSprite(SpritePtr s) { m_sprite = std::move(s); }
  bool PreserveAspect() const { return m_preserveAspect; }
  void SetPreserveAspect(bool v) { m_preserveAspect = v; }
  // Keeps the sprite's proportions and fills the whole rectangle, cutting off what lies outside
  // (full-screen pictures at every aspect ratio). Simple images only.
  bool Cover() const { return m_cover; }
  void SetCover(bool v) { m_cover = v; }
  Type ImageType() const { return m_type; }
  void SetImageType(Type t) { m_type = t; }
  bool FillCenter() const { return m_fillCenter; }
  void SetFillCenter(bool v) { m_fillCenter = v; }
  // Canvas units per sprite border pixel.
  float BorderScale() const { return m_borderScale; }
  void SetBorderScale(float s) { m_borderScale = s; }
  // Taps pass through where the picture's alpha is below this (0: the whole rectangle takes them).
  float AlphaHitThreshold() const { return m_alphaHitThreshold; }
  void SetAlphaHitThreshold(float a) { m_alphaHitThreshold = a; }
  bool HitsAt(Vec2 local) const override;
  // Sets the rectangle's size to the sprite's size in pixels.
  void SetNativeSize();

  void Populate(DrawList& list, const DrawContext& ctx) const override;
  // The part of the rectangle the picture covers (local space): all of it unless aspect is kept.
  platform::Rect DrawnRect() const;

 private:
  SpritePtr m_sprite;
  bool m_preserveAspect = false;
  bool m_cover = false;
  Type m_type = Type::Simple;
  bool m_fillCenter = true;
  float m_borderScale = 1;
  float m_alphaHitThreshold = 0;
};

}  // namespace platform
