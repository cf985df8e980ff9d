/*
 * Builds the two controllers from one recipe that differs only in the name and the sword's damage
 * events. Each is made on the first call and the same pointer is returned afterwards, so a change
 * to it reaches every fighter using it.
 */
#include "game/gameplay/character/animation/fighter_animator_controllers.h"

#include <string>

#include "game/data/common_data.h"

namespace Gameplay::Character::Player {
namespace {

using engine::AnimatorParameterType;
using engine::AnimatorState;
using Names = CommonData::ConstCharacterAnimationName;

// The sword's swing switches its hit volume on and off; a bazooka shot leaves from the weapon
// itself, so its set has no damage events.
AnimatorState Attack(bool swordEvents) {
  AnimatorState attack{.name = Names::Attack, .length = FighterAnimatorControllers::kAttackLength};
  // Event times are fractions of the clip: 0.25 of 0.8 s is 0.2 s and 0.625 is 0.5 s. A new attack
  // length therefore moves the cut as well.
  if (swordEvents) attack.events = {{0.25f, "ActiveDamage"}, {0.625f, "InActiveDamage"}};
  return attack;
}

AnimatorState Locomotion() { return AnimatorState{.name = Names::IdleWalkRun, .length = 1.0f, .loop = true}; }

// Neither loops nor holds at its end, because AnimatorHelper waits for the layer to come back to
// the locomotion state before lowering its weight.
AnimatorState HitReaction(const char* name) {
  return AnimatorState{.name = name, .length = FighterAnimatorControllers::kHitReactionLength};
}

AnimatorState Death(const char* name) { return AnimatorState{.name = name, .length = 1.5f, .holdAtEnd = true}; }

// The order of the layers gives their numbers. The upper body starts at weight 0 and stays out of
// the pose until a hit raises it.
engine::AnimatorControllerPtr Build(std::string name, bool swordEvents) {
  return engine::AnimatorController::Create({
      .name = std::move(name),
      .parameters = {{"Speed"}, {"MotionSpeed", AnimatorParameterType::Float, 1.0f}, {"AttackCount"}},
      .layers = {{.name = "FullBody",
                  .defaultWeight = 1.0f,
                  .states = {Locomotion(), Attack(swordEvents), Death(Names::Death01), Death(Names::Death02),
                             Death(Names::Death03)}},
                 {.name = "UpperBody",
                  .defaultWeight = 0.0f,
                  .states = {Locomotion(), Attack(swordEvents), HitReaction(Names::HitDamage01),
                             HitReaction(Names::HitDamage02)}}},
  });
}

}  // namespace

const engine::AnimatorControllerPtr& FighterAnimatorControllers::Sword() {
  static const engine::AnimatorControllerPtr controller = Build("SwordFighter", true);
  return controller;
}

const engine::AnimatorControllerPtr& FighterAnimatorControllers::Bazooka() {
  static const engine::AnimatorControllerPtr controller = Build("BazookaFighter", false);
  return controller;
}

}  // namespace Gameplay::Character::Player
