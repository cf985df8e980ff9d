/*
 * Holds a material's values in three maps, one per kind of value, keyed by the ids Shader hands
 * out for property names. The overloads taking a name turn it into an id and forward to the id
 * versions, so both reach the same entry. Setters create the entry they need, while getters leave
 * the maps alone. The shader is kept as a name and looked up at each request, so the answer
 * follows the current runtime's registry.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

// Named shader properties with their values: floats, colours and textures with an offset.
// Properties are addressed by name or by Shader::PropertyToID. A property exists once it has
// been set (a material built in code sets its defaults); reading a missing one gives zero.
class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTexture = "_MainTex";

  explicit Material(std::string name = "New Material", std::string shaderName = "Standard")
      : name_(std::move(name)), shaderName_(std::move(shaderName)) {}

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& shaderName() const { return shaderName_; }
  void set_shaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }
  // The registered shader of that name, or none.
  ShaderPtr shader() const { return Shader::Find(shaderName_); }

  bool HasProperty(int id) const;
  // Asking by name gives an unseen name an id, but adds no property to the material.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

  void SetColor(int id, const Color& value) { colors_[id] = value; }
  void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color color() const { return GetColor(kColor); }
  void set_color(const Color& value) { SetColor(kColor, value); }

  // Creates the slot on first use and leaves its offset alone, so texture and offset may be set in
  // either order.
  void SetTexture(int id, TexturePtr texture) { textures_[id].texture = std::move(texture); }
  void SetTexture(std::string_view name, TexturePtr texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
  }
  TexturePtr GetTexture(int id) const;
  TexturePtr GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

  void SetTextureOffset(int id, const glm::vec2& offset) { textures_[id].offset = offset; }
  void SetTextureOffset(std::string_view name, const glm::vec2& offset) {
    SetTextureOffset(Shader::PropertyToID(name), offset);
  }
  glm::vec2 GetTextureOffset(int id) const;
  glm::vec2 GetTextureOffset(std::string_view name) const {
    return GetTextureOffset(Shader::PropertyToID(name));
  }
  glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void set_mainTextureOffset(const glm::vec2& offset) { SetTextureOffset(kMainTexture, offset); }

 private:
  // Texture and offset share one entry; until both are set, the other stays a null texture or a
  // zero offset.
  struct TextureSlot {
    TexturePtr texture;
    glm::vec2 offset{0.0f};
  };

  std::string name_;
  std::string shaderName_;
  // The maps are independent: one id may hold a float and a colour at once, and setting one leaves
  // the other.
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, Color> colors_;
  std::unordered_map<int, TextureSlot> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
