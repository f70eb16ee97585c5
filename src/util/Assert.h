#pragma once
// Debug assertions. In a release build (NDEBUG) they do nothing; in a debug build a failed check
// writes an error line to the platform log (the game goes on).
#include <string_view>

namespace platform {
class GameObject;
}

namespace Kibero {

class Assert {
 public:
  template <typename P>
  static void Null(const P& obj, std::string_view err) {
    if (!obj) Fail(err, nullptr);
  }
  template <typename P>
  static void Null(const P& obj, const platform::GameObject* go, std::string_view err) {
    if (!obj) Fail(err, go);
  }
  static void If(bool condition, std::string_view err) {
    if (!condition) Fail(err, nullptr);
  }

 private:
  static void Fail(std::string_view err, const platform::GameObject* go);
};

}  // namespace Kibero
