#include "game/gameplay/character/animation/fighter_animator_controllers.h"

#include <string>

#include "game/data/common_data.h"

namespace Gameplay::Character::Player {
namespace {

using engine::AnimatorParameterType;
using engine::AnimatorState;
using Names = CommonData::ConstCharacterAnimationName;

AnimatorState Attack() {
  return AnimatorState{.name = Names::Attack,
                       .length = FighterAnimatorControllers::kAttackLength,
                       .events = {{0.25f, "ActiveDamage"}, {0.625f, "InActiveDamage"}}};
}

AnimatorState Locomotion() { return AnimatorState{.name = Names::IdleWalkRun, .length = 1.0f, .loop = true}; }

AnimatorState HitReaction(const char* name) {
  return AnimatorState{.name = name, .length = FighterAnimatorControllers::kHitReactionLength};
}

AnimatorState Death(const char* name) { return AnimatorState{.name = name, .length = 1.5f, .holdAtEnd = true}; }

engine::AnimatorControllerPtr Build(std::string name) {
  return engine::AnimatorController::Create({
      .name = std::move(name),
      .parameters = {{"Speed"}, {"MotionSpeed", AnimatorParameterType::Float, 1.0f}, {"AttackCount"}},
      .layers = {{.name = "FullBody",
                  .defaultWeight = 1.0f,
                  .states = {Locomotion(), Attack(), Death(Names::Death01), Death(Names::Death02),
                             Death(Names::Death03)}},
                 {.name = "UpperBody",
                  .defaultWeight = 0.0f,
                  .states = {Locomotion(), Attack(), HitReaction(Names::HitDamage01),
                             HitReaction(Names::HitDamage02)}}},
  });
}

}  // namespace

const engine::AnimatorControllerPtr& FighterAnimatorControllers::Sword() {
  static const engine::AnimatorControllerPtr controller = Build("SwordFighter");
  return controller;
}

const engine::AnimatorControllerPtr& FighterAnimatorControllers::Bazooka() {
  static const engine::AnimatorControllerPtr controller = Build("BazookaFighter");
  return controller;
}

}  // namespace Gameplay::Character::Player
