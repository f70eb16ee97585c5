/*
 * Looks up the game's texts and words in per-language tables kept in one process-wide state. A
 * table is loaded from its JSON resource the first time a lookup needs it and then stays cached
 * until Reset. Most getters go through Lookup, which falls back from the given language to English
 * and then to the key, while GetOr and WordOr stop at the current language. Language and word
 * changes raise a revision number that callers can compare. Nothing here locks.
 */
#include "util/Texts.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/base/Log.h"
#include "platform/os/PreferredLocales.h"
#include "platform/res/AssetDelivery.h"
#include "platform/res/Resources.h"

namespace Kibero {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Texts and words are cached separately, each map keyed by language code alone. The set holds the
// ids of misses already reported.
struct State {
  std::string language{Texts::kEnglish};
  std::string forced;
  int revision = 0;
  std::map<std::string, Table, std::less<>> texts;
  std::map<std::string, Table, std::less<>> words;
  std::set<std::string, std::less<>> logged;
};

State& S() {
  static State s;
  return s;
}

// A resource that is missing or malformed gives an empty table, so lookups go on to their
// fallbacks.
Table LoadTable(const std::string& resource) {
  Table t;
  auto text = platform::Resources::LoadText(resource);
  if (!text) {
    platform::Log::Warningf("no text table '{}'", resource);
    return t;
  }
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
  // ends in the error branch below.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    platform::Log::Errorf("text table '{}' is not a JSON object", resource);
    return t;
  }
  for (auto& [k, v] : doc.items())
    if (v.is_string()) t.emplace(k, v.get<std::string>());
  return t;
}

// The folder is not part of the cache key, so a given map must be used with the same folder every
// time. An empty table from a failed load is cached too, which means the load is not tried again
// before Reset.
Table& TableOf(std::map<std::string, Table, std::less<>>& tables, std::string_view folder,
               std::string_view lang) {
  auto it = tables.find(lang);
  if (it == tables.end())
    it = tables.emplace(std::string(lang), LoadTable(std::string(folder) + "/" + std::string(lang))).first;
  return it->second;
}

const std::string* Find(const Table& t, std::string_view key) {
  auto it = t.find(key);
  return it == t.end() ? nullptr : &it->second;
}

// The insert succeeds only for a new id, such as "word/de/apple", so a text asked for every frame
// does not flood the log.
void LogMissOnce(std::string_view what, std::string_view lang, std::string_view key) {
  std::string id = std::string(what) + "/" + std::string(lang) + "/" + std::string(key);
  if (S().logged.insert(id).second) platform::Log::Warningf("no {} '{}' in language '{}'", what, key, lang);
}

// For a key absent everywhere, lang "de" logs the German miss, tries English, logs that miss and
// returns the key. With lang "en" the second step is skipped, since it would search the same table
// again.
std::string Lookup(std::map<std::string, Table, std::less<>>& tables, std::string_view folder,
                   std::string_view what, std::string_view lang, std::string_view key) {
  if (const std::string* v = Find(TableOf(tables, folder, lang), key)) return *v;
  LogMissOnce(what, lang, key);
  if (lang != Texts::kEnglish) {
    if (const std::string* v = Find(TableOf(tables, folder, Texts::kEnglish), key)) return *v;
    LogMissOnce(what, Texts::kEnglish, key);
  }
  return std::string(key);
}

std::vector<std::string> KeysOf(const Table& t) {
  std::vector<std::string> out;
  for (auto& [k, v] : t) out.push_back(k);
  return out;
}

}  // namespace

const std::vector<std::string>& Texts::Languages() {
  static const std::vector<std::string> langs{"en", "es", "fr", "de"};
  return langs;
}

bool Texts::IsLanguage(std::string_view lang) {
  for (auto& l : Languages())
    if (l == lang) return true;
  return false;
}

// The reference is to the live state and shows later changes; copy it to remember a language.
const std::string& Texts::Language() { return S().language; }

void Texts::SetLanguage(std::string_view lang) {
  std::string next = IsLanguage(lang) ? std::string(lang) : std::string(kEnglish);
  // Choosing the language already in use leaves the revision alone and requests no assets.
  if (next == S().language) return;
  S().language = std::move(next);
  ++S().revision;
  platform::RequestLanguageAssets(S().language);  // its voices, where they come later (the browser)
}

int Texts::Revision() { return S().revision; }

