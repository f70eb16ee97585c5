#pragma once
// The texts the game shows, in the current language. Tables are built-in resources:
// data/texts/<lang>.json (text key -> text) and data/words/<lang>.json (catalogue object name ->
// the word shown and spoken). A text or word missing in the current language is the English one; a
// key missing in English too is the key itself. Each miss is logged once. Frame thread only.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Kibero {

class Texts {
 public:
  static constexpr std::string_view kEnglish = "en";
  // The languages with tables, English first.
  static const std::vector<std::string>& Languages();
  static bool IsLanguage(std::string_view lang);

  // The language in use; English until one is chosen.
  static const std::string& Language();
  // An unknown language is English.
  static void SetLanguage(std::string_view lang);
  // Goes up whenever the language or a word changes, so shown texts know to refresh.
  static int Revision();

  // The language to use: the forced one (command line) if set and known, else the setting if
  // known, else the first known of the device's languages, else English.
  static std::string PickLanguage(std::string_view forced, std::string_view setting,
                                  const std::vector<std::string>& device);
  // Picks with the forced language, the setting and the device's languages, and uses it.
  static void ChooseLanguage(std::string_view setting);
  static void SetForcedLanguage(std::string_view lang);
  static const std::string& ForcedLanguage();

  // The text for key in the current language.
  static std::string Get(std::string_view key);
  // The text for key in the current language when its table has one, else fallback (no log): for
  // texts that come with the content (a pack's name) and may have no translation.
  static std::string GetOr(std::string_view key, std::string_view fallback);
  // The text for key with {0}, {1}, ... replaced by the arguments in order.
  static std::string Format(std::string_view key, std::initializer_list<std::string_view> args);
  // The text for key in a given language (English fallback).
  static std::string GetIn(std::string_view lang, std::string_view key);
  // Whether the language's own table has the key (no fallback).
  static bool Has(std::string_view lang, std::string_view key);
  // The keys of a language's table, sorted.
  static std::vector<std::string> Keys(std::string_view lang);

  // The word for a catalogue object in the current language; the English word when the language
  // has none; the name itself when English has none either.
  static std::string Word(std::string_view objectName);
  static std::string WordIn(std::string_view lang, std::string_view objectName);
  // The word in the current language, or fallback when its table has none (logged once).
  static std::string WordOr(std::string_view objectName, std::string_view fallback);
  static bool HasWord(std::string_view lang, std::string_view objectName);
  static std::vector<std::string> WordNames(std::string_view lang);
  // A built-in resource in the current language: "sprites/ui/title_win" is "sprites/ui/de/title_win"
  // in German when that resource exists (with one of the extensions), else the name itself.
  static std::string LocalResource(std::string_view name, std::initializer_list<std::string_view> extensions);

  // Adds or replaces a word (words for new objects carried by the start-up patch).
  static void AddWord(std::string_view lang, std::string_view objectName, std::string_view word);

  // Drops loaded tables, added words, the forced language and the logged misses; English again.
  static void Reset();
};

}  // namespace Kibero
