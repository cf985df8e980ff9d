#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "tests/support/practice/practice_data.h"

namespace Gameplay::Character::Enemy {
class Enemy;
}
namespace Gameplay::Character::Player {
class Player;
}

// A small stage for trying the fighters out, standing in for the arena, the spawner and the fight
// screens: the fighters' tests and the bots' benchmarks build on it.
namespace practice {

// The screens the fighters talk to, under one root with the screen registry, the audio and the
// vibration managers: "InFightScreen" (kill count, level bar, ranking board) and
// "StartFightPrepareScreen" (floating numbers) open, "ReviveScreen" closed.
engine::Ref<engine::GameObject> BuildScreens();

// A floor, a wall along +z at wallDistance, and the main camera looking down the +z axis.
void BuildStage(float wallDistance = 12.0f);

// A square floor of side `floorSize` on layer "Ground" with its navigation mesh, and the main
// camera above: the bots' stage.
void BuildNavigationStage(float floorSize = 40.0f);

// A bot from the bot template at `position`, dressed and given its status the way the spawner
// does it (hidden, agent off, no state until its Start and the fight's start).
engine::Ref<Gameplay::Character::Enemy::Enemy> SpawnTemplateBot(const glm::vec3& position, int charId, int rarityDif = 0);

// The player's fighter from its fight template at `position`, set up as the spawner does: the
// profile's name, its status from the profile, charId -1, its bar filled.
engine::Ref<Gameplay::Character::Player::Player> SpawnPlayer(const glm::vec3& position);

struct SparringBot {
  glm::vec3 position{0.0f};
  int charId = 0;
  std::string name = "Sparring";
  int health = 100;
  int damage = 10;
};

// A bot from the bot template at `position`, facing -z, with the given status, held still: its
// state machine, sight and striking volumes and agent are off and no push moves its body, so it
// strikes only when a test makes its sword swing and a knock-back leaves it where it stands.
engine::Ref<Gameplay::Character::Enemy::Enemy> SpawnSparringBot(const SparringBot& bot);

}  // namespace practice
