/*
 * Reads arena maps from JSON text into ArenaMap values and adds the navigation mesh stored beside
 * the text. Parse takes the fields in a fixed order, and its helpers check the shape of a value
 * before using it, so a malformed map ends in a FormatError naming the first problem met. Load
 * finds the resource, calls Parse and puts the map's path in front of such an error.
 */
#include "game/gameplay/arena/level/arena_map.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace Gameplay::Level {

namespace {

using Json = nlohmann::json;

// The result refers into object, so the parsed document must outlive it; Parse keeps the document
// in a local variable. A value that is no object at all is also reported as lacking the field.
const Json& Field(const Json& object, const char* name) {
  if (!object.is_object() || !object.contains(name)) throw ArenaMap::FormatError(std::string("missing \"") + name + "\"");
  return object.at(name);
}

float Number(const Json& value, const char* what) {
  if (!value.is_number()) throw ArenaMap::FormatError(std::string(what) + " is not a number");
  return value.get<float>();
}

template <int N>
glm::vec<N, float> Vector(const Json& value, const char* what) {
  if (!value.is_array() || value.size() != N) {
    throw ArenaMap::FormatError(std::string(what) + " is not a list of " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> v(0.0f);
  // A bad element is reported under the name of the whole vector: [1, "a", 3] as a spawn point
  // gives "a spawn point is not a number".
  for (int i = 0; i < N; ++i) v[i] = Number(value[static_cast<std::size_t>(i)], what);
  return v;
}

const Json& List(const Json& object, const char* name) {
  const Json& list = Field(object, name);
  if (!list.is_array()) throw ArenaMap::FormatError(std::string("\"") + name + "\" is not a list");
  return list;
}

}  // namespace

ArenaMap ArenaMap::Parse(std::string_view text) {
  // With exceptions turned off, bad syntax yields a discarded value, which becomes a FormatError
  // like the other failures.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw FormatError("not JSON");
  ArenaMap map;
  const Json& name = Field(json, "name");
  if (!name.is_string()) throw FormatError("\"name\" is not a text");
  map.name = name.get<std::string>();
  map.floor = Vector<2>(Field(json, "floor"), "\"floor\"");
  map.wallHeight = Number(Field(json, "wallHeight"), "\"wallHeight\"");
  for (const Json& box : List(json, "obstacles")) {
    map.obstacles.push_back({Vector<3>(Field(box, "center"), "an obstacle's center"),
                             Vector<3>(Field(box, "size"), "an obstacle's size")});
  }
  for (const Json& point : List(json, "spawnPoints")) map.spawnPoints.push_back(Vector<3>(point, "a spawn point"));
  for (const Json& scatter : List(json, "crystalScatterers")) {
    // Read as a float and then cut toward zero: 3.7 gives 3. A result of 0 or less makes the
    // scatterer place nothing.
    const float quantity = Number(Field(scatter, "quantity"), "a scatterer's quantity");
    map.crystalScatterers.push_back({Vector<3>(Field(scatter, "center"), "a scatterer's center"),
                                     Number(Field(scatter, "radius"), "a scatterer's radius"),
                                     static_cast<int>(quantity)});
  }
  for (const Json& place : List(json, "itemPlaces")) map.itemPlaces.push_back(Vector<3>(place, "an item place"));
  return map;
}

ArenaMap ArenaMap::Load(std::string_view path) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) throw FormatError("no map resource " + std::string(path));
  ArenaMap map;
  try {
    map = Parse(*text);
  } catch (const FormatError& error) {
    throw FormatError(std::string(path) + ": " + error.what());
  }
  // For the path "Maps/Arena0" this reads "Maps/Arena0.navmesh" under the resource root.
  map.bakedNavMesh = engine::BakedNavMesh::Load(engine::Resources::Root() / (std::string(path) + BakedNavMeshExtension));
  return map;
}

std::string ArenaMaps::Path(int mapIndex) { return "Maps/Arena" + std::to_string(mapIndex); }

std::vector<ArenaMap> ArenaMaps::LoadShipped() {
  std::vector<ArenaMap> maps;
  // The first map that fails to load ends the call with its exception, so no partial list is
  // returned.
  for (int i = 0; i < Count; ++i) maps.push_back(ArenaMap::Load(Path(i)));
  return maps;
}

}  // namespace Gameplay::Level
