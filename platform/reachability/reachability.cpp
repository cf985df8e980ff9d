/*
 * Holds one network state for the process in a function-local static, which starts as a local
 * network. ScopedReachability saves the state before it sets its own and writes it back on
 * destruction.
 */
#include "platform/reachability/reachability.h"

namespace platform {

namespace {

NetworkReachability& CurrentSlot() {
  static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  return reachability;
}

}  // namespace

NetworkReachability Reachability::Current() { return CurrentSlot(); }

void Reachability::Set(NetworkReachability reachability) { CurrentSlot() = reachability; }

ScopedReachability::ScopedReachability(NetworkReachability reachability) : previous_(Reachability::Current()) {
  Reachability::Set(reachability);
}

ScopedReachability::~ScopedReachability() { Reachability::Set(previous_); }

}  // namespace platform
