/*
 * Reads the platform's current reachability and counts carrier data and local network alike as
 * connected; any other value gives false.
 */
#include "game/core/check_connection_helper.h"

#include "platform/reachability/reachability.h"

namespace ProjectUtils {

bool CheckConnectionHelper::IsConnected() {
  const auto reachability = platform::Reachability::Current();
  return reachability == platform::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reachability == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace ProjectUtils
