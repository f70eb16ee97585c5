#pragma once
// One answer of a parental-gate question: a key the grown-up taps.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "ui/CTapHandler.h"

namespace Velgra::Peeklet {

class PLParentalQuestion;

class PLParentalAnswer : public platform::Component {
 public:
  // Scene data.
  bool isCorrect = false;
  std::string label;  // what the key shows; echoed in the question's entry line

  void InitAnswer(PLParentalQuestion& question);
  PLParentalQuestion* Question() const { return _question; }

 private:
  void OnClick();

  PLParentalQuestion* _question = nullptr;
  std::unique_ptr<Kibero::UI::CTapHandler> m_tap;
};

}  // namespace Velgra::Peeklet
