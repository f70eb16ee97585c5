#pragma once
// Whole numbers from 0 to 999 written in words, in one of the game's languages (en, es, fr, de):
// 342 is "three hundred and forty-two", "trescientos cuarenta y dos", "trois cent quarante-deux",
// "dreihundertzweiundvierzig". Another language is English; a number out of range is its digits.
#include <string>
#include <string_view>

namespace Kibero {

class NumberWords {
 public:
  static std::string Of(int n, std::string_view lang);
};

}  // namespace Kibero
