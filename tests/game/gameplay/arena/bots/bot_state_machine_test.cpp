/*
 * Drives bots through their states, roaming, chasing, attacking and being knocked back, by running
 * whole frames and checking state, agent, body and target after them. A spawned bot has no state
 * until the start signal sets it roaming, so tests call StartFight after SpawnBot. Sight of
 * another fighter then leads to a chase, and striking distance to a queued attack. A knock-back
 * hands the body from the navigation agent to physics, and its exit has to give it back whichever
 * way the state ends: by time, by a new target, by the end of the fight or by death.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/enemy_status.h"
#include "game/gameplay/arena/bots/enemy_use_weapon_controller.h"
#include "game/gameplay/character/weapons/melee_attack.h"
#include "game/gameplay/character/status/character_status.h"
#include "tests/support/practice/practice_stage.h"
#include "tests/game/gameplay/arena/bot_arena_fixture.h"

namespace bot_testing {
namespace {

using engine::Ref;
using Gameplay::Character::Enemy::Enemy;
using practice::SparringBot;

// This line is logged when the knock-back state is left. Counting it shows that the exit ran
// exactly once, which the state pointer alone cannot tell.
constexpr const char* kExitKnockBack = "exit KnockedBackState";

class BotStateMachineTest : public BotArenaTest {
 protected:
  // The states are members of the bot, so comparing addresses identifies the state of this very
  // bot and not just its kind.
  static bool Roaming(const Ref<Enemy>& bot) { return bot->CurrentState == &bot->RoamingAroundState; }
  static bool Chasing(const Ref<Enemy>& bot) { return bot->CurrentState == &bot->ChaseEnemyState; }
  static bool KnockedBack(const Ref<Enemy>& bot) { return bot->CurrentState == &bot->KnockedBackState; }
  // Health holds the full amount and MinusHealth the damage taken, so what is left is their
  // difference.
  static int Remaining(const Gameplay::Character::ICharacterBase& fighter) {
    return fighter.CharacterStatus()->Health - fighter.CharacterStatus()->MinusHealth;
  }
  static void SetRemaining(const Gameplay::Character::ICharacterBase& fighter, int remaining) {
    auto status = fighter.CharacterStatus();
    // Only the damage is changed and the full health stays: a fighter of 100 set to 59 gets a
    // MinusHealth of 41.
    status->MinusHealth = status->Health - remaining;
  }
  // A fighter from the bot template held still (no state machine, agent or volumes of its own).
  Ref<Enemy> Dummy(const glm::vec3& position, int charId, int health = 100) {
    auto dummy = practice::SpawnSparringBot(SparringBot{position, charId, "Dummy", health, 10});
    // This frame lets the fighters around the dummy notice it, so a bot may already have changed
    // state when the helper returns. The test of a fighter in striking distance during a
    // knock-back relies on that.
    runtime.Step();
    return dummy;
  }
};

TEST_F(BotStateMachineTest, WaitsHiddenWithoutAStateUntilTheFightStartsThenRoams) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  EXPECT_EQ(bot->CurrentState, nullptr);
  EXPECT_FALSE(bot->disableOnDie->activeSelf());
  EXPECT_FALSE(bot->navMeshAgent->enabled());
  runtime.RunFrames(10);
  EXPECT_EQ(bot->transform().position(), glm::vec3(0.0f)) << "no state, no motion";

  StartFight();
  // No frame runs between the signal and these checks: state, visibility, agent and first path are
  // all set while the signal is handled.
  EXPECT_TRUE(Roaming(bot));
  EXPECT_TRUE(bot->disableOnDie->activeSelf());
  EXPECT_TRUE(bot->navMeshAgent->enabled());
  EXPECT_TRUE(bot->navMeshAgent->hasPath());
}

TEST_F(BotStateMachineTest, ABotOffTheMeshIsWarnedOfOnceAndGoesBackToItsNearestPoint) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  runtime.Step();
  MoveTo(bot->owner(), {26.0f, 0.0f, 0.0f});  // beyond the 40 x 40 floor
  runtime.RunFrames(30);
  // Thirty frames pass with a single warning, so it is given once per departure and not once per
  // frame.
  EXPECT_EQ(LogCount("Enemy is off the navigation mesh; it goes back to the nearest point of it"), 1);
  EXPECT_TRUE(bot->navMeshAgent->isOnNavMesh());
  // The floor ends at 20, and the extra half unit leaves room for where the agent settles at the
  // edge.
  EXPECT_LT(bot->transform().position().x, 20.5f);
  EXPECT_TRUE(Roaming(bot) || Chasing(bot));
}

TEST_F(BotStateMachineTest, RoamsToANewPointWithinItsRadiusEachTimeItComesWithinTwoOfItsDestination) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  // The first destination is 3 ahead; the next one is drawn around where the bot then stands.
  random.generator().ScriptPoints({{0.0f, 0.2f}, {0.4f, 0.0f}});
  // The points have to be scripted before this call, because the first destination is drawn on
  // entering the roaming state. Points are scaled by the radius of 15: 0.2 gives 3 ahead, and 0.4
  // gives 6 to the side.
  StartFight();
  EXPECT_NEAR(bot->navMeshAgent->destination().z, 3.0f, 0.1f);
  // The first destination has x = 0, so an x above 1 can only come from the second draw.
  ASSERT_TRUE(RunUntil([&] { return bot->navMeshAgent->destination().x > 1.0f; }));
  const glm::vec3 at = bot->transform().position();
  EXPECT_LE(at.z, 3.0f);
  // The first point is at z = 3, so the redraw may happen from z = 1 onwards; 0.1 allows for the
  // distance covered in one frame.
  EXPECT_GE(at.z, 1.0f - 0.1f) << "within 2 of the first point";
  EXPECT_NEAR(bot->navMeshAgent->destination().x, at.x + 0.4f * 15.0f, 0.1f);
  EXPECT_NEAR(bot->navMeshAgent->destination().z, at.z, 0.1f);
  EXPECT_TRUE(Roaming(bot));
}

TEST_F(BotStateMachineTest, SightTakesAnyOtherFighterAsTargetAndTwoBotsChaseEachOther) {
  // The bots start 24 apart, out of each other's sight, so both are roaming when the moves below
  // bring them to 6 apart.
  auto first = SpawnBot({-12.0f, 0.0f, 0.0f}, 0);
  auto second = SpawnBot({12.0f, 0.0f, 0.0f}, 1);
  StartFight();
  MoveTo(first->owner(), {-3.0f, 0.0f, 0.0f});
  MoveTo(second->owner(), {3.0f, 0.0f, 0.0f});
  ASSERT_TRUE(RunUntil([&] { return Chasing(first) && Chasing(second); }, 5));
  EXPECT_TRUE(first->target == second);
  EXPECT_TRUE(second->target == first);
  // The line names the state the bot was in when it saw the other. Its last field is True for a
  // roaming bot; the tests below expect False for one that is chasing or knocked back.
  EXPECT_TRUE(log.Contains("this.me.CurrentState: Gameplay.Character.Enemy.StateMachine.RoamingAroundState; "
                           "Gameplay.Character.Enemy.StateMachine.KnockedBackState; True"));
}

TEST_F(BotStateMachineTest, AFighterWithTheBotsOwnCharIdIsNotSeen) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 4);
  StartFight();
  // Five units ahead is where other tests place a dummy that is seen at once, so the shared id is
  // the only reason for this one to be passed over.
  auto twin = Dummy({0.0f, 0.0f, 5.0f}, 4);
  runtime.RunFrames(3);
  EXPECT_TRUE(Roaming(bot));
  // The bot's own id is sorted out before the log line is written, not just before the target is
  // set.
  EXPECT_FALSE(log.Contains("this.me.CurrentState"));
}

TEST_F(BotStateMachineTest, ANewcomerInSightReplacesTheChasedTarget) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  auto first = Dummy({0.0f, 0.0f, 5.0f}, 1);
  ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 3));
  // The first dummy is still in sight and alive, so the change of target is due to the newcomer
  // alone.
  auto second = Dummy({-5.0f, 0.0f, 0.0f}, 2);
  ASSERT_TRUE(RunUntil([&] { return bot->target == second; }, 3));
  EXPECT_TRUE(Chasing(bot));
  EXPECT_TRUE(log.Contains("Gameplay.Character.Enemy.StateMachine.ChaseEnemyState; "
                           "Gameplay.Character.Enemy.StateMachine.KnockedBackState; False"));
}

TEST_F(BotStateMachineTest, AChaseEndsInRoamingOnceTheTargetIsGone) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  auto prey = Dummy({0.0f, 0.0f, 6.0f}, 1);
  ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 3));
  // The chase sets its destination in its own update, hence one more frame after the switch.
  runtime.Step();
  EXPECT_NEAR(bot->navMeshAgent->destination().z, 6.0f, 0.5f) << "heads for the target";
  // This is the call a dying fighter goes through; the chaser has to drop the target instead of
  // following an empty reference.
  prey->DisableAllProperties();
  ASSERT_TRUE(RunUntil([&] { return Roaming(bot); }, 3));
  EXPECT_FALSE(bot->target);
}

// The bot stops and queues an attack; at its next update it chases an equal or weaker target
// and roams away (forgetting it) from a stronger one.
struct StrikeCase {
  const char* name;
  // These are remaining amounts, not full health. The values differ by one at most, so the cases
  // pin the comparison exactly: equal health still counts as a chase.
  int botRemaining;
  int targetRemaining;
  bool chases;
};

class BotStrikeTest : public BotStateMachineTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(BotStrikeTest, AFighterSteppingIntoStrikingDistanceIsAttackedThenChasedOrLeft) {
  const auto& c = GetParam();
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  SetRemaining(*bot, c.botRemaining);
  auto dummy = Dummy({0.0f, 0.0f, 5.0f}, 1, 100);
  SetRemaining(*dummy, c.targetRemaining);
  ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 3)) << "seen first";
  // The bot has been moving since it saw the dummy, so the place is taken from where the bot
  // stands now.
  MoveTo(dummy->owner(), bot->transform().position() + glm::vec3(0.0f, 0.0f, 1.0f));
  // The attack state lasts from the physics step that reports the entry to the frame's update.
  runtime.Step();
  EXPECT_EQ(Chasing(bot), c.chases);
  EXPECT_EQ(Roaming(bot), !c.chases);
  EXPECT_EQ(bot->target == dummy, c.chases);
  const auto sword = bot->enemyUseWeaponController->meleeAttack;
  // This is checked in the roaming case too: leaving the target does not cancel the attack that
  // was already queued. A swing shows as canAttack turning false.
  EXPECT_TRUE(RunUntil([&] { return !sword->canAttack; }, 61)) << "a queued attack swings within a second";
}

INSTANTIATE_TEST_SUITE_P(Health, BotStrikeTest,
                         ::testing::Values(StrikeCase{"Stronger", 60, 59, true}, StrikeCase{"Equal", 60, 60, true},
                                           StrikeCase{"Weaker", 59, 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chased fighter that stays within striking distance keeps being struck: the bot does not
// stand next to it without swinging once its first attacks are spent.
TEST_F(BotStateMachineTest, AChasedFighterStayingInStrikingDistanceKeepsBeingStruck) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  // Blows of 1 keep the dummy alive through the whole run, and every landed blow adds exactly 1 to
  // its MinusHealth.
  bot->characterStatus->Damage = 1;
  // Weaker than the bot, so chased after each strike.
  auto dummy = Dummy({0.0f, 0.0f, 5.0f}, 1, bot->characterStatus->Health - 1);
  ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 3));
  const auto sword = bot->enemyUseWeaponController->meleeAttack;
  int swings = 0;
  float lastSwing = sword->timeAttack;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    runtime.Step();
    // Each swing stamps timeAttack anew, so a change from one frame to the next counts as one
    // swing, even if canAttack has come back in between.
    if (sword->timeAttack != lastSwing) ++swings;
    lastSwing = sword->timeAttack;
  }
  EXPECT_TRUE(Chasing(bot));
  // One entry into striking distance queues an attack once, so three swings in four seconds need
  // the chase to go on attacking.
  EXPECT_GE(swings, 3);
  EXPECT_GE(dummy->characterStatus->MinusHealth, 3) << "and the blows land";
}

// Two bots fight with their swords: the struck one is thrown back and then turns on its attacker.
TEST_F(BotStateMachineTest, ABotStruckByAnotherBotIsThrownBackAndTurnsOnItsAttacker) {
  auto first = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  auto second = SpawnBot({0.0f, 0.0f, 4.0f}, 1);
  StartFight();
  Ref<Enemy> struck;
  ASSERT_TRUE(RunUntil(
      [&] {
        // A knock-back ends by itself, so the struck bot is noted in the frame in which it is seen
        // in that state.
        if (KnockedBack(first)) struck = first;
        if (KnockedBack(second)) struck = second;
        return static_cast<bool>(struck);
      },
      300));
  const auto attacker = struck == first ? second : first;
  EXPECT_TRUE(struck->target == attacker);
  EXPECT_GT(struck->characterStatus->MinusHealth, 0);
  EXPECT_TRUE(struck->knockBackForce != glm::vec3(0.0f));
}

// Only a fighter strictly weaker than the bot is chased when it leaves the striking distance.
TEST_F(BotStateMachineTest, OnlyAWeakerFighterLeavingTheStrikingDistanceIsChased) {
  // The bot is left with 30, so the rounds cover a leaver of equal health and one with a single
  // point less. Equality decides differently here than after a strike, where an equal target is
  // chased.
  for (int leaverRemaining : {30, 29}) {
    auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 10 + leaverRemaining);
    StartFight();
    SetRemaining(*bot, 30);
    auto leaver = Dummy({0.0f, 0.0f, 5.0f}, 1);
    SetRemaining(*leaver, leaverRemaining);
    ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 3));
    MoveTo(leaver->owner(), bot->transform().position() + glm::vec3(0.0f, 0.0f, 1.0f));
    runtime.Step();  // attacks, then chases (equal or more health)
    // Roaming, as if the target had been forgotten; then the fighter leaves.
    bot->SwitchState(bot->RoamingAroundState);
    MoveTo(leaver->owner(), {-30.0f, 0.0f, 0.0f});
    runtime.RunFrames(3);
    EXPECT_EQ(Chasing(bot), leaverRemaining < 30) << leaverRemaining;
    engine::Destroy(bot->gameObject());
    engine::Destroy(leaver->gameObject());
    // The frame completes both destructions, so neither fighter of this round is around to be seen
    // in the next.
    runtime.Step();
  }
}

TEST_F(BotStateMachineTest, AKnockBackThrowsTheBotUnderPhysicsThenRestoresItToChaseItsAttacker) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  // The attacker stands 30 away, out of sight, so the target can only have come from the hit.
  auto attacker = Dummy({-30.0f, 0.0f, 0.0f}, 1);
  bot->GetHit(attacker);
  EXPECT_TRUE(Roaming(bot)) << "a hit alone only sets the target";
  EXPECT_TRUE(bot->target == attacker);

  bot->GetKnockedBack({0.0f, 0.0f, 300.0f});
  EXPECT_TRUE(KnockedBack(bot));
  // The first frame takes the bot off its agent and makes the body dynamic on another layer; the
  // velocity from the push is checked one frame later.
  runtime.Step();
  EXPECT_EQ(bot->owner().layer(), engine::Layers::NameToLayer("Default"));
  EXPECT_FALSE(bot->navMeshAgent->enabled());
  EXPECT_FALSE(bot->rb->isKinematic());
  runtime.Step();
  EXPECT_GT(bot->rb->velocity().z, 1.0f);

  // The end of the knock-back leads to a chase here because the hit left a target behind.
  ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 300));
  EXPECT_GT(bot->transform().position().z, 1.0f) << "pushed along the force";
  EXPECT_EQ(bot->owner().layer(), engine::Layers::NameToLayer("Character"));
  EXPECT_TRUE(bot->rb->isKinematic());
  EXPECT_TRUE(bot->navMeshAgent->enabled());
  EXPECT_TRUE(bot->target == attacker);
  EXPECT_EQ(LogCount(kExitKnockBack), 1) << "the switch to the chase exits the knock-back";
}

TEST_F(BotStateMachineTest, ASecondKnockBackUndoesTheFirstAndPushesAgain) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  bot->GetKnockedBack({0.0f, 0.0f, 300.0f});
  runtime.RunFrames(3);
  // The call leaves the running knock-back and enters it anew at once, but the body turns dynamic
  // only in a later frame. That is why it is kinematic directly afterwards.
  bot->GetKnockedBack({300.0f, 0.0f, 0.0f});
  EXPECT_EQ(LogCount(kExitKnockBack), 1);
  EXPECT_TRUE(bot->rb->isKinematic()) << "restored by the exit";
  EXPECT_EQ(bot->knockBackForce, glm::vec3(300.0f, 0.0f, 0.0f));
  runtime.RunFrames(3);
  EXPECT_GT(bot->rb->velocity().x, 1.0f);
  EXPECT_TRUE(KnockedBack(bot));
}

TEST_F(BotStateMachineTest, SightDuringAKnockBackOnlyWritesTheLogLine) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  bot->GetKnockedBack({0.0f, 0.0f, 300.0f});
  runtime.Step();
  Dummy({-5.0f, 0.0f, 0.0f}, 1);
  runtime.RunFrames(2);
  EXPECT_TRUE(log.Contains("this.me.CurrentState: Gameplay.Character.Enemy.StateMachine.KnockedBackState; "
                           "Gameplay.Character.Enemy.StateMachine.KnockedBackState; False"));
  EXPECT_TRUE(KnockedBack(bot));
  // Being thrown is not being hit: GetKnockedBack sets no target, and sight leaves it empty in
  // this state.
  EXPECT_FALSE(bot->target);
}

TEST_F(BotStateMachineTest, AFighterInStrikingDistanceEndsAKnockBackAtOnce) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  bot->GetKnockedBack({0.0f, 0.0f, 300.0f});
  runtime.RunFrames(2);
  // The body must really be under physics by now, or the restoration checked below would prove
  // nothing.
  ASSERT_FALSE(bot->rb->isKinematic());
  auto dummy = Dummy(bot->transform().position() + glm::vec3(0.0f, 0.0f, 1.0f), 1);
  EXPECT_TRUE(Chasing(bot)) << "attacked, and chases the weaker dummy";
  EXPECT_TRUE(bot->target == dummy);
  EXPECT_EQ(LogCount(kExitKnockBack), 1);
  EXPECT_TRUE(bot->rb->isKinematic());
  EXPECT_TRUE(bot->navMeshAgent->enabled());
  EXPECT_EQ(bot->owner().layer(), engine::Layers::NameToLayer("Character"));
}

TEST_F(BotStateMachineTest, AfterTheEndOfTheFightTheBotStandsHiddenWithoutAState) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  runtime.RunFrames(20);
  bot->GetKnockedBack({0.0f, 0.0f, 300.0f});
  // Without this frame the body would still be kinematic, and the end of the fight would have
  // nothing to restore.
  runtime.Step();
  EndFight();
  EXPECT_EQ(bot->CurrentState, nullptr);
  EXPECT_EQ(LogCount(kExitKnockBack), 1);
  EXPECT_FALSE(bot->navMeshAgent->enabled());
  EXPECT_FALSE(bot->disableOnDie->activeSelf());
  EXPECT_TRUE(bot->rb->isKinematic());
  const glm::vec3 at = bot->transform().position();
  runtime.RunFrames(30);
  EXPECT_EQ(bot->transform().position(), at);
}

// The spawner's count on "EnemyDeadSignal" may end the fight at once: the dying bot still hears
// that "EndFightSignal" and must come through it.
class DeathListener {
 public:
  DeathListener() {
    Utils::Pattern::Observer::Instance().AddObserver(CommonData::ConstSignalName::EnemyDeadSignal,
                                                     {this, &DeathListener::OnEnemyDead});
  }
  // The same object and method are passed as on registration, so the observer keeps no pointer to
  // a listener that is gone.
  ~DeathListener() {
    Utils::Pattern::Observer::Instance().RemoveObserver(CommonData::ConstSignalName::EnemyDeadSignal,
                                                        {this, &DeathListener::OnEnemyDead});
  }
  void OnEnemyDead(const std::any&) {
    ++deaths;
    // Counted before EndFight is sent, so the number shows which handlers were still registered
    // when the death was reported.
    endFightListeners = Utils::Pattern::Observer::Instance()
                            .CreateListObserverForTopic(CommonData::ConstSignalName::EndFightSignal)
                            .Count();
    BotArenaTest::EndFight();
  }
  int deaths = 0;
  std::size_t endFightListeners = 0;
};

TEST_F(BotStateMachineTest, ADeadBotLeavesItsStateOnceAndReportsItsDeathWhenItsObjectIsGone) {
  auto bot = SpawnBot({0.0f, 0.0f, 0.0f}, 0);
  StartFight();
  bot->GetKnockedBack({0.0f, 0.0f, 300.0f});
  runtime.Step();
  // Bound as a reference so that the same list can be counted again after the death.
  const auto& endFight = Utils::Pattern::Observer::Instance().CreateListObserverForTopic(
      CommonData::ConstSignalName::EndFightSignal);
  const std::size_t listenersBefore = endFight.Count();
  // Created after the count, but it listens to another signal and so does not change that number.
  DeathListener listener;

  // The state is left and the model hidden within this call, while the object itself lasts until
  // the end of the next frame.
  bot->DisableAllProperties();
  EXPECT_EQ(bot->CurrentState, nullptr);
  EXPECT_EQ(LogCount(kExitKnockBack), 1);
  EXPECT_FALSE(bot->disableOnDie->activeSelf());
  EXPECT_EQ(listener.deaths, 0) << "reported when the object is gone";
  runtime.Step();
  // A reference tests false once its object has been destroyed.
  EXPECT_FALSE(bot);
  EXPECT_EQ(listener.deaths, 1);
  EXPECT_EQ(listener.endFightListeners, listenersBefore) << "sent before the handlers are removed";
  EXPECT_LT(endFight.Count(), listenersBefore) << "and removed afterwards";
  EXPECT_EQ(LogCount(kExitKnockBack), 1) << "no second exit";
}

}  // namespace
}  // namespace bot_testing
