/*
 * Assembles the components that fighter templates share: animation, effects, health bar and sword.
 * Each function adds child objects or components to the given fighter, wires their references to
 * one another and returns the ones the builder needs next. AddSword relies on earlier steps, as it
 * takes the animator, the status and the hand as arguments. The sword's hit box goes on a sensor
 * layer whose collision rules are set at the moment that layer is asked for.
 */
#include "game/gameplay/character/player/fighter_template_parts.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gameplay/character/animation/animator_helper.h"
#include "game/gameplay/character/animation/fighter_animator_controllers.h"
#include "game/gameplay/character/weapons/attack_event_method.h"
#include "game/gameplay/character/weapons/character_deal_damage_hit_box.h"
#include "game/gameplay/character/weapons/melee_attack.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/gameplay/character/animation/vfx_helper.h"
#include "game/gameplay/character/fighter_of_collider.h"
#include "game/ui/fight/health_bar.h"

namespace Gameplay::Character::FighterTemplateParts {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// A hidden effect object: showing it plays its effect from the start.
Ref<GameObject> Effect(const std::string& name, const Ref<Transform>& parent, const glm::vec3& position, bool loop) {
  auto object = GameObject::Create(name, parent);
  object->transform().set_localPosition(position);
  auto particles = object->AddComponent<engine::ParticleSystem>();
  particles->set_loop(loop);
  particles->set_duration(1.0f);
  particles->set_startLifetime(0.8f);
  // Hidden last, once the particle settings are in place.
  object->SetActive(false);
  return object;
}

constexpr const char* kSensorLayer = "FighterSensor";
constexpr int kDefaultLayer = 0;

}  // namespace

int SensorLayer() {
  // Both layers are looked up by name, so the loop works with whatever numbers they get.
  const int sensor = engine::Layers::Define(kSensorLayer);
  const int character = engine::Layers::Define(CharacterLayer);
  for (int layer = 0; layer < engine::Layers::kMaxLayers; ++layer) {
    // The last argument is true where contacts are to be ignored. It is false only for layer 0 and
    // the character layer; the sensor layer itself gets true, so sensors do not meet one another.
    engine::Physics::IgnoreLayerCollision(sensor, layer, layer != kDefaultLayer && layer != character);
  }
  return sensor;
}

Ref<Transform> Point(const std::string& name, const Ref<Transform>& parent, const glm::vec3& localPosition) {
  auto object = GameObject::Create(name, parent);
  object->transform().set_localPosition(localPosition);
  return object->transformRef();
}

Animation AddAnimation(GameObject& fighter) {
  Animation animation;
  animation.animator = fighter.AddComponent<engine::Animator>(Player::FighterAnimatorControllers::Sword());
  animation.helper = fighter.AddComponent<Player::AnimatorHelper>();
  // The helper gets the same animator that the caller receives, along with both controllers, so it
  // can switch between sword and bazooka on that one animator.
  animation.helper->currentAnimator = animation.animator;
  animation.helper->swordAnimatorController = Player::FighterAnimatorControllers::Sword();
  animation.helper->bazookaAnimatorController = Player::FighterAnimatorControllers::Bazooka();
  return animation;
}

Ref<Vfx::VfxHelper> AddEffects(GameObject& fighter) {
  auto vfx = fighter.AddComponent<Vfx::VfxHelper>();
  const auto at = fighter.transformRef();
  // Level-up, death and healing play once; the speed-up pair and double damage loop until they are
  // hidden.
  vfx->levelUpVfx = Effect("LevelUpVfx", at, {0.0f, 0.1f, 0.0f}, false);
  vfx->dieVfx = Effect("DieVfx", at, {0.0f, 0.5f, 0.0f}, false);
  vfx->healingVfx = Effect("HealingVfx", at, {0.0f, 1.0f, 0.0f}, false);
  vfx->speedUpVfx = {Effect("SpeedUpVfxLeft", at, {-0.3f, 0.2f, -0.3f}, true),
                     Effect("SpeedUpVfxRight", at, {0.3f, 0.2f, -0.3f}, true)};
  vfx->doubleDamageVfx = Effect("DoubleDamageVfx", at, {0.0f, 1.2f, 0.0f}, true);
  return vfx;
}

