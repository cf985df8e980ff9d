#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace Gameplay::Player::MixAnimal {

// One switchable part model of a fighter: the animal and kind it stands for, and the model.
// A worn part of the profile matches a model when both texts are equal.
struct BodyPart {
  std::string animalName;    // as AnimalMixClass.Animal; "base" for the plain human part
  std::string bodyPartName;  // "Head", "Arm", "Leg", "Wing", "Tail" or "Body"
  engine::Ref<engine::GameObject> bodyPartObj;

  bool Matches(const std::string& animal, const std::string& kind) const {
    return animalName == animal && bodyPartName == kind;
  }
};

}  // namespace Gameplay::Player::MixAnimal
