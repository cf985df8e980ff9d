/*
 * Assembles a crystal in code: a root with the trigger sphere and the pick-up component, and two
 * children for the model and the touch effect. The prefab wraps the building function, not a
 * finished object.
 */
#include "game/gameplay/arena/crystals/exp_crystal_template.h"

#include "engine/physics/sphere_collider.h"
#include "engine/render/shape_renderer.h"
#include "game/gameplay/arena/crystals/exp_crystal.h"

namespace Gameplay::Item::Crystal {

namespace {

using engine::GameObject;
using engine::Ref;

Ref<GameObject> BuildCrystal(const Ref<engine::Transform>& parent) {
  auto root = GameObject::Create("ExpCrystal", parent);
  auto trigger = root->AddComponent<engine::SphereCollider>();
  trigger->set_radius(ExpCrystalTemplate::TriggerRadius);
  trigger->set_isTrigger(true);
  auto crystal = root->AddComponent<ExpCrystal>();
  // ExpCrystal uses its three references unchecked on a touch, so all of them are set before the
  // root is returned.
  crystal->collider = trigger;
  // The model is a child of its own, so hiding it leaves the root, its component and the touch
  // effect active.
  crystal->crystalVisualObj = GameObject::Create("Visual", root->transformRef());
  crystal->crystalVisualObj->AddComponent<engine::MeshRenderer>(engine::Shape::Box, glm::vec3(0.35f),
                                                                engine::Color{0.3f, 0.6f, 1.0f, 1.0f});
  crystal->touchVfx = GameObject::Create("TouchVfx", root->transformRef());
  crystal->touchVfx->SetActive(false);
  return root;
}

}  // namespace

engine::Prefab ExpCrystalTemplate::Crystal() { return engine::Prefab("ExpCrystal", BuildCrystal); }

}  // namespace Gameplay::Item::Crystal
