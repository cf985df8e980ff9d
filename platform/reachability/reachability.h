#pragma once

namespace platform {

// How the device can reach the internet, as the operating system reports it. Nothing is sent to
// find out; the stand-in answers what the app or a test set.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

// The network state of this process: reachable by a local network unless set otherwise.
class Reachability {
 public:
  static NetworkReachability Current();
  static void Set(NetworkReachability reachability);
};

// Makes a network state current for its lifetime (tests), then puts the previous one back.
class ScopedReachability {
 public:
  explicit ScopedReachability(NetworkReachability reachability);
  ~ScopedReachability();
  ScopedReachability(const ScopedReachability&) = delete;
  ScopedReachability& operator=(const ScopedReachability&) = delete;

 private:
  NetworkReachability previous_;
};

}  // namespace platform
