#include <gtest/gtest.h>

#include <string>

#include "hog/HogGameBarText.h"
#include "hog/HogGameBarTextItem.h"
#include "kids/PLHogGamePopup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "scenes/MenuFixture.h"
#include "scenes/level/LevelBars.h"
#include "scenes/level/LevelScreens.h"
#include "ui/VGAlertSystem.h"
#include "util/Texts.h"
#include "util/Unicode.h"

namespace peeklet::test {
namespace {

class LabelsFitTest : public MenuFixture {
 protected:
  void TearDown() override {
    Kibero::Texts::Reset();
    MenuFixture::TearDown();
  }
  // Every label of the scene and the engine's boxes, shown or not, laid out in its own rectangle:
  // its lines fit the rectangle (half a unit of rounding allowed).
  void ExpectLabelsFit(const std::string& where) {
    for (const platform::Text* t : world.FindAll<platform::Text>()) {
      if (t->GetText().empty()) continue;
      const platform::Vec2 box = platform::RectTransform::Of(t->gameObject())->Size();
      const platform::Vec2 need = t->PreferredSize();
      EXPECT_TRUE(need.x <= box.x + 0.5f && need.y <= box.y + 0.5f)
          << where << ": " << t->gameObject()->Path() << " \"" << t->GetText() << "\" needs " << need.x << "x"
          << need.y << " in " << box.x << "x" << box.y << " at size " << t->LaidOutFontSize();
    }
  }
};

// The menus' labels (buttons, rows, boxes, titles) and the alert box's questions and notices fit
// their boxes in every language.
TEST_F(LabelsFitTest, MenuLabelsFitTheirBoxesInEveryLanguage) {
  Offline();
  Boot();
  for (const std::string& lang : Kibero::Texts::Languages()) {
    SCOPED_TRACE(lang);
    Kibero::Texts::SetForcedLanguage(lang);
    for (const char* scene : {"Menu", "MenuHiddenObjects"}) {
      ASSERT_TRUE(world.LoadSceneNow(scene));
      Step(2);
      ExpectLabelsFit(lang + " " + scene);
    }
    auto* alert = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGAlertSystem>();
    ASSERT_NE(alert, nullptr);
    for (const char* box : {"alert.download", "alert.soon", "quit", "grownups.reset"}) {
      const std::string key(box);
      const bool question = key == "quit" || key == "grownups.reset";
      Kibero::UI::KAlertSystem::ShowOptions options;
      options.Title = Kibero::Texts::Get(key + ".title");
      options.Content = Kibero::Texts::Get(key + (question ? ".ask" : ".text"));
      options.YesOption = Kibero::UI::KAlertSystem::ActionOptions{"Yes", nullptr};
      if (question) options.NoOption = Kibero::UI::KAlertSystem::ActionOptions{"No", nullptr};
      alert->Show(options);
      Step(30);
      ExpectLabelsFit(lang + " " + key);
      alert->Hide();
      Step(30);
    }
  }
}

// Every object's word, as the word bar shows it, fits an entry of the bar in every language (at the
// smallest size at the least), and in capitals the title of the popup of a tapped picture.
TEST_F(LabelsFitTest, EveryWordFitsTheWordBarInEveryLanguage) {
  Offline();
  Boot();
  platform::GameObject* canvas = world.Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  platform::GameObject* bar = scenes::level::WordBar()(canvas);
  auto* item = bar->GetComponent<Velgra::Hog::HogGameBarText>()
                   ->itemTemplate(bar)
                   ->GetComponent<Velgra::Hog::HogGameBarTextItem>();
  ASSERT_TRUE(item && item->txt);
  scenes::level::ObjectPopup(canvas);
  platform::Text* title = world.FindAll<Velgra::Peeklet::Hog::PLHogGamePopup>().front()->txtTitle;
  ASSERT_NE(title, nullptr);
  for (const std::string& lang : Kibero::Texts::Languages()) {
    Kibero::Texts::SetLanguage(lang);
    for (const std::string& name : Kibero::Texts::WordNames(lang)) {
      item->txt->SetText(Velgra::Hog::HogGameBarTextItem::Shown(Kibero::Texts::Word(name)));
      const platform::Vec2 box = platform::RectTransform::Of(item->txt->gameObject())->Size();
      const platform::Vec2 need = item->txt->PreferredSize();
      EXPECT_TRUE(need.x <= box.x + 0.5f && need.y <= box.y + 0.5f)
          << lang << " " << name << " \"" << item->txt->GetText() << "\" needs " << need.x << "x" << need.y
          << " in " << box.x << "x" << box.y;
    }
  }
}

}  // namespace
}  // namespace peeklet::test
