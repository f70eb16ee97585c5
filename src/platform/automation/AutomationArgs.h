#pragma once
// The arguments of one automation command, read with checks: a missing, mistyped, non-finite or
// out-of-range argument throws AutomationError, which the session turns into an error answer.
//
//   session.AddCommand("select", [](const AutomationArgs& args, OrderedJson& answer) {
//     int level = args.Int("level", 0, 999);              // required whole number
//     float dt = args.Number("dt", 0, 1, 1.0f / 60.0f);   // optional, with a default
//     answer["level"] = level;
//   });
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/Math.h"
#include "platform/json/JsonRecord.h"

namespace platform {

class Application;

// A command that cannot run as asked: answered with {"ok":false,"error":what()}.
struct AutomationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class AutomationArgs {
 public:
  AutomationArgs(Application& app, const Json& command) : m_app(app), m_cmd(command) {}

  Application& App() const { return m_app; }
  const Json& Raw() const { return m_cmd; }
  bool Has(const char* key) const { return m_cmd.contains(key); }

  // A finite number in [min, max]; fallback when absent (required when no fallback is given).
  float Number(const char* key, double min, double max, std::optional<float> fallback = std::nullopt) const;
  // A whole number in [min, max] (a fraction is an error, not rounded).
  int Int(const char* key, int min, int max, std::optional<int> fallback = std::nullopt) const;
  bool Bool(const char* key, std::optional<bool> fallback = std::nullopt) const;
  // A string of at most maxBytes bytes.
  std::string String(const char* key, std::optional<std::string> fallback = std::nullopt,
                     std::size_t maxBytes = 4096) const;
  // [x, y] with both coordinates finite and within kMaxCoordinate.
  Vec2 Pair(const char* key) const;

  // Screen coordinates further out than this are refused.
  static constexpr double kMaxCoordinate = 1e6;

 private:
  const Json* Find(const char* key) const;

  Application& m_app;
  const Json& m_cmd;
};

}  // namespace platform
