/*
 * Checks the component that plays clips by name, one at a time, at 60 frames per second. The
 * fixture gives a wing two clips that end and one that loops; the tests start a clip, let the
 * runtime advance and ask what is still playing. A clip stops at its end, by Stop, by another Play
 * or when its object is switched off.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Animation;
using engine::GameObject;

class ClipPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wing = GameObject::Create("Wing")->AddComponent<Animation>(std::vector<engine::AnimationClip>{
        {"Wing_In", 0.5f}, {"Wing_Out", 0.25f}, {"Flap", 1.0f, true}});
  }

  engine::Runtime runtime;
  engine::Ref<Animation> wing;
};

TEST_F(ClipPlayerTest, PlaysAClipByNameUntilItsEnd) {
  EXPECT_FALSE(wing->isPlaying());
  ASSERT_TRUE(wing->Play("Wing_In"));
  EXPECT_TRUE(wing->isPlaying());
  EXPECT_TRUE(wing->IsPlaying("Wing_In"));
  EXPECT_FALSE(wing->IsPlaying("Wing_Out"));
  runtime.RunFrames(29);
  EXPECT_TRUE(wing->IsPlaying("Wing_In"));
  runtime.Step();
  EXPECT_FALSE(wing->isPlaying()) << "0.5 s is 30 frames";
}

TEST_F(ClipPlayerTest, AnotherClipReplacesTheFirstAndLoopsKeepGoing) {
  wing->Play("Wing_In");
  runtime.RunFrames(10);
  wing->Play("Flap");
  EXPECT_FALSE(wing->IsPlaying("Wing_In"));
  runtime.RunFrames(150);
  EXPECT_TRUE(wing->IsPlaying("Flap"));
  // 150 frames are 2.5 s, which wraps to 0.5 in the one-second loop; the 10 frames of the replaced
  // clip do not count.
  EXPECT_NEAR(wing->time(), 0.5f, 1e-4f);
  wing->Stop();
  EXPECT_FALSE(wing->isPlaying());
}

TEST_F(ClipPlayerTest, ScaledTimeAndSwitchingOffStop) {
  wing->Play("Wing_Out");
  engine::Time::SetTimeScale(0.0f);
  // Far more than the clip's 15 frames, so only the zero time scale can keep it playing.
  runtime.RunFrames(100);
  EXPECT_TRUE(wing->IsPlaying("Wing_Out"));
  engine::Time::SetTimeScale(1.0f);
  wing->owner().SetActive(false);
  EXPECT_FALSE(wing->isPlaying());
}

TEST_F(ClipPlayerTest, ClipsByNameAndUnknownOnes) {
  ASSERT_NE(wing->GetClip("Wing_Out"), nullptr);
  EXPECT_FLOAT_EQ(wing->GetClip("Wing_Out")->length, 0.25f);
  EXPECT_EQ(wing->GetClip("Tail_In"), nullptr);
  wing->AddClip({"Wing_Out", 0.75f});
  // Still 3: adding a clip under a known name replaces the old one.
  EXPECT_EQ(wing->GetClipCount(), 3);
  EXPECT_FLOAT_EQ(wing->GetClip("Wing_Out")->length, 0.75f);
  EXPECT_THROW(wing->AddClip({"Broken", 0.0f}), std::invalid_argument);

  testing_support::LogCapture log;
  EXPECT_FALSE(wing->Play("Tail_In"));
  EXPECT_FALSE(wing->isPlaying());
  EXPECT_EQ(log.Count("clip 'Tail_In' could not be found"), 1);
}

TEST_F(ClipPlayerTest, ACopyHasTheClipsButDoesNotPlay) {
  wing->Play("Flap");
  auto copy = engine::Instantiate(wing->gameObject())->GetComponent<Animation>();
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_EQ(copy->GetClipCount(), 3);
}

}  // namespace
