/*
 * Passes a tap on a key to its question; before InitAnswer there is neither a tap handler nor a
 * question.
 */
#include "kids/PLParentalAnswer.h"

#include "kids/PLParentalQuestion.h"

namespace Velgra::Peeklet {

void PLParentalAnswer::InitAnswer(PLParentalQuestion& question) {
  _question = &question;
  // Created once, so a repeated init adds no second handler.
  if (!m_tap) m_tap = std::make_unique<Kibero::UI::CTapHandler>(gameObject(), [this] { OnClick(); });
}

void PLParentalAnswer::OnClick() {
  if (_question) _question->OnTapAnswer(*this);
}

}  // namespace Velgra::Peeklet
