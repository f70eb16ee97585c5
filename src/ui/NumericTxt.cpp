/*
 * Keeps the number even when there is no label to write to.
 */
#include "ui/NumericTxt.h"

#include <string>

namespace Velgra {

void NumericTxt::SetValue(int value) {
  _value = value;
  if (_text) _text->SetText(std::to_string(value));
}

}  // namespace Velgra
