#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/navigation/baked_nav_mesh.h"

namespace Gameplay::Level {

// An arena map as data (assets/Maps/ArenaN.json): a floor centred on the origin with its top at
// height 0, walls of `wallHeight` around its edges, box obstacles standing on it, the spawn
// points, the circles where crystals are scattered and the places where power-ups appear; and
// the navigation mesh baked from it (assets/Maps/ArenaN.navmesh, made by bake_navmeshes).
struct ArenaMap {
  struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
  };
  struct CrystalScatter {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    int quantity = 0;
  };

  std::string name;
  glm::vec2 floor{0.0f};  // width along x, depth along z
  float wallHeight = 0.0f;
  std::vector<Box> obstacles;
  std::vector<glm::vec3> spawnPoints;
  std::vector<CrystalScatter> crystalScatterers;
  std::vector<glm::vec3> itemPlaces;
  // None when the map has no baked mesh that can be read: its mesh is built when it loads.
  std::shared_ptr<const engine::BakedNavMesh> bakedNavMesh;

  // The baked mesh's file beside the map's text.
  static constexpr const char* BakedNavMeshExtension = ".navmesh";

  // Reads a map's text (without a baked mesh); throws FormatError naming what is missing or
  // malformed.
  static ArenaMap Parse(std::string_view json);
  // The map resource at `path` (without extension) under the assets, with its baked mesh.
  static ArenaMap Load(std::string_view path);

  class FormatError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };
};

// The maps the fight scene can load, by map number.
struct ArenaMaps {
  static constexpr int Count = 7;
  // "Maps/Arena0" ... "Maps/Arena6".
  static std::string Path(int mapIndex);
  static std::vector<ArenaMap> LoadShipped();
};

}  // namespace Gameplay::Level
