#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace UI::HealthBar {
class HealthBar;
}
namespace Gameplay::Character::Vfx {
class VfxHelper;
}
namespace Gameplay::Character::Player {
class AnimatorHelper;
class CharacterStatus;
}
namespace Gameplay::Character::Player::Weapon::Sword {
class MeleeAttack;
class AttackEventMethod;
class UseWeaponController;
}  // namespace Gameplay::Character::Player::Weapon::Sword

// The pieces every fighter template is made of, for template builders (inside a construction
// scope).
namespace Gameplay::Character::FighterTemplateParts {

// The sword's hit volume, in front of the fighter at its own scale (there is no skeleton).
inline constexpr glm::vec3 HitBoxCenter{0.0f, 1.0f, 1.1f};
inline constexpr glm::vec3 HitBoxSize{1.6f, 1.6f, 1.6f};
// Height of the world point over which the health bar and the floating numbers show.
inline constexpr float HealthBarHeight = 2.4f;
// The bar's size on the screen, in canvas pixels.
inline constexpr glm::vec2 HealthBarSize{160.0f, 24.0f};

// The layer of the fighters' trigger volumes (sight, striking distance, the sword's hit box),
// set up in the current physics world: they meet fighters, on layer "Character" or on "Default"
// while knocked back, and whatever lies on "Default" (a bazooka shot bursts on them), but neither
// each other nor the map, where nothing listens and a sight volume's width would make most of
// the world's pairs.
int SensorLayer();

struct Sword {
  engine::Ref<Player::Weapon::Sword::MeleeAttack> meleeAttack;
  engine::Ref<Player::Weapon::Sword::AttackEventMethod> attackEvents;
  engine::Ref<Player::Weapon::Sword::UseWeaponController> useWeapon;
};

// The animator on the sword's controller and the helper that switches it to the bazooka's.
struct Animation {
  engine::Ref<engine::Animator> animator;
  engine::Ref<Player::AnimatorHelper> helper;
};
Animation AddAnimation(engine::GameObject& fighter);

// An empty object placed under parent.
engine::Ref<engine::Transform> Point(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                     const glm::vec3& localPosition);
// The level-up, death, healing, speed-up and double-damage effects, hidden, on the fighter.
engine::Ref<Vfx::VfxHelper> AddEffects(engine::GameObject& fighter);
// The bar (its fill image over a dark back, the health and level texts), and its anchor above
// the fighter.
engine::Ref<UI::HealthBar::HealthBar> AddHealthBar(engine::GameObject& fighter);
// The sword's combo, clip events and weapon choice on the fighter (the animator's object), the
// hit volume in front of it (active, so its start switches it off) and the trail at the hand.
// The weapon user is `useWeapon` when given (a bot's own kind), else a plain one added here.
Sword AddSword(engine::GameObject& fighter, const engine::Ref<engine::Animator>& animator,
               const engine::Ref<Player::CharacterStatus>& status, const engine::Ref<engine::Transform>& hand,
               bool isPlayer, engine::Ref<Player::Weapon::Sword::UseWeaponController> useWeapon = {});

}  // namespace Gameplay::Character::FighterTemplateParts
