/*
 * Sets and reads a text label's colour and alpha; the setters return the label so that calls can
 * be chained.
 */
#pragma once
// Text-label helpers.
#include <vector>

#include "platform/gui/Text.h"
#include "util/ImageExtensions.h"

namespace Kibero {

class TextExt {
 public:
  static platform::Text* SetColor(platform::Text* text, const std::vector<float>& rgba) {
    // Passes the current colour as the base for the given components.
    text->SetColor(ImageExtensions::WithComponents(text->GetColor(), rgba));
    return text;
  }
  // Not clamped.
  static platform::Text* SetAlpha(platform::Text* txt, float alpha) {
    txt->SetAlpha(alpha);
    return txt;
  }
  static float Alpha(const platform::Text* txt) { return txt->Alpha(); }
};

}  // namespace Kibero
