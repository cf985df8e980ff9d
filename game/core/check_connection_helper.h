#pragma once

namespace ProjectUtils {

// One-line reachability tests for screens and the ad code: true when the device can reach the
// network by carrier data or a local network. Nothing is sent and nothing is opened.
class CheckConnectionHelper {
 public:
  static bool IsConnected();
  // The rate-us button's test; despite its name it opens no popup.
  static bool CheckIfOpenConnectionPopup() { return IsConnected(); }
  // The connection popup's retry.
  static bool GetIsConnected() { return IsConnected(); }
};

}  // namespace ProjectUtils
