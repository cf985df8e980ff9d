#include <vector>

#include <gtest/gtest.h>

#include "engine/present/frame_pacer.h"

namespace {

// A scripted clock: each frame's work takes the next scripted time; sleeping advances the clock.
struct ScriptedTime {
  double now = 0.0;
  std::vector<double> slept;
};

TEST(FramePacerTest, FramesKeepToTheirPeriodAndALateFrameIsNotCaughtUp) {
  ScriptedTime time;
  engine::FramePacer pacer(
      0.01, [&] { return time.now; },
      [&](double seconds) {
        time.slept.push_back(seconds);
        time.now += seconds;
      });
  pacer.Start();
  struct Frame {
    double work;
    double sleep;  // expected wait after it; 0: none
  };
  const Frame frames[] = {
      {0.004, 0.006},  // on time
      {0.009, 0.001},
      {0.025, 0.0},    // late: the next frame gets a whole period, not less
      {0.002, 0.008},
  };
  for (const Frame& frame : frames) {
    time.slept.clear();
    time.now += frame.work;
    pacer.Wait();
    if (frame.sleep == 0.0) {
      EXPECT_TRUE(time.slept.empty());
    } else {
      ASSERT_EQ(time.slept.size(), 1u);
      EXPECT_NEAR(time.slept[0], frame.sleep, 1e-9);
    }
  }
  EXPECT_EQ(pacer.frames(), 4);
  EXPECT_EQ(pacer.lateFrames(), 1);
  EXPECT_NEAR(pacer.worstWork(), 0.025, 1e-9);
  EXPECT_NEAR(pacer.averageWork(), 0.040 / 4, 1e-9);
}

}  // namespace
