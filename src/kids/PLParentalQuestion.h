#pragma once
// One parental-gate question with its answers below it. The answers may be split into rows that
// are asked one after another (a number tapped digit by digit): a correct key of a row shows the
// next row, a correct key of the last row answers the question, any wrong key fails it.
#include <string>
#include <vector>

#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"

namespace Velgra::Peeklet {

class PLParentalAnswer;
class PLParentalSystem;

class PLParentalQuestion : public platform::Component {
 public:
  // Scene data: the rows of answers in the order they are asked (each row's answers are below
  // it). Without rows every answer below the question is one choice.
  std::vector<platform::Child<platform::GameObject>> steps;
  // Scene data, optional: shows the keys tapped so far, one placeholder per key still to come.
  platform::Child<platform::Text> txtEntered = nullptr;
  std::string placeholder = "_";

  // Stores the system and makes itself the question of every answer below it.
  void InitQuestion(PLParentalSystem& system);
  void OnTapAnswer(PLParentalAnswer& answer);
  // Back to the first row with nothing entered; the gate calls it each time it shows the question.
  void ResetQuestion();

  int CurrentStep() const { return _step; }
  const std::vector<PLParentalAnswer*>& Answers() const { return _answers; }
  // The answers that can be tapped now (the current row's, or all without rows).
  std::vector<PLParentalAnswer*> CurrentAnswers() const;

 private:
  bool InCurrentStep(const PLParentalAnswer& answer) const;
  void ShowStep(int step);
  void ShowEntered();

  platform::Lasting<PLParentalSystem> _sys = nullptr;
  std::vector<platform::Child<PLParentalAnswer>> _answers;
  std::vector<std::string> _entered;
  int _step = 0;
};

}  // namespace Velgra::Peeklet
