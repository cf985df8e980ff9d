#pragma once

#include "engine/animation/animator_controller.h"

namespace animation_tests {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;

// A fighter's two-layer animation set: full body and upper body, with an 0.8 s attack whose
// blade is live from 0.2 s to 0.5 s.
inline engine::AnimatorControllerPtr SwordController() {
  auto attack = [] {
    return engine::AnimatorState{.name = "Attack",
                                 .length = 0.8f,
                                 .events = {{0.625f, "InActiveDamage"}, {0.25f, "ActiveDamage"}}};
  };
  return AnimatorController::Create({
      .name = "Sword",
      .parameters = {{"Speed"}, {"MotionSpeed", AnimatorParameterType::Float, 1.0f}, {"AttackCount"}},
      .layers = {
          {.name = "Base Layer",
           .defaultWeight = 1.0f,
           .states = {{.name = "IdleWalkRun", .length = 1.0f, .loop = true},
                      attack(),
                      {.name = "Death_01", .length = 1.5f, .holdAtEnd = true}}},
          {.name = "UpperBody",
           .defaultState = "IdleWalkRun",
           .states = {attack(),
                      {.name = "IdleWalkRun", .length = 1.0f, .loop = true},
                      {.name = "Hit_damage_01", .length = 0.5f}}},
      }});
}

// The bazooka's set: other states, other parameters, the upper body on by default.
inline engine::AnimatorControllerPtr BazookaController() {
  return AnimatorController::Create({
      .name = "Bazooka",
      .parameters = {{"Speed"}, {"Aim", AnimatorParameterType::Bool, 1.0f}},
      .layers = {{.name = "Base Layer", .states = {{.name = "Idle", .length = 2.0f, .loop = true}}},
                 {.name = "UpperBody",
                  .defaultWeight = 0.5f,
                  .states = {{.name = "Hold", .length = 1.0f, .loop = true},
                             {.name = "Fire", .length = 0.4f}}}},
  });
}

}  // namespace animation_tests
