/*
 * Checks the tapped keys of a question row by row, keeping the row index and the entered labels in
 * step. A right key adds its label and opens the next row or reports success; a wrong one is
 * reported at once. ResetQuestion clears both parts of the state together.
 */
#include "kids/PLParentalQuestion.h"

#include "kids/PLParentalAnswer.h"
#include "kids/PLParentalSystem.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

void PLParentalQuestion::InitQuestion(PLParentalSystem& system) {
  _sys = &system;
  _answers = platform::FindComponents<PLParentalAnswer>(gameObject(), true);
  for (PLParentalAnswer* answer : _answers) answer->InitAnswer(*this);
  ResetQuestion();
}

void PLParentalQuestion::ResetQuestion() {
  _entered.clear();
  ShowStep(0);
}

void PLParentalQuestion::ShowStep(int step) {
  _step = step;
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i]) steps[i]->SetActive(static_cast<int>(i) == step);
  ShowEntered();
}

void PLParentalQuestion::ShowEntered() {
  if (!txtEntered) return;
  std::string line;
  // With three rows and "4" tapped, the line reads "4 _ _"; without rows there is a single place.
  const std::size_t keys = steps.empty() ? 1 : steps.size();
  for (std::size_t i = 0; i < keys; ++i) {
    if (i) line += ' ';
    line += i < _entered.size() ? _entered[i] : placeholder;
  }
  txtEntered->SetText(line);
}

bool PLParentalQuestion::InCurrentStep(const PLParentalAnswer& answer) const {
  if (steps.empty()) return true;
  if (_step < 0 || _step >= static_cast<int>(steps.size()) || !steps[_step]) return false;
  // Climbs from the key through its parents, so a key may sit at any depth inside its row.
  for (const platform::GameObject* go = answer.gameObject(); go; go = go->Parent())
    if (go == steps[_step]) return true;
  return false;
}

std::vector<PLParentalAnswer*> PLParentalQuestion::CurrentAnswers() const {
  std::vector<PLParentalAnswer*> out;
  for (PLParentalAnswer* a : _answers)
    if (InCurrentStep(*a)) out.push_back(a);
  return out;
}

void PLParentalQuestion::OnTapAnswer(PLParentalAnswer& answer) {
  // Ignores keys outside the current row, so a late second tap on a row already answered does not
  // count.
  if (!_sys || answer.Question() != this || !InCurrentStep(answer)) return;
  if (!answer.isCorrect) {
    // The row and the entered labels stay as they are; only ResetQuestion clears them.
    _sys->AnswerWrong();
    return;
  }
  // Stored before ShowStep, which redraws the entry line from this list.
  _entered.push_back(answer.label);
  // Without rows this is 1 < 0, so a single right key answers the question.
  if (_step + 1 < static_cast<int>(steps.size())) {
    ShowStep(_step + 1);
    _sys->PlayKey();
    return;
  }
  ShowEntered();
  _sys->AnswerCorrect();
}

}  // namespace Velgra::Peeklet
