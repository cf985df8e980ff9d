#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "game/gameplay/arena/crystals/exp_crystal.h"

namespace UI::Screen::InFight {
class UICharacterControlScreen;
}
namespace Manager {
class UIManager;
}

namespace app {

// Plays the player's fighter as a person would, with a finger on the on-screen stick and taps on
// the attack button of the fight's control screen: it walks to the nearest bot or crystal and
// attacks when a bot is within reach. Its small hesitations are drawn from its own seeded
// generator, so a seed fixes a run. Call Update once a frame, before the frame runs; outside a
// fight (no player, no controls) it keeps its fingers off the screen.
class FightAutopilot {
 public:
  // Sword reach: a bot closer than this is attacked.
  static constexpr float SwordReach = 1.6f;
  // With the bazooka it shoots at bots up to this far.
  static constexpr float BazookaReach = 12.0f;

  explicit FightAutopilot(std::uint64_t seed);
  FightAutopilot(const FightAutopilot&) = delete;
  FightAutopilot& operator=(const FightAutopilot&) = delete;
  ~FightAutopilot();

  void Update();
  // Lifts every finger.
  void Release();

 private:
  struct Target {
    glm::vec3 position;
    bool isBot;
  };
  // The fight's controls screen while it is shown; none otherwise.
  engine::Ref<UI::Screen::InFight::UICharacterControlScreen> Controls();
  std::optional<Target> NearestTarget(const glm::vec3& from);
  void LookForCrystals();
  // The stick deflection that walks toward `worldDirection` as the fight camera sees it.
  static glm::vec2 StickFor(const glm::vec3& worldDirection);
  // On the controls screen found for this frame.
  void HoldStick(const engine::Ref<UI::Screen::InFight::UICharacterControlScreen>& controls, const glm::vec2& deflection);
  void ReleaseStick();
  void TapAttack(const engine::Ref<UI::Screen::InFight::UICharacterControlScreen>& controls);

  std::mt19937_64 random_;
  // The UI manager last asked for its controls screen, and the screen it gave.
  engine::Ref<Manager::UIManager> controlsOf_;
  engine::Ref<UI::Screen::InFight::UICharacterControlScreen> controls_;
  bool stickHeld_ = false;
  glm::vec2 stickCentre_{0.0f};
  int framesToNextTap_ = 0;
  // The crystals on the floor, as last looked for, with where they lie (a crystal never moves).
  struct SeenCrystal {
    engine::Ref<Gameplay::Item::Crystal::ExpCrystal> crystal;
    glm::vec3 position;
  };
  std::vector<SeenCrystal> crystals_;
  // Where the crystals lie scattered: one field for the arena, known once found.
  engine::Ref<engine::Transform> crystalField_;
  // All of the field's crystals are known: they are no longer being scattered.
  bool crystalsSettled_ = false;
  int framesToNextCrystalLook_ = 0;
};

}  // namespace app
