// bake_navmeshes MAPS_FOLDER: bakes the navigation mesh of every arena map in the folder, for
// each ArenaN.json the ArenaN.navmesh beside it, as the map's surface would build it when the
// map loads. Exit status 2 for a bad command line, 1 when a map cannot be read or baked.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/gameplay/arena/level/arena_map.h"
#include "game/gameplay/arena/level/arena_map_template.h"

namespace {

using Gameplay::Level::ArenaMap;
namespace fs = std::filesystem;

bool Bake(const fs::path& json) {
  std::ifstream in(json, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in && !in.eof()) {
    std::cerr << json.string() << ": cannot be read\n";
    return false;
  }
  try {
    engine::Runtime runtime;
    const auto baked = Gameplay::Level::ArenaMapTemplate::BakeNavMesh(ArenaMap::Parse(text));
    fs::path file = json;
    file.replace_extension(ArenaMap::BakedNavMeshExtension);
    if (!baked) {
      std::cerr << json.string() << ": nothing walkable to bake\n";
      return false;
    }
    if (!baked->Save(file)) {
      std::cerr << file.string() << ": cannot be written\n";
      return false;
    }
    std::cout << file.string() << ": " << baked->tile.size() << " bytes of mesh\n";
    return true;
  } catch (const ArenaMap::FormatError& error) {
    std::cerr << json.string() << ": " << error.what() << "\n";
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !fs::is_directory(argv[1])) {
    std::cerr << "usage: bake_navmeshes MAPS_FOLDER (the folder of the ArenaN.json maps, e.g. assets/Maps)\n";
    return 2;
  }
  std::vector<fs::path> maps;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    if (entry.path().extension() == ".json") maps.push_back(entry.path());
  }
  std::sort(maps.begin(), maps.end());
  bool ok = !maps.empty();
  for (const auto& map : maps) ok = Bake(map) && ok;
  if (maps.empty()) std::cerr << argv[1] << ": no maps\n";
  return ok ? 0 : 1;
}
