#include "kids/PLHogBackdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gui/RectTransform.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet::Hog {

namespace {

using platform::Color;
using platform::Picture;

constexpr int kAlong = 256;       // cells along the picture's edge
constexpr int kAcross = 64;       // cells from the picture to the screen's edge
constexpr int kStripPart = 40;    // the edge strip sampled: 1/40 of the picture
constexpr float kShade = 0.10f;   // how much darker the screen's edge is than the picture's
constexpr float kShadow = 0.12f;  // the soft shadow the picture casts right beside it

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// Three box passes: close to a Gaussian with a spread of about `radius` cells.
std::vector<Rgb> Blurred(std::vector<Rgb> cells, int radius) {
  const int n = static_cast<int>(cells.size());
  std::vector<Rgb> out(cells.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = 0; i < n; ++i) {
      Rgb sum;
      for (int k = i - radius; k <= i + radius; ++k) {
        const Rgb& c = cells[std::clamp(k, 0, n - 1)];
        sum.r += c.r;
        sum.g += c.g;
        sum.b += c.b;
      }
      const float w = 1.0f / static_cast<float>(2 * radius + 1);
      out[i] = {sum.r * w, sum.g * w, sum.b * w};
    }
    cells.swap(out);
  }
  return cells;
}

// The mean colour of the strip along the picture's edge, in kAlong cells (top to bottom or left to
// right).
std::vector<Rgb> EdgeColours(const Picture& p, PLHogBackdrop::Side side) {
  using Side = PLHogBackdrop::Side;
  const bool vertical = side == Side::Left || side == Side::Right;
  const int along = vertical ? p.height : p.width;
  const int across = vertical ? p.width : p.height;
  const int strip = std::max(1, across / kStripPart);
  const int from = side == Side::Left || side == Side::Top ? 0 : across - strip;
  std::vector<Rgb> cells(kAlong);
  for (int i = 0; i < kAlong; ++i) {
    const int a0 = std::min(along - 1, i * along / kAlong);
    const int a1 = std::max(a0 + 1, std::min(along, (i + 1) * along / kAlong));
    Rgb sum;
    for (int a = a0; a < a1; ++a) {
      for (int c = from; c < from + strip; ++c) {
        const int x = vertical ? c : a, y = vertical ? a : c;
        const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
        sum.r += px[0];
        sum.g += px[1];
        sum.b += px[2];
      }
    }
    const float w = 1.0f / (255.0f * static_cast<float>((a1 - a0) * strip));
    cells[i] = {sum.r * w, sum.g * w, sum.b * w};
  }
  return cells;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Picture PLHogBackdrop::BandPicture(const Picture& picture, Side side, Color tint) {
  std::vector<Rgb> edge(kAlong, Rgb{1, 1, 1});
  if (!picture.Empty() && picture.rgba.size() >= static_cast<std::size_t>(picture.width) * picture.height * 4)
    edge = EdgeColours(picture, side);
  // Near the picture the edge's colours softened; toward the screen's edge nearly one colour.
  const std::vector<Rgb> near = Blurred(edge, kAlong / 64), far = Blurred(edge, kAlong / 5);
  const bool vertical = side == Side::Left || side == Side::Right;
  Picture out;
  out.width = vertical ? kAcross : kAlong;
  out.height = vertical ? kAlong : kAcross;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const int i = vertical ? y : x;
      const int j = vertical ? x : y;  // across, from the band's left or top
      const bool pictureFirst = side == Side::Right || side == Side::Bottom;
      const float d = static_cast<float>(pictureFirst ? j : kAcross - 1 - j) / (kAcross - 1);
      const float blend = 1 - (1 - d) * (1 - d) * (1 - d),
                  shade = 1 - kShade * d - kShadow * std::exp(-d * 9);
      const Rgb& a = near[i];
      const Rgb& b = far[i];
      std::uint8_t* px = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      px[0] = Byte((a.r + (b.r - a.r) * blend) * shade * tint.r);
      px[1] = Byte((a.g + (b.g - a.g) * blend) * shade * tint.g);
      px[2] = Byte((a.b + (b.b - a.b) * blend) * shade * tint.b);
      px[3] = 255;
    }
  }
  return out;
}

const platform::SpritePtr& PLHogBackdrop::BandSprite(Side side) {
  platform::SpritePtr& made = m_bandSprites[static_cast<std::size_t>(side)];
  if (made) return made;
  static const Picture kNone;
  const Picture& pixels = m_sprite && m_sprite->GetTexture() ? m_sprite->GetTexture()->Pixels() : kNone;
  made = platform::Sprite::FromTexture(
      std::make_shared<platform::Texture>(BandPicture(pixels, side, m_tint), "backdrop"));
  return made;
}

void PLHogBackdrop::LateUpdate(float /*dt*/) {
  platform::Image* picture = source.Get();
  if (!picture) return;
  if (picture->GetSprite() != m_sprite || picture->GetColor() != m_tint) {
    m_sprite = picture->GetSprite();
    m_tint = picture->GetColor();
    m_bandSprites = {};
  }
  for (std::size_t i = 0; i < bands.size(); ++i) {
    platform::Image* band = bands[i].Get();
    if (!band) continue;
    // Drawn only where the screen shows more than the picture (no quad hidden behind it).
    const platform::Vec2 size = band->Rect()->Size();
    const bool shows = size.x > 1 && size.y > 1;
    if (band->gameObject()->ActiveSelf() != shows) band->gameObject()->SetActive(shows);
    if (shows && band->GetSprite() != BandSprite(static_cast<Side>(i)))
      band->SetSprite(BandSprite(static_cast<Side>(i)));
  }
  if (platform::Image* below = apron.Get(); below && below->GetSprite() != BandSprite(Side::Bottom))
    below->SetSprite(BandSprite(Side::Bottom));
}

}  // namespace Velgra::Peeklet::Hog
