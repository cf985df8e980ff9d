#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/render/material.h"

namespace engine {

// Base of everything a window would draw: a local box placed by the transform, and materials.
//
// Materials: sharedMaterial()/sharedMaterials() are the assets as assigned, shared with every
// other renderer that uses them. material()/materials() give this renderer its own copies on
// first use (named "<name> (Instance)") and keep returning those copies.
class Renderer : public Component {
 public:
  using VisibilityTest = std::function<bool(const Renderer&)>;

  Renderer() = default;

  const Bounds& localBounds() const { return localBounds_; }
  void set_localBounds(const Bounds& bounds) { localBounds_ = bounds; }
  // World-space box around the transformed local box.
  virtual Bounds bounds() const;

  MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void set_sharedMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void set_sharedMaterials(std::vector<MaterialPtr> materials);
  // This renderer's own copy of the first material; a default material when it has none.
  MaterialPtr material();
  // Own copies of every material (empty slots stay empty).
  const std::vector<MaterialPtr>& materials();

  // Active, enabled and inside the main camera's view (or what the visibility test says).
  bool isVisible() const;
  // Replaces the camera test for the current runtime (tests); an empty test restores it.
  static void SetVisibilityTest(VisibilityTest test);

 protected:
  // A copy shares the original's materials; it makes its own copies on its own first use.
  Renderer(const Renderer& other);

 private:
  MaterialPtr InstanceOf(std::size_t slot);
  bool Instanced(std::size_t slot) const { return instanced_ && (*instanced_)[slot]; }

  Bounds localBounds_{glm::vec3(0.0f), glm::vec3(0.5f)};
  std::vector<MaterialPtr> materials_;
  // Which slots hold this renderer's own copies, one flag a slot; none until it makes one (most
  // renderers never do).
  std::unique_ptr<std::vector<bool>> instanced_;
};

}  // namespace engine
