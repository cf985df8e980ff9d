#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "game/data/blueprint_loader.h"
#include "game/gameplay/arena/bots/enemy_template.h"
#include "game/gameplay/arena/crystals/exp_crystal_template.h"
#include "game/gameplay/arena/items/item_templates.h"
#include "game/gameplay/arena/level/arena_map.h"
#include "game/gameplay/arena/level/arena_map_template.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/scenes/ui_root.h"
#include "game/ui/lobby/animal_mix/animal_mix_templates.h"
#include "game/ui/lobby/sword_collection/sword_collection_templates.h"
#include "game/ui/lobby/trophy_road/trophy_road_templates.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    &std::free);
  return status == 0 ? name.get() : type.name();
}

// Every game object and component of a tree, held weakly, by path.
class TreeObjects {
 public:
  explicit TreeObjects(const GameObject& root) { Add(root, root.name()); }

  // The ones something still holds.
  std::vector<std::string> Alive() const {
    std::vector<std::string> alive;
    for (const auto& [path, object] : objects_) {
      if (!object.expired()) alive.push_back(path);
    }
    return alive;
  }

 private:
  void Add(const GameObject& object, const std::string& path) {
    objects_.emplace_back(path, object.Self().owner());
    for (const auto& component : object.components()) {
      const engine::Component& held = *component;
      objects_.emplace_back(path + ": " + TypeName(typeid(held)), component);
    }
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
      const GameObject& child = transform.GetChild(i)->owner();
      Add(child, path + "/" + child.name());
    }
  }

  std::vector<std::pair<std::string, std::weak_ptr<engine::Object>>> objects_;
};

using Builder = std::function<Ref<GameObject>(const Ref<Transform>& parent)>;

Builder FromPrefab(engine::Prefab prefab) {
  return [prefab = std::move(prefab)](const Ref<Transform>& parent) { return engine::Instantiate(prefab, parent); };
}

// Each template is built, and copied, under an inactive holder kept across scene loads, so
// neither wakes: what is checked is what the template and the copy wire, not what their
// components do once alive (an awake singleton's slot holds its instance, and an awake copy of
// one destroys itself as the duplicate).
class TemplateCopiesTest : public ::testing::Test {
 protected:
  TemplateCopiesTest() {
    // The bot's template reads the tables when built.
    GameObject::Create("Tables")->AddComponent<Blueprint::BlueprintLoader>();
    runtime.RunFrames(3);
    runtime.RegisterScene(0, "Empty", [](engine::Scene&) {});
    holder = GameObject::Create("Templates");
    holder->SetActive(false);
    engine::DontDestroyOnLoad(holder);
  }

  // The copy's references point into the copy: the original, destroyed, is freed while the copy
  // lives; then the copy, destroyed, is freed too. Destroyed objects let go of each other at the
  // next scene load.
  void ExpectCopiesApart(const std::string& name, const Builder& build) {
    SCOPED_TRACE(name);
    Ref<GameObject> original = build(holder->transformRef());
    ASSERT_TRUE(original);
    const TreeObjects originals(*original);
    Ref<GameObject> copy = engine::Instantiate(original, holder->transformRef());
    const TreeObjects copies(*copy);

    engine::Destroy(original);
    original.Reset();
    LoadEmptyScene();
    EXPECT_THAT(originals.Alive(), ::testing::IsEmpty()) << "the original is kept by its copy or itself";

    engine::Destroy(copy);
    copy.Reset();
    LoadEmptyScene();
    EXPECT_THAT(copies.Alive(), ::testing::IsEmpty()) << "the copy is kept by itself";
  }

  // After the frame that completes the destruction.
  void LoadEmptyScene() {
    runtime.Step();
    runtime.LoadScene(0);
    runtime.RunFrames(2);
  }

  engine::Runtime runtime;
  engine::ScopedSettingsStore settings{std::make_shared<engine::MemorySettingsStore>()};
  Ref<GameObject> holder;
};

TEST_F(TemplateCopiesTest, FightersAndFightObjectsCopyApart) {
  using Gameplay::Item::ItemTemplates;
  const std::pair<const char*, engine::Prefab> prefabs[] = {
      {"fight player", Gameplay::Character::Player::PlayerTemplates::Fight()},
      {"lobby player", Gameplay::Character::Player::PlayerTemplates::Lobby()},
      {"bot", Gameplay::Character::Enemy::EnemyTemplate::Bot()},
      {"crystal", Gameplay::Item::Crystal::ExpCrystalTemplate::Crystal()},
      {"health item", ItemTemplates::Health()},
      {"speed-up item", ItemTemplates::SpeedUp()},
      {"double-damage item", ItemTemplates::DoubleDamage()},
      {"shield item", ItemTemplates::Shield()},
  };
  for (const auto& [name, prefab] : prefabs) ExpectCopiesApart(name, FromPrefab(prefab));
}

TEST_F(TemplateCopiesTest, EveryMapCopiesApart) {
  for (auto& map : Gameplay::Level::ArenaMaps::LoadShipped()) {
    const std::string name = map.name;
    ExpectCopiesApart(name, FromPrefab(Gameplay::Level::ArenaMapTemplate::Map(std::move(map))));
  }
}

TEST_F(TemplateCopiesTest, CardsAndMilestonesCopyApart) {
  namespace Lobby = UI::Screen;
  using Road = Lobby::TrophyRoad::TrophyRoadTemplates;
  const std::pair<const char*, engine::Prefab> prefabs[] = {
      {"body-part card", Lobby::AnimalMix::AnimalMixTemplates::BodyPartCard()},
      {"sword card", Lobby::SwordCollection::SwordCollectionTemplates::SwordCard()},
      {"coin milestone", Road::CoinMilestone()},
      {"chest milestone", Road::ChestMilestone()},
      {"body-part milestone", Road::BodyPartMilestone()},
      {"sword milestone", Road::SwordMilestone()},
      {"diamond milestone", Road::DiamondMilestone()},
  };
  for (const auto& [name, prefab] : prefabs) ExpectCopiesApart(name, FromPrefab(prefab));
}

// The UI root holds every screen and popup of the lobby and the fight, each built by its template.
TEST_F(TemplateCopiesTest, TheUIRootWithEveryScreenCopiesApart) {
  ExpectCopiesApart("UI root", [](const Ref<Transform>& parent) {
    // Under the holder before the construction ends, so it does not wake either.
    engine::ConstructionScope scope;
    Ref<GameObject> root = Scenes::BuildUIRoot();
    root->transform().SetParent(parent, false);
    return root;
  });
}

}  // namespace
