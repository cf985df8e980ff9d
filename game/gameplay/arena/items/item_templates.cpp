/*
 * Builds the four power-up templates in code. Each prefab holds a function that creates the item's
 * object tree under a given parent and returns the root object. AddItemRoot makes the part they
 * share; the speed-up, double-damage and shield builders then add a child object and store its
 * component in the item, whose ApplyPower later moves that child to the fighter.
 */
#include "game/gameplay/arena/items/item_templates.h"

#include <string>

#include "engine/physics/sphere_collider.h"
#include "engine/render/shape_renderer.h"
#include "game/gameplay/arena/items/double_damage_item.h"
#include "game/gameplay/arena/items/health_item.h"
#include "game/gameplay/arena/items/shield_item.h"
#include "game/gameplay/arena/items/speed_up_item.h"

namespace Gameplay::Item {

namespace {

using engine::GameObject;
using engine::Ref;

// An item's root: its trigger volume, a model in its colour, and its component.
template <class Item>
Ref<Item> AddItemRoot(const std::string& name, const Ref<engine::Transform>& parent, engine::Color color) {
  auto root = GameObject::Create(name, parent);
  auto trigger = root->AddComponent<engine::SphereCollider>();
  trigger->set_radius(ItemTemplates::TriggerRadius);
  trigger->set_isTrigger(true);
  GameObject::Create("Model", root->transformRef())
      ->AddComponent<engine::MeshRenderer>(engine::Shape::Sphere, glm::vec3(0.5f), color);
  return root->AddComponent<Item>();
}

}  // namespace

engine::Prefab ItemTemplates::Health() {
  return engine::Prefab("HealthItem", [](const Ref<engine::Transform>& parent) {
    return AddItemRoot<Health::HealthItem>("HealthItem", parent, {0.2f, 0.9f, 0.3f, 1.0f})->gameObject();
  });
}

engine::Prefab ItemTemplates::SpeedUp() {
  return engine::Prefab("SpeedUpItem", [](const Ref<engine::Transform>& parent) {
    auto item = AddItemRoot<SpeedUp::SpeedUpItem>("SpeedUpItem", parent, {1.0f, 0.9f, 0.2f, 1.0f});
    // The effect has an object of its own because ApplyPower moves that whole object under the
    // fighter. Placed on the root, it would be destroyed with the item right after the pick-up.
    item->speedUpEffect =
        GameObject::Create("SpeedUpEffect", item->owner().transformRef())->AddComponent<SpeedUp::SpeedUpEffect>();
    return item->gameObject();
  });
}

engine::Prefab ItemTemplates::DoubleDamage() {
  return engine::Prefab("DoubleDamageItem", [](const Ref<engine::Transform>& parent) {
    auto item = AddItemRoot<DoubleDamage::DoubleDamageItem>("DoubleDamageItem", parent, {0.9f, 0.2f, 0.2f, 1.0f});
    item->doubleDamageEffect = GameObject::Create("DoubleDamageEffect", item->owner().transformRef())
                                   ->AddComponent<DoubleDamage::DoubleDamageEffect>();
    return item->gameObject();
  });
}

engine::Prefab ItemTemplates::Shield() {
  return engine::Prefab("ShieldItem", [](const Ref<engine::Transform>& parent) {
    auto item = AddItemRoot<Shield::ShieldItem>("ShieldItem", parent, {0.6f, 0.6f, 1.0f, 1.0f});
    auto shield = GameObject::Create("WornShield", item->owner().transformRef());
    // The raised position counts just while the shield hangs under the item;
    // ShieldItem::ApplyPower sets it to zero on the fighter.
    shield->transform().set_localPosition({0.0f, 0.5f, 0.0f});
    shield->AddComponent<engine::MeshRenderer>(engine::Shape::Sphere, glm::vec3(1.4f),
                                               engine::Color{0.6f, 0.6f, 1.0f, 0.4f});
    item->shieldOnCharacterObj = shield->AddComponent<Shield::ShieldOnCharacter>();
    // Switched on again by ShieldItem::ApplyPower. Left active, the translucent sphere would show
    // around the item while it waits on its place.
    shield->SetActive(false);
    return item->gameObject();
  });
}

std::vector<engine::Prefab> ItemTemplates::All() { return {Health(), SpeedUp(), DoubleDamage(), Shield()}; }

}  // namespace Gameplay::Item
