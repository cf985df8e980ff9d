/*
 * Gathers box colliders, obtains a mesh from them, baked or newly built, and keeps it installed in
 * the navigation module while the component is enabled. Build and Bake collect in the same way and
 * fingerprint boxes together with settings, which is how a baked mesh is matched to the scene. The
 * mesh survives disabling, so a later enable installs it again without building.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_input_fingerprint.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_module.h"
#include "engine/navigation/scene_geometry.h"
#include "engine/physics/box_collider.h"

namespace engine {

// built_ and data_ are left out on purpose of the copy's state: its first enable then runs Build
// on the colliders it collects itself.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Component(other),
      settings_(other.settings_),
      walkableLayers_(other.walkableLayers_),
      obstacleLayers_(other.obstacleLayers_),
      collect_(other.collect_),
      baked_(other.baked_) {}

std::uint32_t NavMeshSurface::walkableLayers() const {
  // Until a mask is set, the layer name is looked up on each call, not once at construction.
  return walkableLayers_ ? *walkableLayers_ : Layers::GetMask({"Ground"});
}

NavGeometry NavMeshSurface::CollectBoxes() const {
  auto colliders = collect_ == CollectObjects::All ? FindObjectsOfType<BoxCollider>()
                                                   : GetComponentsInChildren<BoxCollider>();
  return StaticBoxes(colliders, walkableLayers(), obstacleLayers_);
}

std::shared_ptr<NavMeshData> NavMeshSurface::FromBaked(const NavGeometry& boxes) const {
  const std::string where = "Navigation mesh of " + name() + ": ";
  // Callers must have checked baked_, which is dereferenced here.
  if (baked_->inputFingerprint != NavInputFingerprint(boxes, settings_)) {
    Log::Warning(where + "the baked mesh was made from other colliders or settings; it is built instead.");
    return nullptr;
  }
  auto data = NavMeshData::FromTile(baked_->tile, settings_);
  if (!data) Log::Warning(where + "Detour rejects the baked mesh; it is built instead.");
  return data;
}

bool NavMeshSurface::Build() {
  const NavGeometry boxes = CollectBoxes();
  data_ = baked_ ? FromBaked(boxes) : nullptr;
  if (!data_) data_ = BuildNavMesh(boxes, settings_);
  // Set even when no mesh came out, so that enabling again does not repeat a build that found
  // nothing.
  built_ = true;
  // A null data_ is passed on too: it removes the mesh this surface had installed before.
  if (isActiveAndEnabled()) Runtime::Current().GetModule<NavigationModule>().Install(this, data_);
  return data_ != nullptr;
}

std::optional<BakedNavMesh> NavMeshSurface::Bake() const {
  const NavGeometry boxes = CollectBoxes();
  auto tile = BuildNavMeshTile(boxes, settings_);
  if (!tile) return std::nullopt;
  return BakedNavMesh{NavInputFingerprint(boxes, settings_), std::move(*tile)};
}

void NavMeshSurface::OnEnable() {
  if (!built_) {
    Build();
  } else {
    Runtime::Current().GetModule<NavigationModule>().Install(this, data_);
  }
}

void NavMeshSurface::OnDisable() {
  if (auto* module = Runtime::Current().FindModule<NavigationModule>()) module->Uninstall(this);
}

}  // namespace engine
