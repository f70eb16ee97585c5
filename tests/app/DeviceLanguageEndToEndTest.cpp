#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using platform::OrderedJson;

// The built game on a device whose preferred language is German: it speaks German unless
// --language says otherwise, and a language it does not have falls back to English.
class DeviceLanguage : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL"}) {
      if (m_saved[name])
        setenv(name, m_saved[name]->c_str(), 1);
      else
        unsetenv(name);
    }
  }
  void SetLocale(const char* locale, const char* language) {
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL"}) {
      const char* v = std::getenv(name);
      if (!m_saved.count(name)) m_saved[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    setenv("LANG", locale, 1);
    setenv("LC_ALL", locale, 1);
    setenv("LANGUAGE", language, 1);
  }
  // The parental gate's title once the main menu is up, in a game started with the arguments.
  std::string GateTitle(std::vector<std::string> args) {
    peeklet::test::TempFolder data("peeklet-device-language");
    args.insert(args.end(), {"--data-dir", data.Path().string(), "--content-url", "http://127.0.0.1:9"});
    peeklet::test::GameProcess game(std::string(PEEKLET_BINARY_DIR) + "/peeklet", args);
    game.Send({{"cmd", "step"}, {"frames", 30}});
    const OrderedJson title = game.Send({{"cmd", "find"}, {"path", "Engine/ParentalGate/Box/Title"}});
    game.Quit();
    return title.value("found", false) ? title["object"]["text"].get<std::string>() : std::string();
  }

  std::map<std::string, std::optional<std::string>> m_saved;
};

TEST_F(DeviceLanguage, TheDevicesLanguageUnlessTheCommandLineSaysOtherwise) {
  SetLocale("de_DE.UTF-8", "de_DE:de");
  EXPECT_EQ(GateTitle({}), "Nur für Erwachsene");
  EXPECT_EQ(GateTitle({"--language", "fr"}), "Réservé aux adultes");
  SetLocale("pt_BR.UTF-8", "pt_BR:pt");  // not a language of the game
  EXPECT_EQ(GateTitle({}), "Grown-ups only");
}

}  // namespace
