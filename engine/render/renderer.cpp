/*
 * Works out a renderer's world box, hands out its materials and decides whether it is visible.
 * Materials are copied on first request: InstanceOf replaces a shared slot with a private copy and
 * flags it, and assigning a shared material clears the flag, so the next request copies again.
 * isVisible gives the box to the main camera unless a visibility test is set.
 */
#include "engine/render/renderer.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      localBounds_(other.localBounds_),
      materials_(other.materials_) {}

Bounds Renderer::bounds() const {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  const glm::vec3 low = localBounds_.min(), high = localBounds_.max();
  Bounds world{glm::vec3(toWorld * glm::vec4(low, 1.0f)), glm::vec3(0.0f)};
  // Bits 1, 2 and 4 pick the high side of x, y and z, so corner 5 is high, low, high. Rotation can
  // make any corner the outermost, so all eight count; corner 0 already started the box.
  for (int corner = 1; corner < 8; ++corner) {
    glm::vec3 local((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
    world.Encapsulate(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
  }
  return world;
}

void Renderer::set_sharedMaterial(MaterialPtr material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    // Keeps one flag per slot.
    if (instanced_) instanced_->push_back(false);
  } else {
    materials_.front() = std::move(material);
    if (instanced_) instanced_->front() = false;
  }
}

void Renderer::set_sharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  instanced_.reset();
}

MaterialPtr Renderer::InstanceOf(std::size_t slot) {
  // The slot must exist; an empty one is returned as null and gets no flag.
  if (!Instanced(slot) && materials_[slot]) {
    auto copy = std::make_shared<Material>(*materials_[slot]);
    copy->set_name(materials_[slot]->name() + " (Instance)");
    materials_[slot] = std::move(copy);
    if (!instanced_) instanced_ = std::make_unique<std::vector<bool>>(materials_.size(), false);
    (*instanced_)[slot] = true;
  }
  return materials_[slot];
}

MaterialPtr Renderer::material() {
  if (!sharedMaterial()) set_sharedMaterial(std::make_shared<Material>("Default-Material"));
  return InstanceOf(0);
}

const std::vector<MaterialPtr>& Renderer::materials() {
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) InstanceOf(slot);
  return materials_;
}

bool Renderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  const auto& test = RenderModule::Current().visibilityTest;
  if (test) return test(*this);
  auto camera = Camera::main();
  return camera && camera->IsVisible(bounds());
}

void Renderer::SetVisibilityTest(VisibilityTest test) { RenderModule::Current().visibilityTest = std::move(test); }

}  // namespace engine
