#pragma once
// One answer of a parental-gate question: a key the grown-up taps.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/CTapHandler.h"

namespace Velgra::Peeklet {

class PLParentalQuestion;

class PLParentalAnswer : public platform::Component {
 public:
  // Scene data.
  bool isCorrect = false;
  std::string label;  // what the key shows; echoed in the question's entry line

  void InitAnswer(PLParentalQuestion& question);
  PLParentalQuestion* Question() const { return _question.Get(); }

 private:
  void OnClick();

  platform::Ref<PLParentalQuestion> _question;
  std::unique_ptr<Kibero::UI::CTapHandler> m_tap;
};

}  // namespace Velgra::Peeklet
