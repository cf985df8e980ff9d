/*
 * Checks how a runtime orders and limits its modules: the stage callbacks a module overrides
 * decide when it runs, and two modules cannot share a stage. The small modules here write to the
 * fixture's journal or count their own constructions, so the tests can see order and refusals from
 * outside.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using Lines = std::vector<std::string>;

struct Agents : engine::RuntimeModule {
  explicit Agents(engine::Runtime&) {}
  void OnSimulate() override { journal->Add("agents"); }
  Journal* journal = nullptr;
};

struct Animators : engine::RuntimeModule {
  explicit Animators(engine::Runtime&) {}
  void OnAnimate() override { journal->Add("animators"); }
  Journal* journal = nullptr;
};

struct OtherAgents : engine::RuntimeModule {
  explicit OtherAgents(engine::Runtime&) { ++made; }
  void OnSimulate() override {}
  static inline int made = 0;
};

// A module taking part in no stage, as an audio output or a camera registry.
struct Registry : engine::RuntimeModule {
  explicit Registry(engine::Runtime&) {}
};

class ModuleSlotsTest : public CoreTest {};

TEST_F(ModuleSlotsTest, StagesRunInTheirOrderWhicheverModuleWasCreatedFirst) {
  runtime.GetModule<Registry>();
  // Set before the first step, because the callback dereferences the pointer.
  runtime.GetModule<Animators>().journal = &journal;
  runtime.GetModule<Agents>().journal = &journal;
  runtime.Step();
  EXPECT_EQ(journal.Texts(), (Lines{"agents", "animators"}));
}

TEST_F(ModuleSlotsTest, ASecondModuleForATakenStageIsRefusedBeforeItIsMade) {
  runtime.GetModule<Agents>();
  // The counter is static and outlives a single test, so it is zeroed before the refusal is
  // measured.
  OtherAgents::made = 0;
  EXPECT_THROW(runtime.GetModule<OtherAgents>(), std::logic_error);
  EXPECT_EQ(OtherAgents::made, 0);
  EXPECT_EQ(runtime.FindModule<OtherAgents>(), nullptr);
  // A refusal leaves the runtime able to take a module that claims no stage.
  EXPECT_NO_THROW(runtime.GetModule<Registry>());
}

}  // namespace
}  // namespace core_test
