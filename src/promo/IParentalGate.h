#pragma once
// The grown-ups-only check in front of every link out of the app. Code that wants to open a store
// or web page asks the gate; the gate opens it only after a correct answer.
#include <string>

namespace Velgra::Promo {

class IParentalGate {
 public:
  virtual ~IParentalGate() = default;
  // Shows the gate; a correct answer opens url. Links that cannot be opened are refused at once.
  virtual void OpenUrl(std::string url) = 0;
};

}  // namespace Velgra::Promo
