#pragma once

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace ProjectUtils {

// Sets the detail texture's offset of its renderer's own material to game time x speed per axis.
class ScrollingTexture : public engine::Component {
 public:
  static constexpr const char* kScrolledTexture = "_DetailTex";

  float xAxisscrollSpeed = 0.5f;
  float yAxisscrollSpeed = 0.5f;
  // Its own object's renderer, taken at start.
  engine::Ref<engine::Renderer> rend;

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(rend); }
  void Start() override { rend = GetComponent<engine::Renderer>(); }
  void Update() override;
};

}  // namespace ProjectUtils
