/*
 * Turns extensionless resource paths into files under one root folder and reads them as text,
 * sprite atlases or audio clips. FileFor builds the file name and ReadFile fetches the bytes; the
 * JSON kinds then pass through ParseManifest and a check of their members before an object is
 * built. Failures come back as nullopt or a null pointer. Two pieces of state outlive a call: the
 * root given to SetRoot, which has no lock, and the atlas cache, which a mutex guards.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

// Empty means that no root was set. Being a function-local static, it is built on first use,
// whatever the order in which other globals start up.
fs::path& ExplicitRoot() {
  static fs::path root;
  return root;
}

// Joined as text, so that a path starting with "/" still stays under the root.
fs::path FileFor(std::string_view path, std::string_view extension) {
  // With root "/a", path "/b" and extension ".txt" this gives "/a//b.txt"; the / operator of
  // fs::path would drop the root here.
  return fs::path(Resources::Root().string() + "/" + std::string(path) + std::string(extension));
}

// A folder or a missing file gives nullopt, while an empty file gives an empty string. The
// error_code overload keeps the file check from throwing.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// "Atlas/TrophyRankAtlas" gives "TrophyRankAtlas"; a path without a slash comes back whole.
std::string LastSegment(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The manifest's JSON object, or nullopt (with a warning) when it is not an object.
std::optional<Json> ParseManifest(std::string_view text, const std::string& source, const char* kind) {
  // The final false turns parse exceptions off: malformed text yields a discarded value, which is
  // not an object, so it ends in the same warning as a wrong top-level type.
  Json manifest = Json::parse(text.begin(), text.end(), nullptr, false);
  if (manifest.is_object()) return manifest;
  Log::Warning("Resources: " + source + " is not " + kind);
  return std::nullopt;
}

// The manifest's JSON object, or nullopt (with a warning) when it is missing or not an object.
std::optional<Json> ReadManifest(const fs::path& file, const char* kind) {
  auto text = ReadFile(file);
  if (!text) return std::nullopt;
  return ParseManifest(*text, file.string(), kind);
}

// The range is checked as a double before callers narrow to float, so 1e39 is refused here instead
// of overflowing there. Zero passes.
bool IsSize(const Json& value) {
  if (!value.is_number()) return false;
  const double size = value.get<double>();
  return size >= 0.0 && size <= std::numeric_limits<float>::max();
}

// All or nothing: one malformed entry rejects the whole list, while an empty array is a valid
// atlas without sprites. Sprite::atlas stays empty until the SpriteAtlas constructor fills it.
std::optional<std::vector<Sprite>> ReadSprites(const Json& manifest) {
  auto list = manifest.find("sprites");
  if (list == manifest.end() || !list->is_array()) return std::nullopt;
  std::vector<Sprite> sprites;
  for (const Json& entry : *list) {
    if (!entry.is_object()) return std::nullopt;
    auto name = entry.find("name");
    auto width = entry.find("width");
    auto height = entry.find("height");
    if (name == entry.end() || !name->is_string() || width == entry.end() || !IsSize(*width) ||
        height == entry.end() || !IsSize(*height)) {
      return std::nullopt;
    }
    Sprite sprite;
    sprite.name = name->get<std::string>();
    sprite.width = width->get<float>();
    sprite.height = height->get<float>();
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}
}  // namespace

Resources::RootSearch Resources::FindRoot() {
  RootSearch search;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("ARENA_ASSETS"); env != nullptr && *env != '\0') {
    search.looked.emplace_back(env);
  } else {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
      const fs::path folder = executable.parent_path();
      for (const fs::path& place : {folder / ".." / "assets", folder / ".." / ".." / "assets"}) {
        // Resolves ".." by text alone: from /co/build/app the places are /co/build/assets and
        // /co/assets. For an executable in /bin both become /assets, and the check below lists it
        // once.
        const fs::path normal = place.lexically_normal();
        if (std::find(search.looked.begin(), search.looked.end(), normal) == search.looked.end()) {
          search.looked.push_back(normal);
        }
      }
    } else {
      // Without the link to the executable, the fallback is relative to the working directory.
      search.looked.emplace_back("assets");
    }
  }
  for (const fs::path& place : search.looked) {
    std::error_code error;
    if (fs::is_directory(place, error)) {
      search.found = place;
      break;
    }
  }
  return search;
}

// With no root set, the search runs again on each call, so a folder made later is picked up. Both
// branches of FindRoot add at least one place, which is what makes front() valid here.
fs::path Resources::Root() {
  if (!ExplicitRoot().empty()) return ExplicitRoot();
  RootSearch search = FindRoot();
  return search.found ? *search.found : search.looked.front();
}

void Resources::SetRoot(fs::path root) { ExplicitRoot() = std::move(root); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The order is the priority: an empty .csv still wins over a .txt with content.
  for (const char* extension : {".csv", ".txt", ".json"}) {
    auto text = ReadFile(FileFor(path, extension));
    if (!text) continue;
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
  }
  return std::nullopt;
}

std::shared_ptr<const SpriteAtlas> Resources::LoadSpriteAtlas(std::string_view path) {
  // Atlases are immutable: the screens' templates ask for the same few again and again, and
  // share one copy for as long as the manifest reads the same.
  struct Read {
    std::string manifest;
    std::shared_ptr<const SpriteAtlas> atlas;
  };
  static std::mutex guard;
  static std::unordered_map<std::string, Read> read;

  const fs::path file = FileFor(path, ".atlas.json");
  auto text = ReadFile(file);
  if (!text) return nullptr;
  // Taken after the disk read, so threads wait only for the lookup and the parsing. The file is
  // read on every call; comparing its text with the cached one is how an edit gets noticed.
  const std::lock_guard lock(guard);
  auto known = read.find(file.string());
  if (known != read.end() && known->second.manifest == *text) return known->second.atlas;
  auto atlas = ReadSpriteAtlas(LastSegment(path), *text, file.string());
  if (atlas) {
    // The text is moved only now, since parsing above still needed it. A failed parse is not
    // cached, so the next load tries and warns again; atlases already handed out live on through
    // their shared pointers.
    read.insert_or_assign(file.string(), Read{std::move(*text), atlas});
  } else if (known != read.end()) {
    read.erase(known);
  }
  return atlas;
}

// Touches neither disk nor cache, so each call builds a new atlas.
std::shared_ptr<const SpriteAtlas> Resources::ReadSpriteAtlas(std::string_view name, std::string_view manifest,
                                                              const std::string& source) {
  auto json = ParseManifest(manifest, source, "a sprite atlas");
  if (!json) return nullptr;
  auto sprites = ReadSprites(*json);
  if (!sprites) {
    Log::Warning("Resources: " + source + " is not a sprite atlas");
    return nullptr;
  }
  return std::make_shared<const SpriteAtlas>(std::string(name), *sprites);
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view path) {
  const fs::path file = FileFor(path, ".clip.json");
  auto manifest = ReadManifest(file, "an audio clip");
  if (!manifest) return nullptr;
  auto length = manifest->find("length");
  if (length == manifest->end() || !IsSize(*length)) {
    Log::Warning("Resources: " + file.string() + " is not an audio clip");
    return nullptr;
  }
  return std::make_shared<const AudioClip>(AudioClip{LastSegment(path), length->get<float>()});
}

}  // namespace engine
