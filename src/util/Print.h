#pragma once
// Debug printing. In a release build (NDEBUG) every call does nothing; in a debug build the text
// goes to the platform log.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Kibero {

class Print {
 public:
  // A piece of text with a colour for rich-text markup.
  struct Txt {
    template <typename T>
    explicit Txt(const T& t, std::string c = "white")
        : Text(ToText(t)), Color(c.empty() ? "white" : std::move(c)) {}
    std::string GetText() const { return fmt::format("<color={}>{}</color>", Color, Text); }

    std::string Text;
    std::string Color;
  };

  template <typename... A>
  static void Log(const A&... values) {
    static_assert((fmt::is_formattable<A>::value && ...), "Print::Log needs formattable values");
#ifndef NDEBUG
    std::string line;
    ((line += (line.empty() ? "" : " "), line += ToText(values)), ...);
    Write(line);
#else
    ((void)values, ...);
#endif
  }
  // The message tinted with a colour name or code.
  static void LogColor(std::string_view color, std::string_view msg);
  static void Log(const std::vector<Txt>& texts);

  static constexpr bool Enabled() {
#ifndef NDEBUG
    return true;
#else
    return false;
#endif
  }

 private:
  template <typename T>
  static std::string ToText(const T& t) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
      return std::string(std::string_view(t));
    else
      return fmt::format("{}", t);
  }
  static void Write(std::string_view line);
};

}  // namespace Kibero
