/*
 * Builds placeholder shapes for a fighter's switchable parts and weapons from the cached tables,
 * and hands them back hidden in a FighterModel. The holders for wings, tails and the sword hand
 * are created before the models that hang under them. Part and sword rows that repeat an earlier
 * key are skipped, so the first one wins. The tables must be in the cache beforehand, as they are
 * read once, during the build.
 */
#include "game/gameplay/character/models/fighter_model.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/shape_renderer.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/models/body_part_change_animations.h"

namespace Gameplay::Player::MixAnimal {

namespace {

using Kinds = CommonData::ConstBodyPartNameFromBlueprint;
using engine::GameObject;
using engine::Shape;

// Where each kind of part sits on the body and what stands for its model.
struct KindLook {
  const char* kind;
  Shape shape;
  glm::vec3 position;
  glm::vec3 size;
};

// Positions are relative to the part's parent: a wing or tail counts from its own holder, the
// other kinds from the visual root. LookOf falls back to index 1, so Body has to stay second.
constexpr KindLook kLooks[] = {
    {Kinds::Head, Shape::Sphere, {0.0f, 1.75f, 0.0f}, {0.5f, 0.5f, 0.5f}},
    {Kinds::Body, Shape::Box, {0.0f, 1.15f, 0.0f}, {0.6f, 0.7f, 0.35f}},
    {Kinds::Arm, Shape::Capsule, {0.0f, 1.15f, 0.0f}, {1.2f, 0.18f, 0.18f}},
    {Kinds::Leg, Shape::Capsule, {0.0f, 0.45f, 0.0f}, {0.5f, 0.9f, 0.2f}},
    {Kinds::Wing, Shape::Quad, {0.0f, 0.0f, 0.0f}, {1.4f, 0.6f, 0.02f}},
    {Kinds::Tail, Shape::Capsule, {0.0f, 0.0f, -0.25f}, {0.12f, 0.12f, 0.5f}},
};

const KindLook& LookOf(const std::string& kind) {
  for (const auto& look : kLooks) {
    if (kind == look.kind) return look;
  }
  // A kind missing from the list gets the look of Body.
  return kLooks[1];
}

// A steady colour per animal, so models can be told apart.
engine::Color ColorOf(const std::string& animal) {
  const std::size_t hash = std::hash<std::string>()(animal);
  // Takes one byte of the hash and maps it to 0.35 to 0.95, which avoids very dark and
  // full-strength channels: 0 gives 0.35, 255 gives 0.95.
  auto channel = [hash](int shift) { return 0.35f + static_cast<float>((hash >> shift) & 0xFF) / 255.0f * 0.6f; };
  return {channel(0), channel(8), channel(16), 1.0f};
}

engine::Ref<GameObject> HiddenModel(const std::string& name, const engine::Ref<engine::Transform>& parent, Shape shape,
                                    const glm::vec3& position, const glm::vec3& size, const engine::Color& color) {
  auto model = GameObject::Create(name, parent);
  model->transform().set_localPosition(position);
  model->AddComponent<engine::MeshRenderer>(shape, size, color);
  // Hidden from the start; a controller later shows the ones in use.
  model->SetActive(false);
  return model;
}

struct Slots {
  engine::Ref<engine::Transform> visual;
  engine::Ref<engine::Transform> wings;
  engine::Ref<engine::Transform> tails;
};

// Adds one model for the animal and kind unless the list already has that pair. FindModel returns
// the first match, so a second model could never be shown.
void AddPart(FighterModel& model, const Slots& slots, const std::string& animal, const std::string& kind) {
  const bool known = std::any_of(model.bodyParts.begin(), model.bodyParts.end(),
                                 [&](const BodyPart& part) { return part.Matches(animal, kind); });
  if (known) return;
  const KindLook& look = LookOf(kind);
  // Wings and tails hang under the objects that carry their clip players or below them, so these
  // parts move with their holder.
  const auto& parent = kind == Kinds::Wing ? slots.wings : kind == Kinds::Tail ? slots.tails : slots.visual;
  auto object = HiddenModel(kind + "_" + animal, parent, look.shape, look.position, look.size, ColorOf(animal));
  model.bodyParts.push_back({animal, kind, object});
}

void AddWeapons(FighterModel& model) {
  const auto& swords = Data::CacheInGame::Instance().SwordCollectionArr.data;
  int places = 0;
  // Sizes the list by the highest ID, not by the row count: IDs 1 and 4 give five places, with 0,
  // 2 and 3 left empty. An empty table gives an empty list.
  for (const auto& sword : swords) places = std::max(places, sword.WeaponID + 1);
  model.swordList.assign(static_cast<std::size_t>(places), {});
  for (const auto& sword : swords) {
    // A negative ID would turn into a huge index in the cast below.
    if (sword.WeaponID < 0) continue;
    auto& place = model.swordList[static_cast<std::size_t>(sword.WeaponID)];
    if (place) continue;
    // The blade lengthens with damage: 10 gives 1.0 + 0.2 = 1.2. The box is centred 0.5 ahead of
    // the hand, so it grows at both ends.
    place = HiddenModel("Sword_" + std::to_string(sword.WeaponID), model.swordHand, Shape::Box, {0.0f, 0.0f, 0.5f},
                        {0.08f, 0.08f, 1.0f + 0.02f * static_cast<float>(sword.Damage)}, ColorOf(sword.Category));
  }
  model.bazookaObj = HiddenModel("Bazooka", model.swordHand, Shape::Cylinder, {0.0f, 0.2f, 0.3f}, {0.25f, 0.25f, 1.1f},
                                 engine::Color{0.3f, 0.35f, 0.3f, 1.0f});
}

}  // namespace

FighterModel BuildFighterModel(const engine::Ref<engine::Transform>& visual) {
  FighterModel model;
  model.lobbyChanger = visual->owner().AddComponent<engine::Animator>(BodyPartChangeAnimations::LobbyChanger());

  auto wings = GameObject::Create("Wings", visual);
  wings->transform().set_localPosition({0.0f, 1.35f, -0.25f});
  model.wingAnimation = wings->AddComponent<engine::Animation>(BodyPartChangeAnimations::WingClips());
  auto tailPlayer = GameObject::Create("TailPivot", visual);
  tailPlayer->transform().set_localPosition({0.0f, 0.85f, -0.2f});
  model.tailAnimation = tailPlayer->AddComponent<engine::Animation>(BodyPartChangeAnimations::TailClips());
  // Has to remain the first child of the tail player's object, because
  // BodyPartController::ChangeBodyPart resets the scale of child 0.
  auto tails = GameObject::Create("Tails", tailPlayer->transformRef());

  const Slots slots{visual, wings->transformRef(), tails->transformRef()};
  // The plain parts go in before the table, so a table row for the same pair adds nothing.
  for (const char* kind : {Kinds::Head, Kinds::Arm, Kinds::Leg, Kinds::Body}) {
    AddPart(model, slots, CommonData::MiscParam::HumanAnimal, kind);
  }
  for (const auto& row : Data::CacheInGame::Instance().AnimalMixArr.data) AddPart(model, slots, row.Animal, row.BodyPart);

  auto hand = GameObject::Create("SwordHand", visual);
  hand->transform().set_localPosition({0.45f, 1.1f, 0.3f});
  // Must be set before AddWeapons, which uses it as the parent of the swords and the bazooka.
  model.swordHand = hand->transformRef();
  AddWeapons(model);
  return model;
}

}  // namespace Gameplay::Player::MixAnimal
