/*
 * Checks when the scripted analytics SDK completes its calls and which value a lookup then gives.
 * The Runtime comes first in each test because pending calls complete only as it steps. Fetched
 * values stay out of GetValue until an activation has completed.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "platform/analytics/analytics_sdk.h"

namespace {

using platform::AnalyticsSdk;
using platform::FetchStatus;

engine::Task<> FetchAndActivate(AnalyticsSdk& sdk, std::vector<std::string>& steps) {
  co_await sdk.FetchAsync(0.0);
  steps.push_back("fetched at frame " + std::to_string(engine::Time::frameCount()));
  co_await sdk.ActivateAsync();
  steps.push_back("activated at frame " + std::to_string(engine::Time::frameCount()));
}

TEST(AnalyticsSdkTest, CompletionsResumeOnTheFrameLoopOneFrameAfterTheCall) {
  engine::Runtime runtime;
  platform::ScopedAnalyticsSdk sdk;
  sdk->ScriptFetch({true, {{"key", "7"}}});
  std::vector<std::string> steps;
  FetchAndActivate(*sdk, steps).Forget();
  // The coroutine has already run to its first co_await, so the fetch is pending while no step is
  // recorded.
  EXPECT_EQ(sdk->LastFetchStatus(), FetchStatus::Pending);
  EXPECT_TRUE(steps.empty());

  // Frame 1 completes the fetch and resumes the coroutine, which asks for the activation in that
  // same frame. The activation completes one frame later, in frame 2.
  runtime.Step();
  EXPECT_EQ(sdk->LastFetchStatus(), FetchStatus::Success);
  EXPECT_EQ(sdk->GetValue("key"), "");  // fetched, not active yet
  runtime.Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"fetched at frame 1", "activated at frame 2"}));
  EXPECT_EQ(sdk->GetValue("key"), "7");
}

TEST(AnalyticsSdkTest, ValuesFallBackToDefaultsWrittenAsText) {
  engine::Runtime runtime;
  platform::ScopedAnalyticsSdk sdk;
  sdk->SetDefaultsAsync({{"count", std::int64_t{30}}, {"flag", false}, {"text", std::string("x")}}).Forget();
  sdk->FetchAsync(0.0).Forget();  // no server scripted: the fetch fails
  runtime.RunFrames(2);
  EXPECT_EQ(sdk->LastFetchStatus(), FetchStatus::Failure);
  EXPECT_EQ(sdk->GetValue("count"), "30");
  EXPECT_EQ(sdk->GetValue("flag"), "false");
  EXPECT_EQ(sdk->GetValue("text"), "x");
  EXPECT_EQ(sdk->GetValue("missing"), "");
}

}  // namespace