Ref<UI::HealthBar::HealthBar> AddHealthBar(GameObject& fighter) {
  auto bar = GameObject::CreateWith<engine::RectTransform>("HealthBar", fighter.transformRef());
  bar->transformRef().As<engine::RectTransform>()->set_sizeDelta(HealthBarSize);
  auto healthBar = bar->AddComponent<UI::HealthBar::HealthBar>();
  // The anchor hangs under the fighter, not under the bar, so it keeps its height above the
  // fighter wherever the bar is drawn.
  healthBar->followAnchor = Point("HealthBarAnchor", fighter.transformRef(), {0.0f, HealthBarHeight, 0.0f});
  const auto at = bar->transformRef();
  auto back = GameObject::CreateWith<engine::RectTransform>("Back", at)->AddComponent<engine::Image>();
  back->set_color({0.1f, 0.1f, 0.1f, 0.8f});
  auto fill = GameObject::CreateWith<engine::RectTransform>("Fill", at)->AddComponent<engine::Image>();
  // The filled type lets the image be drawn in part, as a progress bar needs.
  fill->set_type(engine::Image::Type::Filled);
  fill->set_color({0.85f, 0.15f, 0.15f, 1.0f});
  healthBar->progressImage = fill;
  healthBar->healthTxt = GameObject::CreateWith<engine::RectTransform>("HealthTxt", at)->AddComponent<engine::Text>();
  healthBar->levelTxt = GameObject::CreateWith<engine::RectTransform>("LevelTxt", at)->AddComponent<engine::Text>();
  return healthBar;
}

Sword AddSword(GameObject& fighter, const Ref<engine::Animator>& animator, const Ref<Player::CharacterStatus>& status,
               const Ref<Transform>& hand, bool isPlayer, Ref<Player::Weapon::Sword::UseWeaponController> useWeapon) {
  using namespace Player::Weapon::Sword;
  auto hitBox = GameObject::Create("HitBox", fighter.transformRef());
  // The offset sits on the object and the collider is centred on it. With a size of 1.6 the volume
  // reaches from 0.3 to 1.9 ahead of the fighter and from 0.2 to 1.8 in height.
  hitBox->transform().set_localPosition(HitBoxCenter);
  hitBox->set_layer(SensorLayer());
  // A trigger reports overlaps without pushing the bodies it touches.
  hitBox->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), HitBoxSize)->set_isTrigger(true);
  auto dealDamage = hitBox->AddComponent<CharacterDealDamageHitBox>();
  dealDamage->myStatus = status;
  dealDamage->isPlayer = isPlayer;

  auto trailObject = GameObject::Create("WeaponTrail", hand);
  // One unit ahead of the hand, which is the tip of a sword model whose damage is 0.
  trailObject->transform().set_localPosition({0.0f, 0.0f, 1.0f});
  auto trail = trailObject->AddComponent<engine::TrailRenderer>();
  trail->set_time(0.25f);
  // Starts without a trail; attackEvents receives the renderer below.
  trail->set_emitting(false);

  Sword sword;
  sword.meleeAttack = fighter.AddComponent<MeleeAttack>();
  sword.meleeAttack->animator = animator;
  sword.attackEvents = fighter.AddComponent<AttackEventMethod>();
  sword.attackEvents->characterDealDamageHitBox = dealDamage;
  sword.attackEvents->xWeaponTrailObj = trail;
  sword.attackEvents->isBot = !isPlayer;
  // Melee attack and clip events share one AttackEventMethod, which in turn holds the hit box and
  // the trail, so this link has to follow its creation.
  sword.meleeAttack->attackEventMethod = sword.attackEvents;
  // A given weapon user is taken as it is, and no second one is added to the fighter. Either way
  // it is linked to the melee attack built here.
  sword.useWeapon = useWeapon ? useWeapon : fighter.AddComponent<UseWeaponController>();
  sword.useWeapon->meleeAttack = sword.meleeAttack;
  return sword;
}

}  // namespace Gameplay::Character::FighterTemplateParts
