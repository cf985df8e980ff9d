/*
 * Gives one tween a getter, setter or callback that throws and checks that the failure stays with
 * that tween. A healthy tween runs beside it on the same runtime and must still complete. The
 * fixture's value carries over between rounds, so each round has to put it back.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using tween_test::TweenTest;

enum class Thrower { Getter, Setter, OnUpdate, OnComplete };

// A tween whose getter, setter or callback throws is logged and ends; a tween beside it runs on.
TEST_F(TweenTest, ThrowingCallbackEndsOnlyThatTween) {
  struct Case {
    Thrower thrower;
    const char* logged;
  };
  const Case cases[] = {
      {Thrower::Getter, "Tween start threw: boom"},
      {Thrower::Setter, "Tween value threw: boom"},
      {Thrower::OnUpdate, "Tween OnUpdate threw: boom"},
      {Thrower::OnComplete, "Tween OnComplete threw: boom"},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    auto throwIf = [&](Thrower at) {
      if (c.thrower == at) throw std::runtime_error("boom");
    };
    int faultyCompletions = 0;
    engine::Tween faulty = engine::TweenTo([&] { throwIf(Thrower::Getter); return 0.0f; },
                                           [&](float) { throwIf(Thrower::Setter); }, 1.0f, 0.25)
                               .OnUpdate([&] { throwIf(Thrower::OnUpdate); })
                               .OnComplete([&] {
                                 // Counted before the throw, so the OnComplete case still records
                                 // its one call; in the other cases the tween ends early and the
                                 // count stays 0.
                                 ++faultyCompletions;
                                 throwIf(Thrower::OnComplete);
                               });
    bool otherCompleted = false;
    engine::TweenTo(Get(), Set(), 1.0f, 0.5).OnComplete([&] { otherCompleted = true; });
    // 40 frames of 1/64 s make 0.625 s, past both the 0.25 s tween and the 0.5 s one.
    runtime.RunFrames(40);

    const std::string what = c.logged;
    EXPECT_EQ(log.Count(what), 1) << what;
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << what;
    EXPECT_FALSE(faulty.IsActive()) << what;
    EXPECT_EQ(faultyCompletions, c.thrower == Thrower::OnComplete ? 1 : 0) << what;
    EXPECT_TRUE(otherCompleted) << what;
    EXPECT_EQ(value, 1.0f) << what;
    // Without this the next healthy tween would start at its end value, and the check on it would
    // prove nothing.
    value = 0.0f;
  }
}

}  // namespace
