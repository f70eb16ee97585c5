#pragma once
// Which store variant this build targets: iOS, Google Play or Amazon. On Android the built-in
// "BillingMode" text decides: Google Play when it mentions "GooglePlay", Amazon otherwise.
namespace Kibero {

class PlatformChecker {
 public:
  PlatformChecker();

  bool IsGoogle() const { return m_isGoogle; }
  bool IsIos() const { return m_isIos; }
  bool IsAndroid() const { return !m_isIos; }
  bool IsAmazon() const { return !m_isGoogle; }

 private:
  bool m_isGoogle = false;
  bool m_isIos = false;
};

}  // namespace Kibero
