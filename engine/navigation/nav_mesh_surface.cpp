#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_module.h"
#include "engine/navigation/scene_geometry.h"
#include "engine/physics/box_collider.h"

namespace engine {

NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Component(other),
      settings_(other.settings_),
      walkableLayers_(other.walkableLayers_),
      obstacleLayers_(other.obstacleLayers_),
      collect_(other.collect_) {}

std::uint32_t NavMeshSurface::walkableLayers() const {
  return walkableLayers_ ? *walkableLayers_ : Layers::GetMask({"Ground"});
}

bool NavMeshSurface::Build() {
  auto colliders = collect_ == CollectObjects::All ? FindObjectsOfType<BoxCollider>()
                                                   : GetComponentsInChildren<BoxCollider>();
  data_ = BuildNavMesh(StaticBoxes(colliders, walkableLayers(), obstacleLayers_), settings_);
  built_ = true;
  if (isActiveAndEnabled()) Runtime::Current().GetModule<NavigationModule>().Install(this, data_);
  return data_ != nullptr;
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
