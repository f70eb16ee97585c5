/*
 * Reads typed values out of one JSON command and throws AutomationError as soon as a value does
 * not fit. The getters look their key up through Find, check type and range, and only then
 * convert. All refusals go through Bad, so a message names the key and the accepted form. A
 * fallback is returned as given, without a range check, so callers must pass one that already
 * fits.
 */
#include "platform/automation/AutomationArgs.h"

#include <fmt/format.h>

#include <cmath>

namespace platform {
namespace {

// Being noreturn lets the getters dereference the fallback or value right after the call. An
// absent required key reads, for example, "level" must be given: a whole number from 0 to 999.
[[noreturn]] void Bad(const char* key, const std::string& what) {
  throw AutomationError(fmt::format("\"{}\" must be {}", key, what));
}

// The range is tested in double, before Number narrows to float. NaN would pass both comparisons,
// hence the isfinite test.
double CheckedNumber(const Json& v, const char* key, double min, double max) {
  if (!v.is_number()) Bad(key, fmt::format("a number from {:g} to {:g}", min, max));
  const double d = v.get<double>();
  if (!std::isfinite(d) || d < min || d > max) Bad(key, fmt::format("a number from {:g} to {:g}", min, max));
  return d;
}

}  // namespace

// A key present with the value null is still found, so it fails the type check instead of taking
// the fallback. The pointer reaches into the command.
const Json* AutomationArgs::Find(const char* key) const {
  auto it = m_cmd.find(key);
  return it == m_cmd.end() ? nullptr : &*it;
}

float AutomationArgs::Number(const char* key, double min, double max, std::optional<float> fallback) const {
  const Json* v = Find(key);
  if (!v) {
    if (!fallback) Bad(key, fmt::format("given: a number from {:g} to {:g}", min, max));
    return *fallback;
  }
  return static_cast<float>(CheckedNumber(*v, key, min, max));
}

int AutomationArgs::Int(const char* key, int min, int max, std::optional<int> fallback) const {
  const Json* v = Find(key);
  const std::string what = fmt::format("a whole number from {} to {}", min, max);
  if (!v) {
    if (!fallback) Bad(key, "given: " + what);
    return *fallback;
  }
  if (!v->is_number()) Bad(key, what);
  const double d = v->get<double>();
  // Going through double accepts 3.0 as 3 and refuses 3.5. The range must hold before the cast,
  // because converting an unrepresentable double to int is undefined.
  if (!std::isfinite(d) || d != std::floor(d) || d < min || d > max) Bad(key, what);
  return static_cast<int>(d);
}

bool AutomationArgs::Bool(const char* key, std::optional<bool> fallback) const {
  const Json* v = Find(key);
  if (!v) {
    if (!fallback) Bad(key, "given: true or false");
    return *fallback;
  }
  if (!v->is_boolean()) Bad(key, "true or false");
  return v->get<bool>();
}

std::string AutomationArgs::String(const char* key, std::optional<std::string> fallback,
                                   std::size_t maxBytes) const {
  const Json* v = Find(key);
  if (!v) {
    if (!fallback) Bad(key, "a string");
    return *fallback;
  }
  if (!v->is_string()) Bad(key, "a string");
  const auto& s = v->get_ref<const std::string&>();
  // The limit counts bytes, so non-ASCII text reaches it with fewer characters.
  if (s.size() > maxBytes) Bad(key, fmt::format("a string of at most {} bytes", maxBytes));
  return s;
}

Vec2 AutomationArgs::Pair(const char* key) const {
  const Json* v = Find(key);
  const std::string what =
      fmt::format("[x, y] with numbers from {:g} to {:g}", -kMaxCoordinate, kMaxCoordinate);
  if (!v || !v->is_array() || v->size() != 2) Bad(key, what);
  auto coordinate = [&](const Json& c) {
    if (!c.is_number()) Bad(key, what);
    const double d = c.get<double>();
    if (!std::isfinite(d) || std::abs(d) > kMaxCoordinate) Bad(key, what);
    return static_cast<float>(d);
  };
  return {coordinate((*v)[0]), coordinate((*v)[1])};
}

}  // namespace platform
