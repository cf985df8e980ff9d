#pragma once

#include <memory>

namespace engine {

// Wall-clock seconds of the device's local time, independent of game time; keeps running while
// the app is paused. Tests install a ManualWallClock and move it by hand.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double NowSeconds() const = 0;
};

class SystemWallClock final : public WallClock {
 public:
  double NowSeconds() const override;
};

class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(double start = 0.0) : now_(start) {}
  double NowSeconds() const override { return now_; }
  void Set(double seconds) { now_ = seconds; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace engine
