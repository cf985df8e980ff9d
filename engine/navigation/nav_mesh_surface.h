#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_build_settings.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

// A map's navigation mesh, built from its static box colliders (see StaticBoxes) when the
// surface is first enabled, and the mesh agents walk on while it stays enabled. Disabling or
// destroying it takes the mesh away again (an earlier enabled surface's mesh comes back).
// A surface given a baked mesh takes that instead of building, while the baked mesh was made
// from the very boxes and settings it collects (the same bytes a build would give).
class NavMeshSurface : public Component {
 public:
  enum class CollectObjects {
    All,      // colliders in every loaded scene
    Children  // colliders on this object and below
  };

  NavMeshSurface() = default;
  // A copy takes the settings and the baked mesh and makes its own mesh where it is enabled.
  NavMeshSurface(const NavMeshSurface& other);

  NavMeshBuildSettings& buildSettings() { return settings_; }
  const NavMeshBuildSettings& buildSettings() const { return settings_; }
  // Floor layers; by default the layer named "Ground".
  std::uint32_t walkableLayers() const;
  void set_walkableLayers(std::uint32_t mask) { walkableLayers_ = mask; }
  // Obstacle layers (all by default); a box on a walkable layer is floor.
  std::uint32_t obstacleLayers() const { return obstacleLayers_; }
  void set_obstacleLayers(std::uint32_t mask) { obstacleLayers_ = mask; }
  CollectObjects collectObjects() const { return collect_; }
  void set_collectObjects(CollectObjects collect) { collect_ = collect; }

  // The mesh baked for this surface, shipped with its map (none by default).
  const std::shared_ptr<const BakedNavMesh>& bakedNavMesh() const { return baked_; }
  void set_bakedNavMesh(std::shared_ptr<const BakedNavMesh> baked) { baked_ = std::move(baked); }

  // Gathers the colliders and makes the mesh now: the baked mesh when it was made from what was
  // gathered, else built (a baked mesh made from other input, or one Detour rejects, is left
  // with a warning). While enabled, the new mesh replaces this surface's old one for the agents.
  // False when nothing walkable was found.
  bool Build();
  // Gathers the colliders and builds the mesh to be shipped as this surface's baked mesh; none
  // when nothing walkable was found.
  std::optional<BakedNavMesh> Bake() const;
  // The last build's mesh (null before a build, or when it found nothing walkable).
  const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  NavGeometry CollectBoxes() const;
  // The baked mesh's, when it was made from `boxes` and Detour takes it.
  std::shared_ptr<NavMeshData> FromBaked(const NavGeometry& boxes) const;

  NavMeshBuildSettings settings_;
  std::optional<std::uint32_t> walkableLayers_;
  std::uint32_t obstacleLayers_ = 0xFFFFFFFFu;
  CollectObjects collect_ = CollectObjects::All;
  std::shared_ptr<const BakedNavMesh> baked_;
  bool built_ = false;
  std::shared_ptr<NavMeshData> data_;
};

}  // namespace engine
