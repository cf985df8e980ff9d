#pragma once

#include "engine/core/engine.h"
#include "engine/ui/raw_image.h"

namespace Utils {

// Scrolls a raw image's uv rectangle by (_x, _y) uv units per second of game time, without
// wrapping; the rectangle's size stays.
class ImageScroller : public engine::Component {
 public:
  engine::Ref<engine::RawImage> _img;
  float _x = 0.0f;
  float _y = 0.0f;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(_img); }
  void Update() override;
};

}  // namespace Utils
