/*
 * Describes the lobby's part-change animations as data: one shared state machine for head, arm,
 * leg and body, and a fresh clip list for wing or tail on each call.
 */
#include "game/gameplay/character/models/body_part_change_animations.h"

#include <string>

#include "game/data/common_data.h"

namespace Gameplay::Player::MixAnimal {

engine::AnimatorControllerPtr BodyPartChangeAnimations::LobbyChanger() {
  using Kinds = CommonData::ConstBodyPartNameFromBlueprint;
  // Built on the first call only; later calls get the same controller.
  static const engine::AnimatorControllerPtr controller = [] {
    engine::AnimatorLayer layer{.name = "BodyPartChange", .defaultState = "Idle"};
    layer.states.push_back({.name = "Idle", .loop = true});
    for (const char* kind : {Kinds::Head, Kinds::Arm, Kinds::Leg, Kinds::Body}) {
      layer.states.push_back({.name = std::string(kind) + "_In", .length = ChangeSeconds});
      // The names must match what BodyPartController::PlayChange joins together: Head gives
      // "Head_In" and "Head_Out", so four kinds make eight states beside "Idle".
      layer.states.push_back({.name = std::string(kind) + "_Out", .length = ChangeSeconds});
    }
    return engine::AnimatorController::Create({.name = "LobbyBodyPartChanger", .layers = {layer}});
  }();
  return controller;
}

std::vector<engine::AnimationClip> BodyPartChangeAnimations::WingClips() {
  return {{"Wing_In", ChangeSeconds}, {"Wing_Out", ChangeSeconds}};
}

std::vector<engine::AnimationClip> BodyPartChangeAnimations::TailClips() {
  return {{"Tail_In", ChangeSeconds}, {"Tail_Out", ChangeSeconds}};
}

}  // namespace Gameplay::Player::MixAnimal
