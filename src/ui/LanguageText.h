#pragma once
// Keeps a label in the current language: the text of `key` (or what `compose` makes) is set when the
// label wakes and again whenever the language changes, for labels that outlive a scene.
#include <functional>
#include <string>

#include "platform/gui/Text.h"
#include "platform/scene/Component.h"

namespace Kibero::UI {

class LanguageText : public platform::Component {
 public:
  std::string key;
  // Used instead of key when set.
  std::function<std::string()> compose;

  void Awake() override { Refresh(); }
  // A label hidden while the language changed catches up when it shows again.
  void OnEnable() override;
  void Update(float) override;
  // Sets the text now.
  void Refresh();

 private:
  int m_revision = -1;
};

}  // namespace Kibero::UI
