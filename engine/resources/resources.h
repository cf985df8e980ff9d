#pragma once

// Resources are loaded by path under the assets folder: a path has "/" between folders and no
// extension ("Blueprint_JSON/AnimalMixData", "Atlas/TrophyRankAtlas", "Audio/Sound/SfxGo").
// A path that names no resource of the kind asked for gives none; loading never throws.
//
// Files on disk, for a resource path P:
//   text        P.csv, else P.txt, else P.json: the bytes as they are (CR LF kept), except that a
//               UTF-8 byte-order mark at the start is dropped.
//   sprite atlas  P.atlas.json: {"sprites":[{"name":"Head_Cat","width":64,"height":64}, ...]}
//               one entry per sprite, its native size in pixels. The atlas is named after P's
//               last segment.
//   audio clip  P.clip.json: {"length":1.25}, the clip's length in seconds; the clip is named
//               after P's last segment.
// Other members in the manifests are ignored. A manifest that is not of that form logs a warning
// and gives none.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/audio_clip.h"
#include "engine/resources/sprite_atlas.h"

namespace engine {

class Resources {
 public:
  // The assets folder: the one set with SetRoot, else $ARENA_ASSETS, else <executable's
  // folder>/../../assets when that folder exists, else ./assets.
  static std::filesystem::path Root();
  // An empty path goes back to the default.
  static void SetRoot(std::filesystem::path root);

  static std::optional<std::string> LoadText(std::string_view path);
  static std::shared_ptr<const SpriteAtlas> LoadSpriteAtlas(std::string_view path);
  static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
};

}  // namespace engine
