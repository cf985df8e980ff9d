#pragma once

#include <functional>

namespace engine {

// Holds presented frames to a steady rate: each frame's deadline follows the last by one period,
// and the pacer sleeps until it. A frame that ran late moves the deadlines on instead of
// hurrying later frames: the simulation takes one fixed step per frame either way, so it stays
// what a headless run computes and only runs slower while the machine cannot keep up.
class FramePacer {
 public:
  using Clock = std::function<double()>;         // seconds
  using Sleep = std::function<void(double)>;     // seconds

  FramePacer(double period, Clock clock, Sleep sleep);
  // SDL's performance counter and delay.
  static FramePacer RealTime(double period);

  // Before the first frame.
  void Start();
  // After each frame's work: waits for the end of its period.
  void Wait();

  double period() const { return period_; }
  long long frames() const { return frames_; }
  // Frames that ended after their deadline.
  long long lateFrames() const { return late_; }
  // Seconds of work (between one Wait and the next), on average and at worst.
  double averageWork() const { return frames_ > 0 ? workTotal_ / static_cast<double>(frames_) : 0.0; }
  double worstWork() const { return workWorst_; }

 private:
  double period_;
  Clock clock_;
  Sleep sleep_;
  double deadline_ = 0.0;
  double frameStart_ = 0.0;
  long long frames_ = 0;
  long long late_ = 0;
  double workTotal_ = 0.0;
  double workWorst_ = 0.0;
};

}  // namespace engine
