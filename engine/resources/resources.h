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
#include <vector>

#include "engine/resources/audio_clip.h"
#include "engine/resources/sprite_atlas.h"

namespace engine {

class Resources {
 public:
  // Where the assets folder is looked for: only $ARENA_ASSETS when that is set; else beside the
  // executable's folder (<folder>/../assets, which the build links to the checkout's assets, and
  // <folder>/../../assets, the checkout seen from build/app/). `found` is the first that is a
  // folder; `looked` lists every place tried, in order.
  struct RootSearch {
    std::optional<std::filesystem::path> found;
    std::vector<std::filesystem::path> looked;
  };
  static RootSearch FindRoot();

  // The assets folder: the one set with SetRoot, else FindRoot's, else the first place it
  // looked (where nothing will be found).
  static std::filesystem::path Root();
  // An empty path goes back to the default.
  static void SetRoot(std::filesystem::path root);

  static std::optional<std::string> LoadText(std::string_view path);
  static std::shared_ptr<const SpriteAtlas> LoadSpriteAtlas(std::string_view path);
  // The atlas named `name` that a manifest text describes; none, with a warning naming
  // `source`, when the text is not a sprite atlas.
  static std::shared_ptr<const SpriteAtlas> ReadSpriteAtlas(std::string_view name, std::string_view manifest,
                                                            const std::string& source);
  static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
};

}  // namespace engine