// Codes must match exactly, so "de-AT" is passed over. With nothing forced, setting "xx" and
// device languages "it", "fr", the result is "fr".
std::string Texts::PickLanguage(std::string_view forced, std::string_view setting,
                                const std::vector<std::string>& device) {
  if (IsLanguage(forced)) return std::string(forced);
  if (IsLanguage(setting)) return std::string(setting);
  for (auto& d : device)
    if (IsLanguage(d)) return d;
  return std::string(kEnglish);
}

void Texts::ChooseLanguage(std::string_view setting) {
  SetLanguage(PickLanguage(S().forced, setting, platform::PreferredLanguages()));
}

// Only stores the choice; the language in use changes at the next ChooseLanguage.
void Texts::SetForcedLanguage(std::string_view lang) { S().forced = std::string(lang); }
const std::string& Texts::ForcedLanguage() { return S().forced; }

std::string Texts::Get(std::string_view key) { return GetIn(S().language, key); }

std::string Texts::GetOr(std::string_view key, std::string_view fallback) {
  const std::string* v = Find(TableOf(S().texts, "data/texts", S().language), key);
  return v ? *v : std::string(fallback);
}

std::string Texts::GetIn(std::string_view lang, std::string_view key) {
  return Lookup(S().texts, "data/texts", "text", lang, key);
}

std::string Texts::Format(std::string_view key, std::initializer_list<std::string_view> args) {
  std::string text = Get(key);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      std::size_t close = text.find('}', i);
      // Accepts one or two characters between the braces: "{}" is too short and "{100}" too long,
      // and both stay in the text as written.
      if (close != std::string::npos && close > i + 1 && close - i <= 3) {
        std::size_t n = 0;
        bool digits = true;
        for (std::size_t j = i + 1; j < close; ++j) {
          if (text[j] < '0' || text[j] > '9') digits = false;
          // For a non-digit this value is meaningless, but the flag cleared above keeps it from
          // being used.
          n = n * 10 + static_cast<std::size_t>(text[j] - '0');
        }
        if (digits && n < args.size()) {
          // Arguments go straight to the output and are not scanned again, so braces inside them
          // stay literal. An index without an argument, such as "{2}" with two arguments, is
          // copied unchanged.
          out += *(args.begin() + n);
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

// Asking about a language that has no table still caches an empty one and logs the failed load.
bool Texts::Has(std::string_view lang, std::string_view key) {
  return Find(TableOf(S().texts, "data/texts", lang), key) != nullptr;
}

std::vector<std::string> Texts::Keys(std::string_view lang) {
  return KeysOf(TableOf(S().texts, "data/texts", lang));
}

std::string Texts::Word(std::string_view objectName) { return WordIn(S().language, objectName); }

std::string Texts::WordIn(std::string_view lang, std::string_view objectName) {
  return Lookup(S().words, "data/words", "word", lang, objectName);
}

std::string Texts::WordOr(std::string_view objectName, std::string_view fallback) {
  if (const std::string* v = Find(TableOf(S().words, "data/words", S().language), objectName)) return *v;
  LogMissOnce("word", S().language, objectName);
  return std::string(fallback);
}

bool Texts::HasWord(std::string_view lang, std::string_view objectName) {
  return Find(TableOf(S().words, "data/words", lang), objectName) != nullptr;
}

std::vector<std::string> Texts::WordNames(std::string_view lang) {
  return KeysOf(TableOf(S().words, "data/words", lang));
}

std::string Texts::LocalResource(std::string_view name, std::initializer_list<std::string_view> extensions) {
  if (S().language == kEnglish) return std::string(name);
  const std::size_t slash = name.rfind('/');
  // The folder keeps its trailing slash. A name without one has an empty folder, so "logo" becomes
  // "de/logo" in German.
  const std::string folder =
      slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
  std::string local = folder + S().language + "/" + std::string(name.substr(folder.size()));
  return platform::Resources::Resolve(local, extensions) ? local : std::string(name);
}

void Texts::AddWord(std::string_view lang, std::string_view objectName, std::string_view word) {
  if (!IsLanguage(lang) || objectName.empty() || word.empty()) return;
  // Fetching the table first loads the built-in words, so the new word is laid over them. An entry
  // created without that load would hide the whole built-in table.
  Table& t = TableOf(S().words, "data/words", lang);
  t.insert_or_assign(std::string(objectName), std::string(word));
  ++S().revision;
}

void Texts::Reset() {
  // The revision carries on across the reset. If it restarted at 0, it could come back to a number
  // a caller had remembered, and that caller would keep its old texts.
  const int revision = S().revision + 1;
  S() = State{};
  S().revision = revision;
}

}  // namespace Kibero
