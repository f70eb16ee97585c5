#pragma once
// A label that shows an integer.
#include "platform/gui/Text.h"
#include "platform/scene/Ref.h"

namespace Velgra {

class NumericTxt {
 public:
  NumericTxt(platform::Text* text, int value) : _text(text) { SetValue(value); }

  int Value() const { return _value; }
  void SetValue(int value);

 private:
  int _value = 0;
  platform::Ref<platform::Text> _text;
};

}  // namespace Velgra
