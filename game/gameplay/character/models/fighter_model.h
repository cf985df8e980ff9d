#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "game/gameplay/character/models/body_part.h"

namespace Gameplay::Player::MixAnimal {

// The switchable models of a fighter's template, all hidden: what the body-part and weapon
// controllers choose from.
struct FighterModel {
  std::vector<BodyPart> bodyParts;
  engine::Ref<engine::Animator> lobbyChanger;
  engine::Ref<engine::Animation> wingAnimation;
  engine::Ref<engine::Animation> tailAnimation;
  // Index = WeaponID; a WeaponID missing from the table leaves an empty place.
  std::vector<engine::Ref<engine::GameObject>> swordList;
  engine::Ref<engine::GameObject> bazookaObj;
  // Where the blade is held; the trail hangs here.
  engine::Ref<engine::Transform> swordHand;
};

// Builds the models under `visual` from the tables in the cache: one per (Animal, BodyPart) of
// the body-part table and the plain "base" Head, Arm, Leg and Body; one sword per WeaponID of the
// sword table; the bazooka. Wings hang under the wing clip player's object, tails under the first
// child of the tail clip player's object. Run inside a construction scope (a template builder).
FighterModel BuildFighterModel(const engine::Ref<engine::Transform>& visual);

}  // namespace Gameplay::Player::MixAnimal
