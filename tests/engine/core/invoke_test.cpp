/*
 * Exercises delayed calls by method name: a component registers methods under string names, Invoke
 * queues a name with a delay, and the scheduler runs it between Update and LateUpdate of the frame
 * in which it falls due. The Gun component writes what ran to a journal, whose texts and frame
 * numbers the tests compare after stepping the runtime. Frames last a sixtieth of a second unless
 * a test changes that, so a delay of 0.1 is due at frame 6 and 0.05 at frame 3.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using Lines = std::vector<std::string>;
using Frames = std::vector<std::int64_t>;

struct Gun : engine::Component {
  explicit Gun(Journal& journal) : journal_(&journal) {
    // Invoke finds a method by this string, so a method left out here could not be reached by
    // name.
    RegisterMethod("Fire", &Gun::Fire);
    RegisterMethod("Reload", &Gun::Reload);
    RegisterMethod("Jam", &Gun::Jam);
    RegisterMethod("Burst", &Gun::Burst);
  }
  void Fire() { journal_->Add("fire"); }
  void Reload() { journal_->Add("reload"); }
  void Jam() { throw std::runtime_error("jammed"); }
  // Fires three times, a tenth of a second apart, by invoking itself.
  void Burst() {
    journal_->Add("burst");
    // The calls raise bursts_ to 1, 2 and 3; the third fails the test and queues nothing, which
    // ends the chain.
    if (++bursts_ < 3) Invoke("Burst", 0.1f);
  }
  // Journaling both frame callbacks lets a test see where in the frame an invoke ran.
  void Update() override { journal_->Add("update"); }
  void LateUpdate() override { journal_->Add("late update"); }

  Journal* journal_;
  int bursts_ = 0;
};

class InvokeTest : public CoreTest {
 protected:
  std::vector<std::pair<std::string, double>> Pending(const engine::Ref<Gun>& gun) {
    std::vector<std::pair<std::string, double>> pending;
    for (const auto& invoke : runtime.scheduler().PendingInvokes(*gun)) pending.emplace_back(invoke.method, invoke.dueTime);
    return pending;
  }
  // The base fixture is constructed before this member, so the journal and Make are ready for its
  // initializer.
  engine::Ref<Gun> gun = Make("gun")->AddComponent<Gun>(journal);
};

TEST_F(InvokeTest, SeveralCallsOfOneNameArePendingTogetherAndEachRunsWhenDue) {
  gun->Invoke("Fire", 0.1f);
  gun->Invoke("Fire", 0.2f);
  gun->Invoke("Fire", 0.1f);
  gun->Invoke("Reload", 0.05f);
  // The list comes back in request order, not due order: Reload is due first but was asked for
  // last, so it sits at index 3.
  auto pending = Pending(gun);
  ASSERT_EQ(pending.size(), 4u);
  EXPECT_EQ(pending[0].first, "Fire");
  EXPECT_NEAR(pending[0].second, 0.1, 1e-6);
  EXPECT_NEAR(pending[1].second, 0.2, 1e-6);
  EXPECT_EQ(pending[3].first, "Reload");
  EXPECT_NEAR(pending[3].second, 0.05, 1e-6);

  runtime.RunFrames(12);
  EXPECT_EQ(journal.FramesOf("fire"), (Frames{6, 6, 12}));
  EXPECT_EQ(journal.FramesOf("reload"), (Frames{3}));
  EXPECT_FALSE(gun->IsInvoking());
  EXPECT_TRUE(Pending(gun).empty());
}

TEST_F(InvokeTest, IsInvokingAndCancelInvokeByNameAndForAll) {
  gun->Invoke("Fire", 0.1f);
  gun->Invoke("Fire", 0.3f);
  gun->Invoke("Reload", 0.2f);
  EXPECT_TRUE(gun->IsInvoking("Fire"));
  EXPECT_TRUE(gun->IsInvoking());
  EXPECT_FALSE(gun->IsInvoking("Jam"));

  gun->CancelInvoke("Fire");
  EXPECT_FALSE(gun->IsInvoking("Fire"));
  EXPECT_TRUE(gun->IsInvoking("Reload"));
  gun->Invoke("Fire", 0.1f);
  gun->CancelInvoke();
  EXPECT_FALSE(gun->IsInvoking());
  // Thirty frames are half a second, past the longest delay of 0.3, so a call that survived the
  // cancelling would show up in the journal.
  runtime.RunFrames(30);
  EXPECT_EQ(journal.Texts("fire"), Lines{});
  EXPECT_EQ(journal.Texts("reload"), Lines{});
}

TEST_F(InvokeTest, CancellingOneComponentsInvokesLeavesAnothersAlone) {
  auto other = Make("other")->AddComponent<Gun>(journal);
  gun->Invoke("Fire", 0.1f);
  other->Invoke("Fire", 0.1f);
  gun->CancelInvoke();
  EXPECT_TRUE(other->IsInvoking("Fire"));
  runtime.RunFrames(6);
  EXPECT_EQ(journal.Count("fire"), 1);
}

TEST_F(InvokeTest, DestroyingTheComponentCancelsItsInvokes) {
  gun->Invoke("Fire", 0.1f);
  gun->Invoke("Reload", 0.0f);
  auto survivor = Make("survivor")->AddComponent<Gun>(journal);
  survivor->Invoke("Reload", 0.1f);
  // Destroy takes effect at the end of the next step, and the Ref can still be queried afterwards.
  // The later entry for "reload" at frame 6 is the survivor's.
  engine::Destroy(gun);
  runtime.Step();
  EXPECT_FALSE(gun->IsInvoking());
  EXPECT_TRUE(Pending(gun).empty());
  runtime.RunFrames(10);
  EXPECT_EQ(journal.Count("fire"), 0);
  // The destroy came at the end of frame 1: that frame's due invoke still ran.
  EXPECT_EQ(journal.FramesOf("reload"), (Frames{1, 6}));
}

TEST_F(InvokeTest, DestroyingTheObjectCancelsItsInvokes) {
  gun->Invoke("Fire", 0.1f);
  engine::Destroy(gun->gameObject());
  runtime.Step();
  EXPECT_FALSE(gun->IsInvoking());
  runtime.RunFrames(10);
  EXPECT_EQ(journal.Count("fire"), 0);
}

TEST_F(InvokeTest, AnInvokeOfZeroSecondsRunsAtTheNextFramesUpdateStage) {
  runtime.Step();
  // Drops what the first frame journaled, so that the comparison covers just the frame after the
  // Invoke.
  journal.Clear();
  gun->Invoke("Fire", 0.0f);
  runtime.Step();
  EXPECT_EQ(journal.Texts(), (Lines{"update", "fire", "late update"}));
}

TEST_F(InvokeTest, InvokesRunInScaledTime) {
  engine::Time::SetTimeScale(0.0f);
  gun->Invoke("Fire", 0.1f);
  runtime.RunFrames(30);
  EXPECT_EQ(journal.Count("fire"), 0);
  // At half speed a frame adds 1/120 of a second of scaled time, so 0.1 takes 12 frames. The 30
  // stopped frames count for nothing, which gives frame 30 + 12 = 42.
  engine::Time::SetTimeScale(0.5f);
  runtime.RunFrames(12);
  EXPECT_EQ(journal.FramesOf("fire"), (Frames{42}));
}

TEST_F(InvokeTest, AMethodMayInvokeItselfAgain) {
  gun->Invoke("Burst", 0.1f);
  runtime.RunFrames(30);
  EXPECT_EQ(journal.FramesOf("burst"), (Frames{6, 12, 18}));
}

TEST_F(InvokeTest, AThrowingInvokeIsLoggedAndTheOthersRun) {
  // Jam is due in the same frame as Fire and was requested first, so its exception comes before
  // Fire has run.
  gun->Invoke("Jam", 0.1f);
  gun->Invoke("Fire", 0.1f);
  runtime.RunFrames(6);
  EXPECT_EQ(log.Count("jammed"), 1);
  EXPECT_EQ(journal.FramesOf("fire"), (Frames{6}));
  EXPECT_EQ(journal.FramesOf("late update").size(), 6u);
}

TEST_F(InvokeTest, AnUnknownMethodIsReportedWhenDue) {
  gun->Invoke("Missing", 0.1f);
  runtime.RunFrames(5);
  EXPECT_TRUE(Errors().empty());
  runtime.Step();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(InvokeTest, DueInvokesRunInDueOrderThenRequestOrder) {
  gun->Invoke("Reload", 0.1f);
  gun->Invoke("Fire", 0.05f);
  gun->Invoke("Fire", 0.1f);
  // One long frame makes all three due at once.
  runtime.SetFrameDeltaTime(0.2);
  runtime.Step();
  EXPECT_EQ(journal.Texts(), (Lines{"update", "fire", "reload", "fire", "late update"}));
}

}  // namespace
}  // namespace core_test
