#pragma once

#include <string>
#include <vector>

namespace platform {

// The running app as the platform reports it, and the platform's URL opener. The stand-in hands
// nothing to the system (no browser, no shell): it records each address it is asked to open.
class Application {
 public:
  static constexpr const char* DefaultIdentifier = "com.popups.arena";

  static const std::string& Identifier();
  static void SetIdentifier(std::string identifier);

  static void OpenURL(const std::string& url);
  // Every address opened since the last Reset, in order.
  static const std::vector<std::string>& OpenedUrls();

  // The default identifier and no opened addresses, as at process start (tests).
  static void Reset();
};

}  // namespace platform
