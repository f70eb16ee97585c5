/*
 * Turns an integer into words by range-checking it, choosing a language by its code and handing
 * over to one builder per language. Each builder looks up words in its own tables: a local
 * below100 spells the last two digits, and the code after it puts the hundreds in front. The
 * builders do no checks of their own and index the tables directly, so they rely on the entry
 * point to pass only 0 to 999. No state is kept between calls.
 */
#include "util/NumberWords.h"

namespace Kibero {

namespace {

std::string English(int n) {
  static const char* const small[] = {"zero",    "one",     "two",       "three",    "four",
                                      "five",    "six",     "seven",     "eight",    "nine",
                                      "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                      "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  // The two empty entries keep the index equal to the tens digit; they are never read, since
  // values under 20 return earlier.
  static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                     "fifty", "sixty", "seventy", "eighty", "ninety"};
  auto below100 = [&](int v) -> std::string {
    if (v < 20) return small[v];
    return std::string(tens[v / 10]) + (v % 10 ? std::string("-") + small[v % 10] : "");
  };
  if (n < 100) return below100(n);
  std::string out = std::string(small[n / 100]) + " hundred";
  // Skipped for round hundreds, which would otherwise end in "and zero".
  if (n % 100) out += " and " + below100(n % 100);
  return out;
}

std::string Spanish(int n) {
  // Runs to 29 because the twenties are single words; only from 30 on are tens and units joined
  // with " y ".
  static const char* const small[] = {
      "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",
      "seis",         "siete",       "ocho",       "nueve",       "diez",       "once",
      "doce",         "trece",       "catorce",    "quince",      "dieciséis",  "diecisiete",
      "dieciocho",    "diecinueve",  "veinte",     "veintiuno",   "veintidós",  "veintitrés",
      "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
  static const char* const tens[] = {"",          "",        "",        "treinta", "cuarenta",
                                     "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
  static const char* const hundreds[] = {
      "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
      "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
  auto below100 = [&](int v) -> std::string {
    if (v < 30) return small[v];
    return std::string(tens[v / 10]) + (v % 10 ? std::string(" y ") + small[v % 10] : "");
  };
  if (n < 100) return below100(n);
  // Exactly 100 has its own form; 101 takes "ciento" from the table and gives "ciento uno".
  if (n == 100) return "cien";
  return std::string(hundreds[n / 100]) + (n % 100 ? " " + below100(n % 100) : "");
}

std::string French(int n) {
  static const char* const small[] = {
      "zéro", "un",   "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",     "huit",     "neuf",
      "dix",  "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
  static const char* const tens[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};
  auto below100 = [&](int v) -> std::string {
    if (v < 20) return small[v];
    if (v < 70) {
      const int u = v % 10;
      if (u == 0) return tens[v / 10];
      return std::string(tens[v / 10]) + (u == 1 ? " et un" : std::string("-") + small[u]);
    }
    // The seventies count on from sixty with the words for 10 to 19: 75 reads small[15],
    // "soixante-quinze", and 71 gives "soixante et onze".
    if (v < 80) return std::string("soixante") + (v == 71 ? " et " : "-") + small[v - 60];
    if (v == 80) return "quatre-vingts";
    // Covers 81 to 99, so the index runs from 1 to 19: 91 reads small[11], "quatre-vingt-onze".
    return std::string("quatre-vingt-") + small[v - 80];
  };
  if (n < 100) return below100(n);
  const int h = n / 100, rest = n % 100;
  // The plural "cents" appears only when nothing follows: 200 is "deux cents", 201 "deux cent un".
  std::string out = h == 1 ? "cent" : std::string(small[h]) + (rest ? " cent" : " cents");
  if (rest) out += " " + below100(rest);
  return out;
}

std::string German(int n) {
  static const char* const small[] = {"null",     "eins",     "zwei",     "drei",     "vier",
                                      "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                      "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                      "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
  static const char* const tens[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                     "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
  auto below100 = [&](int v) -> std::string {
    if (v < 20) return small[v];
    const int u = v % 10;
    if (u == 0) return tens[v / 10];
    // The unit comes before the ten, and 1 loses its s: 21 is "einundzwanzig".
    return std::string(u == 1 ? "ein" : small[u]) + "und" + tens[v / 10];
  };
  if (n < 100) return below100(n);
  const int h = n / 100, rest = n % 100;
  // A final 1 keeps its s because below100 reads it from the table: 101 is "einhunderteins".
  return std::string(h == 1 ? "ein" : small[h]) + "hundert" + (rest ? below100(rest) : "");
}

}  // namespace

std::string NumberWords::Of(int n, std::string_view lang) {
  // Keeps the table indexes in bounds; -5 comes back as "-5".
  if (n < 0 || n > 999) return std::to_string(n);
  // Codes must match exactly, so "es-MX" or "ES" falls through to English.
  if (lang == "es") return Spanish(n);
  if (lang == "fr") return French(n);
  if (lang == "de") return German(n);
  return English(n);
}

}  // namespace Kibero
