/*
 * Builds the parental gate: a full-screen canvas with a panel that holds all the questions, each
 * with its own set of keypads. BuildParentalSystem makes the frame and calls Question once per
 * number; Question splits the number into digits and calls Keypad for each. The right answer is
 * not kept as a number: it lives in the isCorrect flag of the keys and in the order of the
 * question's steps.
 */
#include <array>
#include <string>

#include "kids/PLParentalAnswer.h"
#include "kids/PLParentalQuestion.h"
#include "kids/PLParentalSystem.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "promo/VGSidebarCover.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"
#include "ui/UiShapes.h"
#include "util/NumberWords.h"
#include "util/Texts.h"

namespace scenes {

using namespace platform;
using Kibero::UI::UiShapes;
using Velgra::Peeklet::PLParentalAnswer;
using Velgra::Peeklet::PLParentalQuestion;

namespace {

// A number written in words (in the current language), tapped digit by digit on a keypad of ten:
// a child tapping at random gets one in a thousand right.
constexpr int kQuestions[] = {342, 617, 859, 263, 581, 924, 176, 738};

// Key size and gap set both the pad's size and the key positions, so changing them here keeps the
// two in step.
constexpr Vec2 kKeySize{150, 130};
constexpr float kKeyGap = 24;

// One keypad: 1 to 5 over 6 to 9 and 0, the key of the wanted digit marked correct.
GameObject* Keypad(GameObject* question, const std::string& name, int wanted) {
  // Five columns and two rows with gaps: 5 * 150 + 4 * 24 = 846 wide and 2 * 130 + 24 = 284 high.
  GameObject* pad = kit::Node(
      question, name, kit::Center({0, -215}, {5 * kKeySize.x + 4 * kKeyGap, 2 * kKeySize.y + kKeyGap}));
  SpritePtr key = kit::SlicedSprite("sprites/ui/button_blue", kit::kButtonSlice);
  for (int i = 0; i < 10; ++i) {
    // Puts 0 last: i = 0 gives 1, i = 8 gives 9 and i = 9 gives 0.
    const int digit = (i + 1) % 10;
    const int col = i % 5, row = i / 5;
    // Offsets are from the pad's centre. The first key, in column 0 of the top row, sits at x = -2
    // * 174 = -348 and y = 0.5 * 154 = 77.
    const Vec2 pos{(col - 2) * (kKeySize.x + kKeyGap), (row == 0 ? 0.5f : -0.5f) * (kKeySize.y + kKeyGap)};
    Image* img =
        kit::Picture(pad, "Key" + std::to_string(digit), kit::Center(pos, kKeySize), key, {.hit = true});
    // The uneven insets, 16 below and 4 above, raise the label area's middle 6 units above the
    // key's centre.
    kit::Label(img->gameObject(), "Label", kit::Span(kit::kBottomLeft, kit::kTopRight, {6, 16}, {-6, -4}),
               std::to_string(digit), {.size = 64, .color = Color::White()});
    auto* answer = img->gameObject()->AddComponent<PLParentalAnswer>();
    // Each digit appears once, so a wanted value from 0 to 9 marks exactly one key; any other
    // value would leave the pad with no correct key.
    answer->isCorrect = digit == wanted;
    answer->label = std::to_string(digit);
  }
  return pad;
}

// Works for numbers of three digits only, because it always makes three keypads.
void Question(GameObject* box, int index, int number) {
  GameObject* go = kit::Node(box, "Question" + std::to_string(index), kit::Fill());
  auto* question = go->AddComponent<PLParentalQuestion>();
  kit::TextLabel(go, "Ask", kit::Center({0, 200}, {1100, 60}), "gate.ask", {.size = 44});
  // The words come from a function, not a fixed string, because they depend on the current
  // language as well as the number.
  kit::InLanguage(kit::Label(go, "Words", kit::Center({0, 130}, {1180, 80}), "",
                             {.size = 60, .color = kit::kCoral, .minSize = 30}),
                  [number] { return Kibero::NumberWords::Of(number, Kibero::Texts::Language()); });
  Image* slot = kit::Picture(go, "Entered", kit::Center({0, 28}, {380, 110}), UiShapes::RoundedPanel(),
                             {.color = Color::Rgb255(236, 230, 250)});
  question->txtEntered = kit::LabelOn(slot->gameObject(), "", {.size = 64});
  // For 342: 342 / 100 = 3, 342 / 10 % 10 = 4 and 342 % 10 = 2.
  const std::array<int, 3> digits{number / 100, number / 10 % 10, number % 10};
  // Steps are added from hundreds to units, the order in which the number is read. The three pads
  // share one position, so they lie on top of each other.
  for (std::size_t d = 0; d < digits.size(); ++d)
    question->steps.push_back(Keypad(go, "Digit" + std::to_string(d + 1), digits[d]));
}

}  // namespace

// The parental gate: a dimmed backdrop that takes every tap, a panel with a close button and one
// of the questions, and the wrong-answer face.
GameObject* BuildParentalSystem(GameObject* parent) {
  GameObject* root = kit::SystemCanvas(parent, "ParentalGate", kit::kGateOrder);
  auto* gate = root->AddComponent<Velgra::Peeklet::PLParentalSystem>();
  gate->canvasGroup = root->AddComponent<CanvasGroup>();
  root->AddComponent<Velgra::Promo::VGSidebarCover>();
  kit::Solid(root, "Backdrop", kit::Fill(), Color(0.16f, 0.14f, 0.3f, 0.6f), true);

  SpritePtr panel = kit::SlicedSprite("sprites/ui/panel", kit::kPanelSlice);
  if (!panel) panel = UiShapes::RoundedPanel();
  const kit::Place boxAt = kit::Center({0, 0}, {1320, 880});
  // Same size as the box but 10 units lower and added before it, so only a strip shows below the
  // panel.
  kit::Picture(root, "Shadow", kit::Center({0, -10}, {1320, 880}), panel,
               {.color = Color(0.2f, 0.15f, 0.35f, 0.3f)});
  GameObject* box = kit::Picture(root, "Box", boxAt, panel, {.hit = true})->gameObject();
  gate->box = box->GetComponent<RectTransform>();

  kit::Picture(box, "Lock", kit::At(kit::kTop, {-420, -40}, {130, 130}), "sprites/ui/grownups",
               {.fit = kit::Fit::Aspect});
  kit::TextLabel(box, "Title", kit::At(kit::kTop, {40, -55}, {720, 100}), "gate.title",
                 {.size = 66, .color = kit::kInk});
  kit::IconButton(box, "Close", kit::At(kit::kTopRight, {-40, -40}, {140, 140}), "sprites/ui/icon_close",
                  kit::SoundsItself([gate] { gate->Hide(); }));  // Hide plays the tap

  // The loop takes its length from the array, so a new three-digit number there needs no change
  // here.
  for (std::size_t i = 0; i < std::size(kQuestions); ++i) Question(box, static_cast<int>(i), kQuestions[i]);

  // Added after the questions so that it draws over them. Its text is a child and therefore shows
  // and hides with the picture.
  Image* wrong = kit::Picture(box, "Wrong", kit::Center({0, 20}, {300, 300}), "sprites/ui/wrong_answer",
                              {.fit = kit::Fit::Aspect});
  kit::TextLabel(wrong->gameObject(), "Text", kit::Center({0, -250}, {1100, 90}), "gate.wrong",
                 {.size = 56, .color = kit::kCoral});
  gate->imgWrong = wrong;
  return root;
}

}  // namespace scenes
